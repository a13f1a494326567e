#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_PARA_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_PARA_CLASSES_H

#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para::Classes {

// Pi (3) with its core helices extended by open turns.
class Pi : public Blocked::Classes::RightHanded::Classes::Pi {
public:
    using Blocked::Classes::RightHanded::Classes::Pi::classify;
    void classify(std::vector<Blocked::Classes::CoreHelix>& coreHelices, Kinked::Classes::TurnOverlapMap& overlapMap, Segments const& extensions,
                  Protein::Chain const& chain) const override;
};

// Extension of pi helices by six-residue open turns of class 4.
class Extension : public Blocked::Classes::FixedClasses {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para::Classes

#endif
