/*
 * Sets up the right-handed blocked classifier with kink depth 2, three core detectors and one
 * extension detector, and lets only cores of class 1 or 5 look for kinks inside themselves.
 */
#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::RightHanded {

// The three core detectors are added in the order alpha, 3-10, pi, followed by the extension
// detector.
Classifier::Classifier() : Blocked::Classes::Classifier(2) {
    addCoreClass(std::make_unique<Classes::Alpha>());
    addCoreClass(std::make_unique<Classes::ThreeTen>());
    addCoreClass(std::make_unique<Classes::Pi>());
    setExtensionClass(std::make_unique<Classes::Extension>());
}

void Classifier::determineKinksInCore(Cut::Classes::Helix& helix, CoreHelix const& coreHelix,
                                      TurnOverlapMap const& overlapMap, Protein::Chain const& chain,
                                      unsigned long offset) const {
    unsigned long const classification = coreHelix.getClassification();
    // Every other class gets no kinks inside its core; this override does not touch the kinks
    // found between cores.
    if (classification == 1 || classification == 5) {
        Blocked::Classes::Classifier::determineKinksInCore(helix, coreHelix, overlapMap, chain, offset);
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::RightHanded
