#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_LEFTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_LEFTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/WithoutKinks.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded {

// Left-handed alpha and 3-10 helices, never extended and without kinks.
class Classifier : public WithoutKinks<Cut::Classes::Classifier> {
public:
    Classifier();
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded

#endif
