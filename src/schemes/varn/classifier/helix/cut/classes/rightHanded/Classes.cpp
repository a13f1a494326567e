/*
 * Configures the right-handed detectors with their CA thresholds, turns, overlap counts and
 * minimum core lengths.
 */
#include "schemes/varn/classifier/helix/cut/classes/rightHanded/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded::Classes {

using Protein::NORMAL;
using Protein::OPEN;

Alpha::Alpha() : FixedClasses(1, 6.25, {{NORMAL, 5, 1}}, 2, 3) {}

ThreeTen::ThreeTen() : FixedClasses(5, 6.55, {{NORMAL, 4, 1}}, 2, 2) {}

Pi::Pi() : FixedClasses(3, 7.0, {{NORMAL, 6, 2}}, 2, 5) {}

void Pi::classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const&,
                  Protein::Chain const& chain) const {
    // The extension segments are replaced by an empty list, so no extension segment is merged into
    // a pi core.
    FixedClasses::classify(coreHelices, overlapMap, Segments(), chain);
}

// Three open turn kinds; a residue needs an overlap count of 3, and one such residue already makes
// a segment.
Extension::Extension() : FixedClasses(0, 7.0, {{OPEN, 5, 1}, {OPEN, 4, 2}, {OPEN, 6, 4}}, 3, 1) {}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::RightHanded::Classes
