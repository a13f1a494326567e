#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSIFIER_H

#include <memory>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/blocked/classes/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier::Helix::Blocked {

// A helix stage of the blocked layer alone: right-handed, left-handed and ribbon helices of every chain with kinks
// and one purity each; impure core helices are dropped before merging and tied classes give one helix each.
class Classifier : public Workflow::Scheme::Classifier {
public:
    Classifier(unsigned long minHelixLength, unsigned long minKinkDistance);
    ~Classifier() override;

    // Adds the helices to every chain and replaces REMARK 650.
    void classify(Protein::Protein& protein) const override;
    void classify(Protein::Chain& chain, std::vector<Cut::Classes::Helix>& helices) const;
    // The helices long enough, with the kinks that lie far enough inside them.
    void addHelicesToChain(Protein::Chain& chain, std::vector<Cut::Classes::Helix> const& helices) const;
    // Kinks and purities of every helix element of every chain.
    void addRemarks(Protein::Protein& protein) const;

private:
    std::vector<std::unique_ptr<Classes::Classifier>> classifiers;
    unsigned long minHelixLength;
    unsigned long minKinkDistance;
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked

#endif
