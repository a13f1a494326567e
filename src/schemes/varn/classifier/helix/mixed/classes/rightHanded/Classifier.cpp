/*
 * Builds the right-handed classifier on the mixed base with the split flag and 2. Alpha and 3-10
 * are its core classes, with the right-handed extension. Pi is added as a secondary class, so pi
 * turns are counted and given a purity on alpha and 3-10 helices but never form or lead one.
 */
#include "schemes/varn/classifier/helix/mixed/classes/rightHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::RightHanded {

namespace Detectors = Blocked::Classes::RightHanded::Classes;

Classifier::Classifier(bool splitKinkedHelices) : Mixed::Classes::Classifier(splitKinkedHelices, 2) {
    addCoreClass(std::make_unique<Detectors::Alpha>());
    addCoreClass(std::make_unique<Detectors::ThreeTen>());
    setExtensionClass(std::make_unique<Detectors::Extension>());
    addSecondaryClass(std::make_unique<Detectors::Pi>());
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::RightHanded
