/*
 * Shared driver of the helix classes: classify indexes the class's own turns by residue, lets the
 * subclass append core helices, then extends and caps only the helices appended in this call. The
 * static helpers answer what subclasses ask of such an index: whether a turn starts a given number
 * of residues before a residue, and how many turns cover it. emit and own bind results and tests
 * to this class's helix and turn codes.
 */
#include "schemes/travo/classifier/helix/classes/Classes.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

Classes::Classes(Turn::Categories::turnCategories_enum turnCategory, unsigned long turnLength,
                 unsigned long turnClassification, unsigned long helixClassification)
    : turnCategory(turnCategory), turnLength(turnLength), turnClassification(turnClassification),
      helixClassification(helixClassification) {}

void Classes::determineHelixTurnPositions(TurnPositions& positions, Protein::Chain const& chain) const {
    // One empty list per residue, indexed by residue id; at() throws std::out_of_range if a turn's
    // back id is not below chain.size().
    positions.assign(chain.size(), {});
    for (auto const& turn : chain.getTurns()) {
        if (turn->getCategory() != static_cast<unsigned long>(turnCategory) || turn->length() != turnLength ||
            turn->getClassification() != turnClassification)
            continue;
        // Every residue from front to back inclusive lists the turn, so a turn with front 10 and
        // back 14 appears under residues 10 to 14.
        for (unsigned long r = turn->getFrontResidue().getResidueId(); r <= turn->getBackResidue().getResidueId(); ++r)
            positions.at(r).push_back(turn.get());
    }
}

void Classes::classify(std::vector<Helix>& helices, AssignedResidues const& assigned,
                       TurnPositions const& capPositions, Protein::Chain const& chain) const {
    TurnPositions positions;
    determineHelixTurnPositions(positions, chain);
    // Helices already in the vector from earlier classes are left as they are; only those from
    // first on are extended and capped.
    std::size_t const first = helices.size();
    scanForHelices(helices, assigned, positions, chain);
    for (std::size_t i = first; i < helices.size(); ++i) {
        // Extension reads this class's index and the caps read the cap index; the caps run last so
        // they act on the extended ends.
        extendNTerminus(helices[i], assigned, positions, chain);
        extendCTerminus(helices[i], assigned, positions, chain);
        checkNCapMotifs(helices[i], assigned, capPositions, chain);
        checkCCapMotifs(helices[i], assigned, capPositions, chain);
    }
}

bool Classes::contains(TurnPositions const& positions, unsigned long residue, unsigned long position) {
    if (residue >= positions.size() || residue + 1 < position) return false;
    // The guard above keeps this from wrapping below 0; residue 12 at position 3 looks for a turn
    // whose front is 10.
    unsigned long const front = residue + 1 - position;
    for (Protein::Turn const* turn : positions[residue])
        if (turn->getFrontResidue().getResidueId() == front) return true;
    return false;
}

bool Classes::contains(TurnPositions const& positions, unsigned long residue, unsigned long category,
                       unsigned long length, unsigned long classification, unsigned long position) {
    if (residue >= positions.size() || residue + 1 < position) return false;
    unsigned long const front = residue + 1 - position;
    for (Protein::Turn const* turn : positions[residue])
        if (turn->getFrontResidue().getResidueId() == front && turn->getCategory() == category &&
            turn->length() == length && turn->getClassification() == classification)
            return true;
    return false;
}

unsigned long Classes::coverage(TurnPositions const& positions, unsigned long residue) {
    return residue < positions.size() ? positions[residue].size() : 0;
}

void Classes::emit(std::vector<Helix>& helices, std::vector<unsigned long> const& run) const {
    // Only the run's first and last ids are used, so the run must be non-empty.
    helices.push_back({run.front(), run.back(), helixClassification});
}

bool Classes::own(TurnPositions const& capPositions, unsigned long residue, unsigned long position) const {
    // capPositions may list turns of other kinds, so the class's own category, length and
    // classification are required.
    return contains(capPositions, residue, turnCategory, turnLength, turnClassification, position);
}

} // namespace Schemes::TRAVO::Classifier::Helix::Classes
