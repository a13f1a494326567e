#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSIFIER_H

#include <memory>
#include <utility>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/mixed/classes/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/Helix.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier::Helix::Mixed {

// The default helix stage: right-handed, left-handed, ribbon and para helices of every chain, with kinks and
// class purities, and the REMARK 650 block that documents them.
class Classifier : public Workflow::Scheme::Classifier {
public:
    using HelicesPerChain = std::vector<std::pair<char, std::vector<Classes::Helix>>>;

    Classifier(bool splitKinkedHelices, unsigned long minHelixLength, unsigned long minKinkDistance);
    ~Classifier() override;

    // Adds the helices to every chain and replaces REMARK 650.
    void classify(Protein::Protein& protein) const override;
    void classify(Protein::Chain& chain, std::vector<Classes::Helix>& helices) const;
    void removeTooShortHelices(std::vector<Classes::Helix>& helices, Protein::Chain const& chain) const;
    // Helix elements with the top purity of their lists, and the kinks that lie far enough inside them.
    void addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const;
    void addRemarks(Protein::Protein& protein, HelicesPerChain const& helicesPerChain) const;

private:
    std::vector<std::unique_ptr<Classes::Classifier>> classifiers;
    unsigned long minHelixLength;
    unsigned long minKinkDistance;
};

} // namespace Schemes::VARN::Classifier::Helix::Mixed

#endif
