/*
 * Configures the right-handed kinked-helix detectors, giving each FixedClasses base its turn
 * patterns (category, turn length, turn class) and three further numbers. Only Extension accepts
 * several patterns, all of them open turns.
 */
#include "schemes/varn/classifier/helix/kinked/classes/rightHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded::Classes {

using Protein::NORMAL;
using Protein::OPEN;

Alpha::Alpha() : FixedClasses({{NORMAL, 5, 1}}, 2, 3, 1) {}

ThreeTen::ThreeTen() : FixedClasses({{NORMAL, 4, 1}}, 2, 2, 5) {}

Pi::Pi() : FixedClasses({{NORMAL, 6, 2}}, 2, 5, 3) {}

Gamma::Gamma() : FixedClasses({{NORMAL, 3, 1}}, 2, 2, 4) {}

// Any of the three open-turn patterns can extend a helix: five residues of class 1, four of class
// 2 or six of class 4.
Extension::Extension() : FixedClasses({{OPEN, 5, 1}, {OPEN, 4, 2}, {OPEN, 6, 4}}, 3, 1, 0) {}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded::Classes
