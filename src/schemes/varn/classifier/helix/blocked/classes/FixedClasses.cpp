/*
 * Lets a fixed detector pass every core helix on as one piece: the copy keeps core, class, overlap
 * count, hull and extension, with neither end blocked.
 */
#include "schemes/varn/classifier/helix/blocked/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

// The overlaps and the chain go unused, since nothing is cut.
void UnsplitClasses::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices,
                                            Kinked::Classes::CoreHelix const& coreHelix, TurnOverlaps const&,
                                            Protein::Chain const&) const {
    ResidueRange const core = coreHelix.getCore();
    coreHelices.emplace_back(core.first, core.second, false, false, coreHelix.getClassification(),
                             coreHelix.getTurnOverlapCount());
    ResidueRange const hull = coreHelix.getHull();
    ResidueRange const extension = coreHelix.getExtension();
    // The hull and extension are set on the element just added, because the constructor takes only
    // the core.
    coreHelices.back().setHull(hull.first, hull.second);
    coreHelices.back().setExtension(extension.first, extension.second);
}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes
