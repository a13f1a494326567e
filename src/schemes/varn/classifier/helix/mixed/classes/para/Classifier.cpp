/*
 * Builds the para classifier on the mixed base with the split flag and 2. The para pi detector is
 * its only core class, and the para extension extends it. The right-handed alpha and 3-10
 * detectors are added as secondary classes, so their turns get purities on pi helices but never
 * start or lead one.
 */
#include "schemes/varn/classifier/helix/mixed/classes/para/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classes.h"
#include "schemes/varn/classifier/helix/mixed/classes/para/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para {

Classifier::Classifier(bool splitKinkedHelices) : Mixed::Classes::Classifier(splitKinkedHelices, 2) {
    addCoreClass(std::make_unique<Classes::Pi>());
    setExtensionClass(std::make_unique<Classes::Extension>());
    addSecondaryClass(std::make_unique<Blocked::Classes::RightHanded::Classes::Alpha>());
    addSecondaryClass(std::make_unique<Blocked::Classes::RightHanded::Classes::ThreeTen>());
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para
