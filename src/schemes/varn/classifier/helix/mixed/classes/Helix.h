#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_HELIX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_HELIX_H

#include <vector>

#include "schemes/varn/classifier/helix/cut/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes {

// A helix with the purity of every class counted over it.
class Helix : public Cut::Classes::Helix {
public:
    struct Classification {
        unsigned long code;
        double purity;
    };

    // Purity 0 and no classifications.
    Helix(unsigned long first, unsigned long last, unsigned long classification);

    // The base description, then " classifications:" and " code: purity" for every entry.
    void print(std::ostream& out, Protein::Chain const& chain) const override;
    // Keeps the list in order of purity descending and, for equal purities, code ascending.
    virtual void addClassification(unsigned long code, double purity);
    virtual std::vector<Classification> const& getClassifications() const;
    virtual void dropKinks();

private:
    std::vector<Classification> classifications;
};

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes

#endif
