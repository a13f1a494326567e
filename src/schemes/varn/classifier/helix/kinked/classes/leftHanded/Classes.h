#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_LEFTHANDED_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_LEFTHANDED_CLASSES_H

#include "schemes/varn/classifier/helix/kinked/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded::Classes {

// Left-handed alpha (6): five-residue normal turns of class 9.
class Alpha : public FixedClasses {
public:
    Alpha();
};

// Left-handed 3-10 (11): four-residue normal turns of class 3.
class ThreeTen : public FixedClasses {
public:
    ThreeTen();
};

// Extension of left-handed helices by open turns.
class Extension : public FixedClasses {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded::Classes

#endif
