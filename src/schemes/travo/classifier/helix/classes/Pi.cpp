/*
 * Builds pi helix cores from runs of four or more residues each covered by at least two own turns,
 * without regard to earlier helices, then widens both ends in fixed alternating strides.
 */
#include "schemes/travo/classifier/helix/classes/Pi.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

Pi::Pi() : Classes(Turn::Categories::NORMAL, 6, 2, 3) {}

void Pi::scanForHelices(std::vector<Helix>& helices, AssignedResidues const&, TurnPositions const& positions,
                        Protein::Chain const& chain) const {
    std::vector<unsigned long> run;
    for (unsigned long r = 0; r < chain.size(); ++r) {
        if (coverage(positions, r) >= 2) {
            run.push_back(r);
            continue;
        }
        if (run.size() >= 4) emit(helices, run);
        run.clear();
    }
}

void Pi::extendNTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                         Protein::Chain const&) const {
    // n >= s, not s - 1: an own turn that starts at residue 0 is never reached.
    unsigned long& n = helix.frontResidueId;
    // Stride s - 1: s = 2 steps back 1 while an own turn starts at n - 1, s = 3 steps back 2 while
    // one starts at n - 2; from front 10 with a turn starting at 8 the front becomes 8.
    for (unsigned long s : {2, 3, 2, 3})
        while (n >= s && contains(positions, n, s)) n -= s - 1;
}

void Pi::extendCTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                         Protein::Chain const& chain) const {
    unsigned long& n = helix.backResidueId;
    // Stride 6 - s: s = 4 steps forward 2 while an own turn starts at n - 3, s = 5 steps 1 while
    // one starts at n - 4, never past the last residue.
    for (unsigned long s : {4, 5, 4, 5})
        while (n + (6 - s) < chain.size() && contains(positions, n, s)) n += 6 - s;
}

} // namespace Schemes::TRAVO::Classifier::Helix::Classes
