#include "schemes/varn/classifier/helix/blocked/classes/FixedClasses.h"

#include <utility>

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

namespace {
unsigned long const minCorePieceLength = 3;
}

FixedClasses::FixedClasses(unsigned long classification, double caDistanceThreshold, std::vector<TurnTriple> triples,
                           unsigned long minCount, unsigned long minLength)
    : Classes(classification, caDistanceThreshold, minCorePieceLength), triples(std::move(triples)),
      minCount(minCount), minLength(minLength) {}

void FixedClasses::determineTurnOverlaps(TurnOverlaps& overlaps, Protein::Chain const& chain) const {
    for (TurnTriple const& triple : triples) {
        determineTurnOverlaps(overlaps, triple.category, triple.length, triple.classification, chain);
    }
}

void FixedClasses::determineCoreSegments(Segments& segments, TurnOverlaps const& overlaps,
                                         Protein::Chain const& chain) const {
    determineSegments(segments, overlaps, minCount, minLength, chain);
}

void UnsplitClasses::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices,
                                            Kinked::Classes::CoreHelix const& coreHelix, TurnOverlaps const&,
                                            Protein::Chain const&) const {
    ResidueRange const core = coreHelix.getCore();
    coreHelices.emplace_back(core.first, core.second, false, false, coreHelix.getClassification(),
                             coreHelix.getTurnOverlapCount());
    ResidueRange const hull = coreHelix.getHull();
    ResidueRange const extension = coreHelix.getExtension();
    coreHelices.back().setHull(hull.first, hull.second);
    coreHelices.back().setExtension(extension.first, extension.second);
}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes
