#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_RIGHTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_RIGHTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/blocked/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::RightHanded {

// Alpha, 3-10 and pi helices, extended by open turns; kinks inside alpha and 3-10 cores and between cores.
class Classifier : public Blocked::Classes::Classifier {
public:
    Classifier();

    using Blocked::Classes::Classifier::determineKinksInCore;
    // Pi cores get no kinks inside them.
    void determineKinksInCore(Cut::Classes::Helix& helix, CoreHelix const& coreHelix, TurnOverlapMap const& overlapMap,
                              Protein::Chain const& chain, unsigned long offset) const override;
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::RightHanded

#endif
