/*
 * Fixes the parameters of the left-handed core detectors and of their extension detector.
 */
#include "schemes/varn/classifier/helix/blocked/classes/leftHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::LeftHanded::Classes {

using Protein::NORMAL;
using Protein::OPEN;

Alpha::Alpha() : WithoutHull(6, 7.0, {{NORMAL, 5, 9}}, 2, 2) {}

ThreeTen::ThreeTen() : WithoutHull(11, 7.0, {{NORMAL, 4, 3}}, 2, 2) {}

// Unlike the two cores, the extension takes code 0 and open turns; the threshold and trailing 2, 2
// are shared.
Extension::Extension() : FixedClasses(0, 7.0, {{OPEN, 4, 15}}, 2, 2) {}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::LeftHanded::Classes
