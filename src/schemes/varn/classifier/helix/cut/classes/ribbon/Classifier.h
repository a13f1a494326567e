#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIBBON_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIBBON_CLASSIFIER_H

#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/WithoutKinks.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon {

// 2.27 and polyproline II helices, never extended and without kinks.
class Classifier : public WithoutKinks<Cut::Classes::Classifier> {
public:
    Classifier();
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon

#endif
