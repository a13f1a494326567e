/*
 * Builds the ribbon classifier with kink depth 2, registering 2.27 and then polyproline II as core
 * detectors and the turnless detector for extensions.
 */
#include "schemes/varn/classifier/helix/cut/classes/ribbon/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/cut/classes/ribbon/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon {

Classifier::Classifier() : WithoutKinks(2) {
    addCoreClass(std::make_unique<Classes::TwoPointTwoSeven>());
    addCoreClass(std::make_unique<Classes::PolyprolineTwo>());
    setExtensionClass(std::make_unique<Classes::Extension>());
}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon
