/*
 * Builds the left-handed classes, each a Fixed class with an id and its turn kinds; only the
 * extension, id 0, takes two kinds, both of open turns.
 */
#include "schemes/varn/classifier/helix/combined/classes/leftHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded::Classes {

using Protein::NORMAL;
using Protein::OPEN;

Alpha::Alpha() : Fixed(6, {{NORMAL, 5, 9}}, 3, 1) {}

ThreeTen::ThreeTen() : Fixed(11, {{NORMAL, 4, 3}}, 2, 2) {}

Extension::Extension() : Fixed(0, {{OPEN, 5, 46}, {OPEN, 4, 15}}, 4, 1) {}

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::LeftHanded::Classes
