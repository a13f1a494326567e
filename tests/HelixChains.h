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

} // namespace HelixChains

#endif
