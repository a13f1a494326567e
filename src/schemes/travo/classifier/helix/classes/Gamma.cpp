/*
 * Builds helix cores from runs of residues that no earlier helix holds and that two or more own
 * turns cover, then widens each core one residue at a time while an own turn starts just before
 * the current end.
 */
#include "schemes/travo/classifier/helix/classes/Gamma.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

Gamma::Gamma() : Classes(Turn::Categories::NORMAL, 3, 1, 4) {}

void Gamma::scanForHelices(std::vector<Helix>& helices, AssignedResidues const& assigned,
                           TurnPositions const& positions, Protein::Chain const& chain) const {
    // A run that an earlier helix stops needs two residues, one that runs out of turns three.
    std::vector<unsigned long> run;
    for (unsigned long r = 0; r < chain.size(); ++r) {
        bool const taken = assigned.get(r);
        if (!taken && coverage(positions, r) >= 2) {
            run.push_back(r);
            continue;
        }
        // A run still open when the loop ends is not emitted, since only a breaking residue
        // reaches this check.
        if (run.size() >= (taken ? 2 : 3)) emit(helices, run);
        run.clear();
    }
}

void Gamma::extendNTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                            Protein::Chain const&) const {
    // contains(n, 2) asks for an own turn whose front is n - 1; the loop stops at residue 0.
    unsigned long& n = helix.frontResidueId;
    while (n > 0 && contains(positions, n, 2)) --n;
}

void Gamma::extendCTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                            Protein::Chain const& chain) const {
    // The same test, a turn with front n - 1 covering n, here moves the back forward up to the
    // chain's last residue.
    unsigned long& n = helix.backResidueId;
    while (n + 1 < chain.size() && contains(positions, n, 2)) ++n;
}

} // namespace Schemes::TRAVO::Classifier::Helix::Classes
