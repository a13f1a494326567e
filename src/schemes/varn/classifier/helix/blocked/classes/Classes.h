#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_CLASSES_H

#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/blocked/classes/CoreHelix.h"
#include "schemes/varn/classifier/helix/cut/classes/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

using Kinked::Classes::ResidueRange;
using Kinked::Classes::TurnOverlapMap;
using Kinked::Classes::TurnOverlaps;

// A detector that cuts its core helices at stretched four-residue windows and records for every piece whether its
// ends lie at such a window.
class Classes : public Cut::Classes::Classes {
public:
    Classes(unsigned long classification, double caDistanceThreshold, unsigned long minCoreLength);

    using Cut::Classes::Classes::addCoreHelixSegment;
    using Cut::Classes::Classes::classify;
    using Cut::Classes::Classes::splitAndBlockCoreHelices;
    using Cut::Classes::Classes::splitAndBlockCoreHelix;

    // Whether the CA atoms of the two residues lie further apart than the threshold; false when a CA is absent.
    virtual bool isBlocked(Protein::Residue const& first, Protein::Residue const& second) const;
    // Appends the piece [first, last] with the two flags unless it is too short or misses the core.
    virtual void addCoreHelixSegment(std::vector<CoreHelix>& coreHelices, Kinked::Classes::CoreHelix const& coreHelix,
                                     unsigned long first, unsigned long last, bool frontBlocked, bool backBlocked,
                                     TurnOverlaps const& overlaps, Protein::Chain const& chain) const;
    virtual void splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices,
                                        Kinked::Classes::CoreHelix const& coreHelix, TurnOverlaps const& overlaps,
                                        Protein::Chain const& chain) const;
    virtual void splitAndBlockCoreHelices(std::vector<CoreHelix>& coreHelices,
                                          std::vector<Kinked::Classes::CoreHelix> const& kinkedCoreHelices,
                                          TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;
    // The base driver, then every core helix split and blocked.
    virtual void classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                          Segments const& extensions, Protein::Chain const& chain) const;
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes

#endif
