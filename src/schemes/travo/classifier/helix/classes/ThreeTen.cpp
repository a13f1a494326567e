/*
 * Builds cores from normal length-4 turns of class 1 in two interleaved runs: a main run over
 * residues covered by three or more own turns and a side run over residues covered by exactly two.
 * Each core is then widened by paired turn tests, and both ends are finally set by motifs read
 * from the cap positions, the N end possibly reaching back into a preceding helix.
 */
#include "schemes/travo/classifier/helix/classes/ThreeTen.h"

#include <algorithm>
#include <utility>

namespace Schemes::TRAVO::Classifier::Helix::Classes {

ThreeTen::ThreeTen() : Classes(Turn::Categories::NORMAL, 4, 1, 5) {}

void ThreeTen::scanForHelices(std::vector<Helix>& helices, AssignedResidues const& assigned,
                              TurnPositions const& positions, Protein::Chain const& chain) const {
    // As for alpha helices, but a residue of an earlier helix closes both runs, and a side run that leads into a
    // main run becomes its start.
    std::vector<unsigned long> main, side;
    for (unsigned long r = 0; r < chain.size(); ++r) {
        if (assigned.get(r)) {
            // The main run takes precedence; a side run is emitted here only when the main run has
            // fewer than two residues.
            if (main.size() >= 2) emit(helices, main);
            else if (side.size() >= 2) emit(helices, side);
            main.clear();
            side.clear();
            continue;
        }
        unsigned long const covered = coverage(positions, r);
        if (covered >= 3) {
            // A pending side run becomes the main run's start: side 8, 9 followed by residue 10
            // covered three times gives main 8, 9, 10.
            main.insert(main.end(), side.begin(), side.end());
            side.clear();
            main.push_back(r);
        } else if (!main.empty()) {
            // Here a main run of any length, even one residue, is emitted, unlike at an earlier
            // helix where two are needed.
            emit(helices, main);
            main.clear();
        }
        if (covered != 2) {
            if (side.size() > 2 && covered < 3) emit(helices, side);
            side.clear();
        } else if (!side.empty() || coverage(positions, r + 1) == 2) {
            side.push_back(r);
        }
    }
}

void ThreeTen::extendNTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                               Protein::Chain const&) const {
    unsigned long& n = helix.frontResidueId;
    // Each pair needs own turns at both positions p and q, and a residue covered by exactly one
    // own turn stops the walk; with p = 3 the front moves back 2, with p = 2 back 1.
    for (auto const& [p, q] : {std::pair{3ul, 3ul}, {2ul, 2ul}, {3ul, 4ul}, {2ul, 2ul}}) {
        unsigned long const s = p - 1;
        while (n >= s && coverage(positions, n) != 1 && contains(positions, n, p) && contains(positions, n, q)) n -= s;
    }
}

void ThreeTen::extendCTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                               Protein::Chain const& chain) const {
    unsigned long& n = helix.backResidueId;
    for (auto const& [p, q] : {std::pair{2ul, 2ul}, {3ul, 3ul}, {2ul, 1ul}, {3ul, 3ul}}) {
        // p = 2 moves forward 2 and p = 3 forward 1; the pair {2, 1} needs own turns starting at n
        // - 1 and at n.
        unsigned long const s = 4 - p;
        while (n + s < chain.size() && coverage(positions, n) != 1 && contains(positions, n, p) &&
               contains(positions, n, q))
            n += s;
    }
}

void ThreeTen::checkNCapMotifs(Helix& helix, AssignedResidues const& assigned, TurnPositions const& capPositions,
                               Protein::Chain const&) const {
    CapTest const m{capPositions};
    // Back into a helix just before, as long as alpha turns start on its residues.
    unsigned long n = helix.frontResidueId;
    while (n > 0 && assigned.get(n - 1) && m(n, NORMAL, 5, 1, 2)) --n;
    // A motif passes only when n is at least its position minus 1, so each subtraction below stays
    // at or above 0; a normal length-5 class-1 turn starting at n - 2 puts the front there.
    if (m(n, NORMAL, 5, 1, 3)) {
        helix.frontResidueId = n - 2;
    } else if (m(n, NORMAL, 4, 3, 2) || m(n, NORMAL, 4, 4, 2) || m(n, NORMAL, 4, 2, 2)) {
        helix.frontResidueId = n - 1;
    } else if (m(n, OPEN, 4, 1, 2)) {
        helix.frontResidueId = m(n, NORMAL, 5, 1, 4) ? n - 3 : n - 1;
    } else {
        // With no motif the front is the residue the walk reached, which may lie inside the
        // preceding helix.
        helix.frontResidueId = n;
    }
}

void ThreeTen::checkCCapMotifs(Helix& helix, AssignedResidues const& assigned, TurnPositions const& capPositions,
                               Protein::Chain const& chain) const {
    CapTest const m{capPositions};
    // Forward only over residues that no earlier helix holds.
    unsigned long const size = chain.size();
    unsigned long n = helix.backResidueId;
    while (n + 1 < size && !assigned.get(n + 1) && m(n, NORMAL, 5, 1, 4)) ++n;
    // An open length-4 turn with n at position 3 adds one residue, a normal length-5 one adds two;
    // the clamp below keeps the back on the chain.
    if (m(n, OPEN, 4, 1, 3)) n += 1;
    else if (m(n, NORMAL, 5, 1, 3)) n += 2;
    helix.backResidueId = std::min(n, size - 1);
}

} // namespace Schemes::TRAVO::Classifier::Helix::Classes
