/*
 * Gives the unsplit detector its split step: every core helix is appended as it came, whatever the
 * overlaps or chain hold.
 */
#include "schemes/varn/classifier/helix/cut/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

void UnsplitClasses::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                            TurnOverlaps const&, Protein::Chain const&) const {
    coreHelices.push_back(coreHelix);
}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes
