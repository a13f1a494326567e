/*
 * Builds the right-handed classifier with kink depth 2 from alpha, 3-10 and pi core detectors plus
 * the open-turn extension detector, and limits kinks inside cores to alpha and 3-10.
 */
#include "schemes/varn/classifier/helix/cut/classes/rightHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/cut/classes/rightHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded {

Classifier::Classifier() : Cut::Classes::Classifier(2) {
    addCoreClass(std::make_unique<Classes::Alpha>());
    addCoreClass(std::make_unique<Classes::ThreeTen>());
    addCoreClass(std::make_unique<Classes::Pi>());
    setExtensionClass(std::make_unique<Classes::Extension>());
}

void Classifier::determineKinksInCore(Helix& helix, CoreHelix const& coreHelix, TurnOverlapMap const& overlapMap,
                                      Protein::Chain const& chain) const {
    unsigned long const classification = coreHelix.getClassification();
    // Codes 1 and 5 are alpha and 3-10; a pi core (3) returns with the helix unchanged.
    if (classification == 1 || classification == 5) {
        Cut::Classes::Classifier::determineKinksInCore(helix, coreHelix, overlapMap, chain);
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded
