/*
 * Builds the left-handed classifier with kink depth 2, registering alpha and then 3-10 as core
 * detectors and the turnless detector for extensions.
 */
#include "schemes/varn/classifier/helix/cut/classes/leftHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/cut/classes/leftHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded {

Classifier::Classifier() : WithoutKinks(2) {
    addCoreClass(std::make_unique<Classes::Alpha>());
    addCoreClass(std::make_unique<Classes::ThreeTen>());
    setExtensionClass(std::make_unique<Classes::Extension>());
}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded
