#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_PARA_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_PARA_CLASSIFIER_H

#include "schemes/varn/classifier/helix/mixed/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para {

// Pi helices extended by open turns, with alpha and 3-10 counted as secondary classes; kinks inside and between
// cores.
class Classifier : public Mixed::Classes::Classifier {
public:
    explicit Classifier(bool splitKinkedHelices);
};

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para

#endif
