/*
 * Stores the two blocked-end flags on top of the kinked core helix and appends them to its printed
 * description; the flags change only through the constructor or the two setters.
 */
#include "schemes/varn/classifier/helix/blocked/classes/CoreHelix.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

// Only the core range, class and overlap count go to the base; hull and extension are not taken
// here, so callers such as UnsplitClasses set them right after construction.
CoreHelix::CoreHelix(unsigned long coreFirst, unsigned long coreLast, bool frontBlocked, bool backBlocked,
                     unsigned long classification, unsigned long turnOverlapCount)
    : Kinked::Classes::CoreHelix(coreFirst, coreLast, classification, turnOverlapCount), frontBlocked(frontBlocked),
      backBlocked(backBlocked) {}

void CoreHelix::print(std::ostream& out, Protein::Chain const& chain) const {
    Kinked::Classes::CoreHelix::print(out, chain);
    // The flags follow the base text, so they always close the printed line.
    out << " blocked: " << (isFrontBlocked() ? 1 : 0) << " " << (isBackBlocked() ? 1 : 0);
}

void CoreHelix::setFrontBlocked(bool value) { frontBlocked = value; }

void CoreHelix::setBackBlocked(bool value) { backBlocked = value; }

bool CoreHelix::isFrontBlocked() const { return frontBlocked; }

bool CoreHelix::isBackBlocked() const { return backBlocked; }

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes
