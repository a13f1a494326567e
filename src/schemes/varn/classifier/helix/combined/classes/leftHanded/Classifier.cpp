/*
 * Fills the left-handed classifier's class list in run order: alpha, then 3-10, with the open-turn
 * extension cores last. The base classifier runs the classes in this order.
 */
#include "schemes/varn/classifier/helix/combined/classes/leftHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/combined/classes/leftHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded {

Classifier::Classifier() {
    classes.push_back(std::make_unique<Classes::Alpha>());
    classes.push_back(std::make_unique<Classes::ThreeTen>());
    classes.push_back(std::make_unique<Classes::Extension>());
}

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded
