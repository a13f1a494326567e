#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_RIBBON_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_RIBBON_CLASSES_H

#include "schemes/varn/classifier/helix/blocked/classes/FixedClasses.h"
#include "tools/Fingerprint.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::Ribbon::Classes {

// Polyproline II (10): four-residue open turns of class 9. Its core helices are cut out of compact stretches and
// out of strands, and are never marked blocked.
class PolyprolineTwo : public FixedClasses {
public:
    PolyprolineTwo();

    using FixedClasses::splitAndBlockCoreHelix;
    // Every unblocked stretch of the span is a piece.
    void splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, Kinked::Classes::CoreHelix const& coreHelix,
                                TurnOverlaps const& overlaps, Protein::Chain const& chain) const override;
    // One bit per residue of the span and one past it; sets the middle residues of compact windows, the residues
    // of strands and the residues without a CA.
    virtual void createSplitAndBlockFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                                Kinked::Classes::CoreHelix const& coreHelix,
                                                Protein::Chain const& chain) const;
};

// 2.27 (4): three-residue normal turns of class 1; never split.
class TwoPointTwoSeven : public UnsplitClasses {
public:
    TwoPointTwoSeven();
};

// Ribbon helices are not extended: no turns, no segments.
class Extension : public Kinked::Classes::WithoutTurns<Blocked::Classes::Classes> {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::Ribbon::Classes

#endif
