/*
 * Builds the ribbon detectors. Polyproline II marks residues of a core helix's span in a bit
 * fingerprint and keeps each unmarked run as a piece, 2.27 passes cores unsplit, and the extension
 * detector finds neither turns nor segments. The fingerprint marks residues without a CA, the two
 * middle residues of every four-residue window whose end CAs are closer than the threshold, and
 * residues of strands touching the span.
 */
#include "schemes/varn/classifier/helix/blocked/classes/ribbon/Classes.h"

#include <algorithm>

#include "protein/SSE.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::Ribbon::Classes {

using Protein::NORMAL;
using Protein::OPEN;

PolyprolineTwo::PolyprolineTwo() : FixedClasses(10, 7.45, {{OPEN, 4, 9}}, 2, 4) {}

void PolyprolineTwo::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices,
                                            Kinked::Classes::CoreHelix const& coreHelix, TurnOverlaps const& overlaps,
                                            Protein::Chain const& chain) const {
    ResidueRange const span = coreHelix.getSpan();
    unsigned long const n = span.second - span.first;
    // A span of n + 1 residues needs n + 1 bits plus the end mark; for span 10..14, n is 4, bits
    // 0..4 map residues 10..14 and bit 5 is the mark.
    Fingerprint::Fingerprint<bool> fingerprint(n + 2);
    createSplitAndBlockFingerprint(fingerprint, coreHelix, chain);
    // The set end mark makes the inner scan below stop at n + 1 at the latest, so it never reads
    // past the fingerprint.
    fingerprint.set(n + 1); // end mark
    unsigned long k = 0;
    // After a run, k rests on a set bit, which the next pass skips.
    while (k <= n) {
        if (fingerprint.get(k)) {
            ++k;
            continue;
        }
        unsigned long const first = k;
        while (!fingerprint.get(k)) {
            ++k;
        }
        // Relative indices become residue ids; with span 10..14 and only bit 2 set, the pieces are
        // 10..11 and 13..14.
        addCoreHelixSegment(coreHelices, coreHelix, span.first + first, span.first + k - 1, false, false, overlaps,
                            chain);
    }
}

void PolyprolineTwo::createSplitAndBlockFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                                    Kinked::Classes::CoreHelix const& coreHelix,
                                                    Protein::Chain const& chain) const {
    auto const& residues = chain.getResidues();
    ResidueRange const span = coreHelix.getSpan();
    unsigned long const front = span.first;
    unsigned long const back = span.second;

    // A residue without a CA breaks the helix.
    for (unsigned long id = front; id <= back; ++id) {
        if (!hasCA(*residues.at(id))) {
            fingerprint.set(id - front);
        }
    }

    ResidueRange widened = span;
    // Widening lets windows reach one residue past each end of the span, so the span's first and
    // last residues can be marked as window middles.
    extendResidueIdRange(widened, 1, chain);
    // A window w..w+3 needs at least four residues in the widened range.
    if (widened.second - widened.first > 2) {
        for (unsigned long w = widened.first; w + 3 <= widened.second; ++w) {
            Protein::Residue const& a = *residues.at(w);
            Protein::Residue const& b = *residues.at(w + 3);
            if (hasCA(a) && hasCA(b) && caDistance(a, b) < getCaDistanceThreshold()) {
                fingerprint.set(w + 1 - front);
                fingerprint.set(w + 2 - front);
            }
        }
    }

    // A strand that starts before the span blocks from the span's first residue on.
    unsigned long const end = back + 1 - front;
    for (auto const& strand : chain.getStrands()) {
        unsigned long const first = strand->getFrontResidue().getResidueId();
        unsigned long const last = strand->getBackResidue().getResidueId();
        // Strands ending before the span or starting after back + 1 are skipped; past this check
        // last is at least front, so last - front cannot wrap.
        if (first > back + 1 || last < front) {
            continue;
        }
        // Index end is the end mark, so a strand reaching past the span only sets that bit again.
        for (unsigned long k = std::max(first, front) - front; k <= std::min(last - front, end); ++k) {
            fingerprint.set(k);
        }
    }
}

// 2.27 cores are passed through whole by UnsplitClasses.
TwoPointTwoSeven::TwoPointTwoSeven() : UnsplitClasses(4, 7.0, {{NORMAL, 3, 1}}, 2, 2) {}

Extension::Extension() : Blocked::Classes::Classes(0, 7.0, 3) {}

void Extension::determineTurnOverlaps(TurnOverlaps&, Protein::Chain const&) const {}

void Extension::determineCoreSegments(Segments&, TurnOverlaps const&, Protein::Chain const&) const {}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes::Ribbon::Classes
