/*
 * Stores a helix as a first and last residue id, a class and a list of kinks. The merge sets the
 * range and class after construction. Printing writes the range, the class and the kinks, in that
 * order.
 */
#include "schemes/varn/classifier/helix/kinked/classes/Helix.h"

#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

Helix::Helix(unsigned long first, unsigned long last, unsigned long classification)
    : first(first), last(last), classification(classification) {}

bool Helix::operator<(Helix const& other) const {
    unsigned long const a = getFrontResidueId();
    unsigned long const b = other.getFrontResidueId();
    // A tie on the first id goes to the shorter helix: (5, 9) comes before (5, 12).
    return a < b || (a == b && getBackResidueId() < other.getBackResidueId());
}

void Helix::setFrontResidueId(unsigned long id) { first = id; }

void Helix::setBackResidueId(unsigned long id) { last = id; }

void Helix::setClassification(unsigned long value) { classification = value; }

unsigned long Helix::getFrontResidueId() const { return first; }

unsigned long Helix::getBackResidueId() const { return last; }

unsigned long Helix::getClassification() const { return classification; }

void Helix::addKink(unsigned long kinkFirst, unsigned long kinkLast, unsigned long kinkClassification) {
    // Kinks keep the order in which they were added.
    kinks.emplace_back(kinkFirst, kinkLast, kinkClassification);
}

std::vector<Kink> const& Helix::getKinks() const { return kinks; }

// Counts both ends, so (5, 9) gives 5; the ids are unsigned, so first must not exceed last.
unsigned long Helix::length() const { return getBackResidueId() + 1 - getFrontResidueId(); }

void Helix::print(std::ostream& out, Protein::Chain const& chain) const {
    printRange(out, chain);
    printKinks(out, chain);
}

void Helix::printRange(std::ostream& out, Protein::Chain const& chain) const {
    printResidueRange(out, {getFrontResidueId(), getBackResidueId()}, chain);
    out << " classification: " << getClassification();
}

void Helix::printKinks(std::ostream& out, Protein::Chain const& chain) const {
    // The label is written even when there are no kinks.
    out << " kinks:";
    for (Kink const& kink : getKinks()) {
        kink.print(out, chain);
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes
