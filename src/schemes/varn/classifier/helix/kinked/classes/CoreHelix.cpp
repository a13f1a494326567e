/*
 * Holds one detector's core helix as three residue ranges, core, hull and extension, plus its
 * class and turn overlap count. The three ranges start equal and are changed through the setters.
 * Core helices are ordered by core and printed by residue id.
 */
#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

CoreHelix::CoreHelix(unsigned long first, unsigned long last, unsigned long classification,
                     unsigned long turnOverlapCount)
    : core(first, last), hull(first, last), extension(first, last), classification(classification),
      turnOverlapCount(turnOverlapCount) {}

void CoreHelix::setHull(unsigned long first, unsigned long last) { hull = {first, last}; }

void CoreHelix::setExtension(unsigned long first, unsigned long last) { extension = {first, last}; }

ResidueRange CoreHelix::getCore() const { return core; }

ResidueRange CoreHelix::getHull() const { return hull; }

ResidueRange CoreHelix::getExtension() const { return extension; }

unsigned long CoreHelix::getClassification() const { return classification; }

unsigned long CoreHelix::getTurnOverlapCount() const { return turnOverlapCount; }

// Counts both ends: a core (4, 9) has length 6.
unsigned long CoreHelix::length() const { return core.second + 1 - core.first; }

bool CoreHelix::operator<(CoreHelix const& other) const {
    ResidueRange const a = getCore();
    ResidueRange const b = other.getCore();
    // Compares the core's first id, then its last id; hull and extension play no part, so core
    // helices with equal cores compare equal.
    return a.first < b.first || (a.first == b.first && a.second < b.second);
}

// Writes the three ranges one after another, then class and count, on one line with no newline at
// the end.
void CoreHelix::print(std::ostream& out, Protein::Chain const& chain) const {
    out << "core: ";
    printResidueRange(out, getCore(), chain);
    out << "hull: ";
    printResidueRange(out, getHull(), chain);
    out << "extension: ";
    printResidueRange(out, getExtension(), chain);
    out << " classification: " << getClassification() << " turn overlap count: " << getTurnOverlapCount();
}

// Example: hull (10, 20) and extension (8, 18) give (8, 20).
ResidueRange CoreHelix::getSpan() const {
    ResidueRange const h = getHull();
    ResidueRange const e = getExtension();
    return {std::min(e.first, h.first), std::max(e.second, h.second)};
}

void printResidueRange(std::ostream& out, ResidueRange const& range, Protein::Chain const& chain) {
    Protein::Residue const& front = *chain.getResidues().at(range.first);
    Protein::Residue const& back = *chain.getResidues().at(range.second);
    out << "(" << range.first << ") " << front << " - (" << range.second << ") " << back;
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes
