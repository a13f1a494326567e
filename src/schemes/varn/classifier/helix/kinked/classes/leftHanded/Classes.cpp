/*
 * Builds the left-handed detectors from fixed turn triples; each passes minCount 2 and minLength
 * 2, then its classification code, which is 0 for the extension.
 */
#include "schemes/varn/classifier/helix/kinked/classes/leftHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded::Classes {

using Protein::NORMAL;
using Protein::OPEN;

Alpha::Alpha() : FixedClasses({{NORMAL, 5, 9}}, 2, 2, 6) {}

ThreeTen::ThreeTen() : FixedClasses({{NORMAL, 4, 3}}, 2, 2, 11) {}

Extension::Extension() : FixedClasses({{OPEN, 5, 46}, {OPEN, 4, 15}}, 2, 2, 0) {}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded::Classes
