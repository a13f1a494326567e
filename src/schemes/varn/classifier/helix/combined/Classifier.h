#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSIFIER_H

#include <memory>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/combined/classes/Classifier.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier::Helix::Combined {

// A self-contained helix stage: overlapping cores of one handedness make one helix of the class that covers most
// residues. No kinks, no purities, no REMARK block.
class Classifier : public Workflow::Scheme::Classifier {
public:
    explicit Classifier(unsigned long minHelixLength);
    ~Classifier() override;

    // Adds the helices to every chain.
    void classify(Protein::Protein& protein) const override;
    // Right-handed and left-handed helices are not compared: both may cover the same residues.
    void classify(Protein::Chain& chain) const;
    void addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Classes::Helix> const& helices) const;

private:
    std::vector<std::unique_ptr<Classes::Classifier>> classifiers;
    unsigned long minHelixLength;
};

} // namespace Schemes::VARN::Classifier::Helix::Combined

#endif
