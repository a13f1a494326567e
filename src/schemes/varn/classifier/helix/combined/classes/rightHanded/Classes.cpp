/*
 * Builds the right-handed classes, each a Fixed class with an id and its turn kinds: alpha, 3-10,
 * pi and 2.27 take one kind of normal turn each, and the extension, id 0, takes three kinds of
 * open turns.
 */
#include "schemes/varn/classifier/helix/combined/classes/rightHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded::Classes {

using Protein::NORMAL;
using Protein::OPEN;

Alpha::Alpha() : Fixed(1, {{NORMAL, 5, 1}}, 3, 1) {}

ThreeTen::ThreeTen() : Fixed(5, {{NORMAL, 4, 1}}, 2, 2) {}

Pi::Pi() : Fixed(3, {{NORMAL, 6, 2}}, 2, 5) {}

Gamma::Gamma() : Fixed(4, {{NORMAL, 3, 1}}, 2, 2) {}

Extension::Extension() : Fixed(0, {{OPEN, 5, 1}, {OPEN, 4, 2}, {OPEN, 6, 4}}, 4, 1) {}

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes::RightHanded::Classes
