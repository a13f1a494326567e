#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_LEFTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_LEFTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/combined/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded {

// Left-handed alpha and 3-10 helices, widened by open-turn extension cores.
class Classifier : public Combined::Classes::Classifier {
public:
    Classifier();
};

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded

#endif
