/*
 * Holds the two shared steps of a combined class: counting, per residue, how many of the chosen
 * turns cover it, then cutting those counts into runs dense and long enough to be cores.
 */
#include "schemes/varn/classifier/helix/combined/classes/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes {

void Classes::determineTurnPositions(Counts& counts, unsigned long category, unsigned long length,
                                     unsigned long turnClassification, Protein::Chain const& chain) const {
    for (auto const& turn : chain.getTurns()) {
        if (turn->getCategory() == category && turn->length() == length &&
            turn->getClassification() == turnClassification) {
            for (unsigned long id = turn->getFrontResidue().getResidueId(); id <= turn->getBackResidue().getResidueId();
                 ++id) {
                // at throws when a turn's residue id is not below the size of counts; the caller
                // sizes counts to the chain.
                ++counts.at(id);
            }
        }
    }
}

// Example with minCount 2 and minLength 3 on counts 0,2,3,2,1,2: ids 1..3 form a run summing 7 and
// become core {1, 3, class, 7}; the lone id 5 is too short.
void Classes::classify(std::vector<Helix>& cores, unsigned long classification, Counts const& counts,
                       unsigned long minCount, unsigned long minLength, Protein::Chain const&) const {
    unsigned long id = 0;
    while (id < counts.size()) {
        if (counts[id] < minCount) {
            ++id;
            continue;
        }
        unsigned long const front = id;
        unsigned long sum = 0;
        for (; id < counts.size() && counts[id] >= minCount; ++id) {
            sum += counts[id];
        }
        // The scan stops at the first residue below minCount, so id - front is the run's length.
        if (id - front >= minLength) {
            cores.push_back({front, id - 1, classification, sum});
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes
