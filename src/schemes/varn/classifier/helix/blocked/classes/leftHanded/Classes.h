#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_LEFTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_LEFTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/blocked/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::LeftHanded::Classes {

// Left-handed alpha (6): five-residue normal turns of class 9; no hull, never split.
class Alpha : public Kinked::Classes::WithoutHull<UnsplitClasses> {
public:
    Alpha();
};

// Left-handed 3-10 (11): four-residue normal turns of class 3; no hull, never split.
class ThreeTen : public Kinked::Classes::WithoutHull<UnsplitClasses> {
public:
    ThreeTen();
};

// Extension of left-handed helices by open turns.
class Extension : public FixedClasses {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::LeftHanded::Classes

#endif
