#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_RIGHTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_RIGHTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/combined/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded {

// Right-handed alpha, 3-10, pi and 2.27 helices, widened by open-turn extension cores.
class Classifier : public Combined::Classes::Classifier {
public:
    Classifier();
};

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded

#endif
