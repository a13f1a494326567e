#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIBBON_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_RIBBON_CLASSES_H

#include "schemes/varn/classifier/helix/cut/classes/FixedClasses.h"
#include "tools/Fingerprint.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon::Classes {

// 2.27 (4): three-residue normal turns of class 1; never split.
class TwoPointTwoSeven : public UnsplitClasses {
public:
    TwoPointTwoSeven();
};

// Polyproline II (10): four-residue open turns of class 9. Its core helices are cut out of compact stretches and
// out of strands.
class PolyprolineTwo : public FixedClasses {
public:
    PolyprolineTwo();

    // Every unmarked stretch of the span is a piece.
    void splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                TurnOverlaps const& overlaps, Protein::Chain const& chain) const override;
    // One bit per residue of the span and one past it; marks the middle residues of compact windows, the residues
    // of strands and the residues without a CA.
    virtual void createSplitAndBlockFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                                CoreHelix const& coreHelix, Protein::Chain const& chain) const;
};

// Ribbon helices are not extended: no turns, no segments.
class Extension : public Kinked::Classes::WithoutTurns<Cut::Classes::Classes> {
public:
    Extension();
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon::Classes

#endif
