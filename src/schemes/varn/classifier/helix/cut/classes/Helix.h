/*
 * Declares the cut-layer helix, which adds one purity value to the kinked helix's range, class and
 * kinks, and prints it between them.
 */
#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_HELIX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_HELIX_H

#include "schemes/varn/classifier/helix/kinked/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

// A merged helix with the purity of its class.
class Helix : public Kinked::Classes::Helix {
public:
    Helix(unsigned long first, unsigned long last, unsigned long classification, double purity);

    void print(std::ostream& out, Protein::Chain const& chain) const override;
    virtual void setPurity(double value);
    virtual double getPurity() const;

private:
    // Set at construction and changeable through setPurity; print reports it.
    double purity;
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes

#endif
