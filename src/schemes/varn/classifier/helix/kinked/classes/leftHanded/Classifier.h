#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_LEFTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_LEFTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/kinked/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded {

// Left-handed alpha and 3-10 helices, extended by open turns; their merge is never blocked.
class Classifier : public Kinked::Classes::Classifier {
public:
    Classifier();

    // Sets nothing.
    void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                        Protein::Chain const& chain) const override;
    // The codes written as their right-handed counterparts (alpha 1, 3-10 5, any other 0): 10 x before + after.
    unsigned long getKinkClassification(unsigned long classBefore, unsigned long classAfter) const override;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded

#endif
