/*
 * Defines the para pi detector, whose core search is the generic blocked one, and the para
 * extension, which accepts only six-residue open turns of class 4.
 */
#include "schemes/varn/classifier/helix/mixed/classes/para/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para::Classes {

void Pi::classify(std::vector<Blocked::Classes::CoreHelix>& coreHelices, Kinked::Classes::TurnOverlapMap& overlapMap, Segments const& extensions,
                  Protein::Chain const& chain) const {
    // Calls the Blocked::Classes::Classes version directly, skipping any classify override between
    // that class and this one.
    Blocked::Classes::Classes::classify(coreHelices, overlapMap, extensions, chain);
}

Extension::Extension() : FixedSplit(0, 7.0, {{Protein::OPEN, 6, 4}}, 2, 1) {}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes::Para::Classes
