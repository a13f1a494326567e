/*
 * Fills the right-handed classifier's class list in run order: alpha, 3-10, pi, 2.27 and, last,
 * the extension cores. The base class deletes copying, so each instance has sole ownership of
 * these objects.
 */
#include "schemes/varn/classifier/helix/combined/classes/rightHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/combined/classes/rightHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded {

Classifier::Classifier() {
    classes.push_back(std::make_unique<Classes::Alpha>());
    classes.push_back(std::make_unique<Classes::ThreeTen>());
    classes.push_back(std::make_unique<Classes::Pi>());
    classes.push_back(std::make_unique<Classes::Gamma>());
    classes.push_back(std::make_unique<Classes::Extension>());
}

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded
