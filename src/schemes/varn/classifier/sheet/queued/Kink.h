#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_KINK_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_KINK_H

#include "schemes/varn/classifier/helix/kinked/classes/Kink.h"

namespace Schemes::VARN::Classifier::Sheet::Queued {

// A bent stretch of a strand, by residue id; strand kinks carry no class.
class Kink : public Helix::Kinked::Classes::Kink {
public:
    Kink(unsigned long front, unsigned long back) : Helix::Kinked::Classes::Kink(front, back, 0) {}
    Kink(Kink const&) = default;
    Kink& operator=(Kink const&) = default;
    ~Kink() override = default;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued

#endif
