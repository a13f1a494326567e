/*
 * Declares the left-handed classifier of the blocked layer; it takes its kink step from
 * WithoutKinks, so no helix it builds gets kinks, not even inside a core.
 */
#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_LEFTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_LEFTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/blocked/classes/Classifier.h"
#include "schemes/varn/classifier/helix/blocked/classes/WithoutKinks.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::LeftHanded {

// Left-handed alpha and 3-10 helices, without kinks.
class Classifier : public WithoutKinks<Blocked::Classes::Classifier> {
public:
    Classifier();
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::LeftHanded

#endif
