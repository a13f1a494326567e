/*
 * Configures the ribbon detectors; polyproline II replaces each core helix by the stretches of its
 * span left unmarked in a per-residue fingerprint.
 */
#include "schemes/varn/classifier/helix/cut/classes/ribbon/Classes.h"

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon::Classes {

using Protein::NORMAL;
using Protein::OPEN;

TwoPointTwoSeven::TwoPointTwoSeven() : UnsplitClasses(4, 7.0, {{NORMAL, 3, 1}}, 2, 2) {}

// CA threshold 7.45, overlap count 2, cores of at least four residues.
PolyprolineTwo::PolyprolineTwo() : FixedClasses(10, 7.45, {{OPEN, 4, 9}}, 2, 4) {}

void PolyprolineTwo::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                            TurnOverlaps const& overlaps, Protein::Chain const& chain) const {
    ResidueRange const span = coreHelix.getSpan();
    // Span 10..14 gives six bits: five for its residues and one past the end.
    Fingerprint::Fingerprint<bool> fingerprint(span.second - span.first + 2);
    createSplitAndBlockFingerprint(fingerprint, coreHelix, chain);
    // Pieces come back as residue ids, with span.first as the id of bit 0.
    for (ResidueRange const& piece : unmarkedPieces(fingerprint, span.first)) {
        // Each piece becomes its own core helix, built with the same overlaps and chain.
        addCoreHelixSegment(coreHelices, coreHelix, piece.first, piece.second, overlaps, chain);
    }
}

void PolyprolineTwo::createSplitAndBlockFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                                    CoreHelix const& coreHelix, Protein::Chain const& chain) const {
    markCompactAndStranded(fingerprint, coreHelix.getSpan(), chain);
}

Extension::Extension() : WithoutTurns(0, 7.0, minCorePieceLength) {}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes::Ribbon::Classes
