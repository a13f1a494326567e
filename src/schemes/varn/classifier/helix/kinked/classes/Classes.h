#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_CLASSES_H

#include <map>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// One count per residue id of a chain: how many turns of a helix class cover the residue.
using TurnOverlaps = std::vector<unsigned long>;
// Helix classification code to that class's turn overlaps.
using TurnOverlapMap = std::map<unsigned long, TurnOverlaps>;

// The detector of one helix class: counts the class's turns per residue and cuts the counts into core, hull and
// extension segments.
class Classes {
public:
    struct Segment {
        unsigned long first;
        unsigned long last;
        // The sum of the per-residue counts over the segment.
        unsigned long turnOverlapCount;
    };
    using Segments = std::vector<Segment>;

    // A turn selected by category (normal 0, reverse 1, open 2), length in residues and class index.
    struct TurnTriple {
        unsigned long category;
        unsigned long length;
        unsigned long classification;
    };

    explicit Classes(unsigned long classification);
    Classes(Classes const&) = delete;
    Classes& operator=(Classes const&) = delete;

    // Resizes the counts to the chain and raises them over every turn of the triple.
    virtual void determineTurnOverlaps(TurnOverlaps& overlaps, unsigned long category, unsigned long length,
                                       unsigned long classification, Protein::Chain const& chain) const;
    // Maximal runs with a count of at least minCount and a length of at least minLength, in ascending order.
    virtual void determineSegments(Segments& segments, TurnOverlaps const& overlaps, unsigned long minCount,
                                   unsigned long minLength, Protein::Chain const& chain) const;
    // One core helix per core segment, with the containing hull and the touching extension segments.
    virtual void classify(std::vector<CoreHelix>& coreHelices, Segments const& cores, Segments const& hulls,
                          Segments const& extensions, Protein::Chain const& chain) const;
    virtual ~Classes() = default;
    virtual unsigned long getClassification() const;
    virtual void determineTurnOverlaps(TurnOverlaps& overlaps, Protein::Chain const& chain) const = 0;
    virtual void determineCoreSegments(Segments& segments, TurnOverlaps const& overlaps,
                                       Protein::Chain const& chain) const = 0;
    // Every stretch covered by at least one of the class's turns.
    virtual void determineHullSegments(Segments& segments, TurnOverlaps const& overlaps,
                                       Protein::Chain const& chain) const;
    // Fills the class's entry of the map (kept when present) and appends the class's core helices.
    virtual void classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const& extensions,
                          Protein::Chain const& chain) const;

    // The core segments of a fresh count of the class's turns; how an extension detector gives its segments.
    void determineSegmentsOfOwnTurns(Segments& segments, Protein::Chain const& chain) const;

private:
    unsigned long classification;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
