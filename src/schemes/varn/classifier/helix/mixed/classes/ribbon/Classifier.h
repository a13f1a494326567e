#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_RIBBON_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_RIBBON_CLASSIFIER_H

#include "schemes/varn/classifier/helix/blocked/classes/WithoutKinks.h"
#include "schemes/varn/classifier/helix/mixed/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon {

// Polyproline II and right- and left-handed 2.27 helices, never extended and without kinks.
class Classifier : public Blocked::Classes::WithoutKinks<Mixed::Classes::Classifier> {
public:
    explicit Classifier(bool splitKinkedHelices);
};

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon

#endif
