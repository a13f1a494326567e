#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSIFIER_H

#include <memory>
#include <utility>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier::Helix::Cut {

// A helix stage of the cut layer alone: right-handed, left-handed and ribbon helices of every chain with kinks;
// their purities go to REMARK 650 only.
class Classifier : public Workflow::Scheme::Classifier {
public:
    using ChainHelices = std::vector<std::pair<char, std::vector<Classes::Helix>>>;

    explicit Classifier(unsigned long minHelixLength);
    ~Classifier() override;

    // Adds the helices to every chain and replaces REMARK 650.
    void classify(Protein::Protein& protein) const override;
    void classify(Protein::Chain& chain, std::vector<Classes::Helix>& helices) const;
    // The helices long enough, with all their kinks and purity 1.
    void addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const;
    // The kinks of every helix element, and the purity of every helix this stage added.
    void addRemarks(Protein::Protein& protein, ChainHelices const& chainHelices) const;

private:
    std::vector<std::unique_ptr<Classes::Classifier>> classifiers;
    unsigned long minHelixLength;
};

} // namespace Schemes::VARN::Classifier::Helix::Cut

#endif
