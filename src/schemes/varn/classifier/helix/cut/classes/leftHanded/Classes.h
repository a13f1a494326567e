#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_LEFTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_LEFTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/cut/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded::Classes {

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

// Left-handed helices are not extended: no turns, no segments.
class Extension : public Kinked::Classes::WithoutTurns<Cut::Classes::Classes> {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::LeftHanded::Classes

#endif
