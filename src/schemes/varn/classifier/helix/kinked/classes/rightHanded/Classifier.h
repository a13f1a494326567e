#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_RIGHTHANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_RIGHTHANDED_CLASSIFIER_H

#include "schemes/varn/classifier/helix/kinked/classes/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded {

// Alpha, 3-10, pi and 2.27 helices, extended by open turns; cores apart are not merged across residues that
// certain open turns mark as breaks.
class Classifier : public Kinked::Classes::Classifier {
public:
    Classifier();

    // The residues at fixed places of open turns of given lengths and classes.
    void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                        Protein::Chain const& chain) const override;
    // 10 x the class before + the class after.
    unsigned long getKinkClassification(unsigned long classBefore, unsigned long classAfter) const override;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded

#endif
