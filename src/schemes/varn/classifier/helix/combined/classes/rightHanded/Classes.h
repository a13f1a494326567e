#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_RIGHTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_RIGHTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/combined/classes/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded::Classes {

// The right-handed helix classes.
class Classes : public Combined::Classes::Classes {};

// Right-handed alpha (1): five-residue normal turns of class 1; a single residue counted three times is a core.
class Alpha : public Fixed<Classes> {
public:
    Alpha();
};

// Right-handed 3-10 (5): four-residue normal turns of class 1.
class ThreeTen : public Fixed<Classes> {
public:
    ThreeTen();
};

// Pi (3): six-residue normal turns of class 2.
class Pi : public Fixed<Classes> {
public:
    Pi();
};

// Right-handed 2.27 (4): three-residue normal turns of class 1.
class Gamma : public Fixed<Classes> {
public:
    Gamma();
};

// Extension cores (0) from open turns: they widen the cores they touch but never make a helix alone.
class Extension : public Fixed<Classes> {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded::Classes

#endif
