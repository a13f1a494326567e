#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_RIGHTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_RIGHTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/kinked/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded::Classes {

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

// Pi (3): six-residue normal turns of class 2.
class Pi : public FixedClasses {
public:
    Pi();
};

// Right-handed 2.27 (4): three-residue normal turns of class 1.
class Gamma : public FixedClasses {
public:
    Gamma();
};

// Extension of right-handed helices by open turns.
class Extension : public FixedClasses {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded::Classes

#endif
