#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIGHTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIGHTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded {

// Alpha, 3-10 and pi helices, extended by open turns; kinks inside alpha and 3-10 cores and between cores.
class Classifier : public Cut::Classes::Classifier {
public:
    Classifier();

    // Pi cores get no kinks inside them.
    void determineKinksInCore(Helix& helix, CoreHelix const& coreHelix, TurnOverlapMap const& overlapMap,
                              Protein::Chain const& chain) const override;
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded

#endif
