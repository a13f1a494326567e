#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSIFIER_H

#include <memory>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/kinked/classes/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/classes/Helix.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier::Helix::Kinked {

// A helix stage of the kinked layer alone: helices with kinks between their cores, without purities and without a
// REMARK block.
class Classifier : public Workflow::Scheme::Classifier {
public:
    using Classifiers = std::vector<std::unique_ptr<Classes::Classifier>>;

    // The right-handed, then the left-handed classifier.
    explicit Classifier(unsigned long minHelixLength);
    // Runs the given classifiers in their order, and owns them.
    Classifier(Classifiers classifiers, unsigned long minHelixLength);
    ~Classifier() override;

    // Adds the helices to every chain; REMARK 650 stays as it is.
    void classify(Protein::Protein& protein) const override;
    // The helices long enough, with all their kinks.
    virtual void addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const;
    virtual void classify(Protein::Chain& chain) const;

private:
    Classifiers classifiers;
    unsigned long minHelixLength;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked

#endif
