#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_LEFTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_LEFTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/combined/classes/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded::Classes {

// The left-handed helix classes.
class Classes : public Combined::Classes::Classes {};

// Left-handed alpha (6): five-residue normal turns of class 9.
class Alpha : public Fixed<Classes> {
public:
    Alpha();
};

// Left-handed 3-10 (11): four-residue normal turns of class 3.
class ThreeTen : public Fixed<Classes> {
public:
    ThreeTen();
};

// Extension cores (0) from open turns.
class Extension : public Fixed<Classes> {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded::Classes

#endif
