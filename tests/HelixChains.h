#ifndef VARN_TESTS_HELIXCHAINS_H
#define VARN_TESTS_HELIXCHAINS_H

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"
#include "schemes/varn/classifier/helix/kinked/classes/Helix.h"

// Small in-memory chains for the helix stages: residues with a full backbone whose CA atoms are placed so that
// chosen four-residue windows have chosen CA-CA distances; turns and strands are set by hand.
namespace HelixChains {

// Marks a missing residue (no atoms) in a list of positions.
inline double const missing = std::numeric_limits<double>::quiet_NaN();

// Appends residues whose CA atoms lie on the x axis at the given positions.
inline void addResidues(Protein::Chain& chain, std::vector<double> const& xs) {
    for (double x : xs) {
        Protein::Residue& residue = chain.addResidue("ALA", static_cast<int>(chain.size()) + 1, ' ');
        if (std::isnan(x)) continue;
        residue.addAtom(x, 1, 0, "N", 0);
        residue.addAtom(x, 0, 0, "CA", 0);
        residue.addAtom(x, -1, 0, "C", 0);
        residue.addAtom(x, -1, 1, "O", 0);
    }
}

// CA positions on the x axis such that window w (residues w to w + 3) has the CA-CA distance windows[w];
// windows.size() + 3 residues. Window 0 is exact, so thresholds can be met to the last bit there.
inline std::vector<double> positionsForWindows(std::vector<double> const& windows) {
    std::vector<double> xs{0.0, windows.front() / 3, 2 * windows.front() / 3};
    for (std::size_t w = 0; w < windows.size(); ++w) xs.push_back(xs[w] + windows[w]);
    return xs;
}

// Every window of a regular alpha helix is about 5 Angstrom.
inline std::vector<double> compactWindows(std::size_t residues) { return std::vector<double>(residues - 3, 5.0); }

inline std::unique_ptr<Protein::Chain> chainWithWindows(std::vector<double> const& windows) {
    auto chain = std::make_unique<Protein::Chain>('A', "test");
    addResidues(*chain, positionsForWindows(windows));
    return chain;
}

inline std::unique_ptr<Protein::Chain> compactChain(std::size_t residues) {
    return chainWithWindows(compactWindows(residues));
}

inline void addTurn(Protein::Chain& chain, unsigned long first, unsigned long last, unsigned long category,
                    unsigned long classification) {
    chain.addTurn(first, last, category, classification, 0.0, 1.0, "");
}

// Turns of one kind starting at every residue from first to lastStart.
inline void addTurnRun(Protein::Chain& chain, unsigned long first, unsigned long lastStart, unsigned long length,
                       unsigned long category, unsigned long classification) {
    for (unsigned long id = first; id <= lastStart; ++id) addTurn(chain, id, id + length - 1, category, classification);
}

// Turns of one kind around a detector's thresholds: `count` turns from residue `first` on, and, unless `length` is
// 0, one more shifted so that count + 1 turns cover exactly `length` residues, the last of the stacked turns.
inline void addStackedTurns(Protein::Chain& chain, unsigned long first, unsigned long count, unsigned long length,
                            unsigned long category, unsigned long turnLength, unsigned long classification) {
    for (unsigned long k = 0; k < count; ++k) addTurn(chain, first, first + turnLength - 1, category, classification);
    unsigned long const shifted = first + turnLength - length;
    if (length > 0) addTurn(chain, shifted, shifted + turnLength - 1, category, classification);
}

using Range = std::pair<unsigned long, unsigned long>;
using Schemes::VARN::Classifier::Helix::Kinked::Classes::CoreHelix;

inline CoreHelix coreHelix(Range core, Range hull, Range extension, unsigned long classification,
                           unsigned long count = 0) {
    CoreHelix c(core.first, core.second, classification, count);
    c.setHull(hull.first, hull.second);
    c.setExtension(extension.first, extension.second);
    return c;
}

// A helix as (first, last, classification), for comparisons.
using HelixTuple = std::tuple<unsigned long, unsigned long, unsigned long>;

template <typename Helices>
std::vector<HelixTuple> tuples(Helices const& helices) {
    std::vector<HelixTuple> result;
    for (auto const& h : helices) result.emplace_back(h.getFrontResidueId(), h.getBackResidueId(), h.getClassification());
    return result;
}

template <typename Helix>
std::vector<Range> kinks(Helix const& helix) {
    std::vector<Range> result;
    for (auto const& k : helix.getKinks()) result.emplace_back(k.getFrontResidueId(), k.getBackResidueId());
    return result;
}

// The helix elements of a chain as (first, last, classification).
inline std::vector<HelixTuple> elements(Protein::Chain const& chain) {
    std::vector<HelixTuple> result;
    for (auto const& helix : chain.getHelices())
        result.emplace_back(helix->getFrontResidue().getResidueId(), helix->getBackResidue().getResidueId(),
                            helix->getClassification());
    return result;
}

// Chain A: alpha turns with a gap that leaves a kink, and two pi turns inside them. Chain B: a left-handed alpha
// helix and a right-handed 2.27 core too short to keep. An old REMARK 650 line.
inline std::unique_ptr<Protein::Protein> twoChains() {
    auto protein = std::make_unique<Protein::Protein>("test");
    Protein::Chain& a = protein->addChain('A');
    addResidues(a, positionsForWindows(compactWindows(30)));
    addTurnRun(a, 2, 7, 5, Protein::NORMAL, 1);
    addTurnRun(a, 10, 15, 5, Protein::NORMAL, 1);
    addTurnRun(a, 4, 5, 6, Protein::NORMAL, 2);
    Protein::Chain& b = protein->addChain('B');
    addResidues(b, positionsForWindows(compactWindows(20)));
    addTurnRun(b, 1, 4, 5, Protein::NORMAL, 9);
    addTurnRun(b, 8, 9, 3, Protein::NORMAL, 2);
    protein->addRemarkLine(650, "an old line");
    return protein;
}

// The first six lines of every REMARK 650 block.
inline std::vector<std::string> const remarkHeader{"", "HELIX", "DETERMINATION METHOD: VARN", "", "KINKS",
                                                   "HELX HELX FRONT RES   BACK RES    CLASS"};

inline std::vector<std::string> concatenated(std::vector<std::vector<std::string>> const& parts) {
    std::vector<std::string> lines;
    for (auto const& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

} // namespace HelixChains

#endif
