#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_RIBBON_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_RIBBON_CLASSES_H

#include "schemes/varn/classifier/helix/blocked/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon::Classes {

namespace RightHanded {

// Right-handed 2.27 (4): three-residue normal turns of class 2; never split.
class TwoPointTwoSeven : public Blocked::Classes::UnsplitClasses {
public:
    TwoPointTwoSeven();
};

} // namespace RightHanded

namespace LeftHanded {

// Left-handed 2.27 (8): three-residue normal turns of class 1; never split.
class TwoPointTwoSeven : public Blocked::Classes::UnsplitClasses {
public:
    TwoPointTwoSeven();
};

} // namespace LeftHanded

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon::Classes

#endif
