#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIGHTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIGHTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/cut/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded::Classes {

// Right-handed alpha (1): five-residue normal turns of class 1.
class Alpha : public FixedClasses {
public:
    Alpha();
};

// Right-handed 3-10 (5): four-residue normal turns of class 1.
class ThreeTen : public FixedClasses {
public:
    ThreeTen();
};

// Pi (3): six-residue normal turns of class 2; its core helices are not extended.
class Pi : public FixedClasses {
public:
    Pi();

    using FixedClasses::classify;
    void classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const& extensions,
                  Protein::Chain const& chain) const override;
};

// Extension of right-handed helices by open turns.
class Extension : public FixedClasses {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded::Classes

#endif
