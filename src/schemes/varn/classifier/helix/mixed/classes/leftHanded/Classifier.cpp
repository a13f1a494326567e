/*
 * Builds the left-handed classifier from the blocked left-handed alpha and 3-10 detectors as core
 * classes, plus their extension detector. It passes the split flag and 2 to its WithoutKinks base.
 * No secondary classes are added, so every counted class can lead.
 */
#include "schemes/varn/classifier/helix/mixed/classes/leftHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/blocked/classes/leftHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::LeftHanded {

namespace Detectors = Blocked::Classes::LeftHanded::Classes;

Classifier::Classifier(bool splitKinkedHelices) : WithoutKinks(splitKinkedHelices, 2) {
    addCoreClass(std::make_unique<Detectors::Alpha>());
    addCoreClass(std::make_unique<Detectors::ThreeTen>());
    setExtensionClass(std::make_unique<Detectors::Extension>());
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::LeftHanded
