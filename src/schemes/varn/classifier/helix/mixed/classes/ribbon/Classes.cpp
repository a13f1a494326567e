/*
 * Sets up the two 2.27 ribbon detectors. They differ in their first argument (4 or 8) and in the
 * class of their three-residue normal turns, and pass the same remaining arguments to
 * UnsplitClasses.
 */
#include "schemes/varn/classifier/helix/mixed/classes/ribbon/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon::Classes {

RightHanded::TwoPointTwoSeven::TwoPointTwoSeven() : UnsplitClasses(4, 7.0, {{Protein::NORMAL, 3, 2}}, 2, 2) {}

LeftHanded::TwoPointTwoSeven::TwoPointTwoSeven() : UnsplitClasses(8, 7.0, {{Protein::NORMAL, 3, 1}}, 2, 2) {}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Ribbon::Classes
