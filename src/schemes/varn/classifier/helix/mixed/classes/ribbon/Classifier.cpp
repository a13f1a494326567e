/*
 * Builds the ribbon classifier on the WithoutKinks wrapper with the split flag and 2. Its three
 * core classes are the blocked polyproline II detector and the right- and left-handed 2.27
 * detectors, and the blocked ribbon extension is set as its extension class. No secondary classes
 * are added, so determineHelixClassification skips none of the entries.
 */
#include "schemes/varn/classifier/helix/mixed/classes/ribbon/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/blocked/classes/ribbon/Classes.h"
#include "schemes/varn/classifier/helix/mixed/classes/ribbon/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon {

Classifier::Classifier(bool splitKinkedHelices) : WithoutKinks(splitKinkedHelices, 2) {
    addCoreClass(std::make_unique<Blocked::Classes::Ribbon::Classes::PolyprolineTwo>());
    addCoreClass(std::make_unique<Classes::RightHanded::TwoPointTwoSeven>());
    addCoreClass(std::make_unique<Classes::LeftHanded::TwoPointTwoSeven>());
    setExtensionClass(std::make_unique<Blocked::Classes::Ribbon::Classes::Extension>());
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon
