/*
 * Splits every core helix that the kinked driver finds into pieces wherever the backbone stretches
 * or breaks. This is judged on four-residue windows whose end CAs lie further apart than the
 * threshold, or whose middle residues lack a CA. A piece is kept only when it reaches
 * minCoreLength and shares a residue with the core. A kept piece keeps the class, gets its core,
 * hull and extension clipped to it, and sums the class's turn overlaps over its whole range. The
 * base driver must run first, because the split reads the overlap counts that it leaves in
 * overlapMap.
 */
#include "schemes/varn/classifier/helix/cut/classes/Classes.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

Classes::Classes(unsigned long classification, double caDistanceThreshold, unsigned long minCoreLength)
    : Kinked::Classes::Classes(classification), caDistanceThreshold(caDistanceThreshold),
      minCoreLength(minCoreLength) {}

void Classes::classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const& extensions,
                       Protein::Chain const& chain) const {
    std::vector<CoreHelix> unsplit;
    Kinked::Classes::Classes::classify(unsplit, overlapMap, extensions, chain);
    splitAndBlockCoreHelices(coreHelices, unsplit, overlapMap, chain);
}

unsigned long Classes::getTurnOverlaps(TurnOverlaps const& overlaps, unsigned long first, unsigned long last,
                                       Protein::Chain const&) const {
    unsigned long sum = 0;
    for (unsigned long id = first; id <= last; ++id) {
        sum += overlaps.at(id);
    }
    return sum;
}

void Classes::extendResidueIdRange(ResidueRange& range, unsigned long count, Protein::Chain const& chain) const {
    auto const& residues = chain.getResidues();
    if (residues.empty()) {
        return;
    }
    // The front moves down one residue at a time while the residue before it has a CA, and takes
    // at most range.first steps, so it stops at id 0. For example, [5, 9] with count 1 and a CA at
    // residue 4 becomes [4, 9].
    for (unsigned long step = std::min(count, range.first); step > 0 && hasCA(*residues.at(range.first - 1)); --step) {
        --range.first;
    }
    unsigned long const room = range.second < residues.size() ? residues.size() - 1 - range.second : 0;
    for (unsigned long step = std::min(count, room); step > 0 && hasCA(*residues.at(range.second + 1)); --step) {
        ++range.second;
    }
}

bool Classes::isPieceKept(CoreHelix const& coreHelix, unsigned long first, unsigned long last) const {
    ResidueRange const core = coreHelix.getCore();
    // The first test keeps last + 1 - first from wrapping. For example, with minCoreLength 4 the
    // piece [10, 12] is three residues long and is dropped.
    return first <= last && last + 1 - first >= minCoreLength && core.first <= last && core.second >= first;
}

void Classes::clipToPiece(CoreHelix& piece, CoreHelix const& coreHelix, unsigned long first, unsigned long last) {
    ResidueRange const hull = coreHelix.getHull();
    ResidueRange const extension = coreHelix.getExtension();
    piece.setHull(std::max(hull.first, first), std::min(hull.second, last));
    piece.setExtension(std::max(extension.first, first), std::min(extension.second, last));
}

void Classes::addCoreHelixSegment(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                  unsigned long first, unsigned long last, TurnOverlaps const& overlaps,
                                  Protein::Chain const& chain) const {
    if (!isPieceKept(coreHelix, first, last)) {
        return;
    }
    ResidueRange const core = coreHelix.getCore();
    // The core is clipped to the piece, but the turn overlaps are summed over the whole piece,
    // hull residues included.
    coreHelices.emplace_back(std::max(core.first, first), std::min(core.second, last), coreHelix.getClassification(),
                             getTurnOverlaps(overlaps, first, last, chain));
    clipToPiece(coreHelices.back(), coreHelix, first, last);
}

void Classes::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                     TurnOverlaps const& overlaps, Protein::Chain const& chain) const {
    ResidueRange const span = coreHelix.getSpan();
    ResidueRange test = span;
    extendResidueIdRange(test, 1, chain);
    // A widened span of at most three residues holds no four-residue window, and the core helix
    // then yields no piece at all.
    if (test.second - test.first <= 2) {
        return;
    }
    // A cut at i is the window i - 1 to i + 2, which separates residues i and i + 1. A distance
    // equal to the threshold does not cut, and a window with a missing end CA never cuts.
    auto const stretched = [&](unsigned long i) {
        Window const state = window(i - 1, chain);
        return state == Window::Broken ||
               (state == Window::Measured &&
                caDistance(*chain.getResidues()[i - 1], *chain.getResidues()[i + 2]) > caDistanceThreshold);
    };
    ResidueRange const core = coreHelix.getCore();
    unsigned long pieceFront = span.first;
    unsigned long lastCut = 0;
    // A piece cut at i ends at residue i: pieces cut before the core are dropped.
    for (unsigned long i = walkStart(test.first + 1, std::min(core.first, test.second - 1), stretched);
         i + 2 <= test.second; ++i) {
        if (!stretched(i)) {
            continue;
        }
        // A cut at least three windows after the previous one closes the piece up to i. For
        // example, a lone cut at 10 appends [pieceFront, 10], and the next piece starts at 11.
        if (i - 1 >= lastCut) {
            addCoreHelixSegment(coreHelices, coreHelix, pieceFront, i, overlaps, chain);
            pieceFront = i + 1;
            lastCut = i + 2;
        } else if (lastCut == i) {
            pieceFront += 2;
        } else if (lastCut == i + 1) {
            pieceFront += 1;
        }
        if (pieceFront > core.second) {
            break; // every later piece starts after the core
        }
    }
    addCoreHelixSegment(coreHelices, coreHelix, pieceFront, span.second, overlaps, chain);
}

void Classes::splitAndBlockCoreHelices(std::vector<CoreHelix>& coreHelices,
                                       std::vector<CoreHelix> const& coreHelicesIn, TurnOverlapMap const& overlapMap,
                                       Protein::Chain const& chain) const {
    for (CoreHelix const& coreHelix : coreHelicesIn) {
        splitAndBlockCoreHelix(coreHelices, coreHelix, overlapMap.at(coreHelix.getClassification()), chain);
    }
}

void Classes::markCompactAndStranded(Fingerprint::Fingerprint<bool>& fingerprint, ResidueRange const& span,
                                     Protein::Chain const& chain) const {
    auto const& residues = chain.getResidues();
    unsigned long const front = span.first;
    unsigned long const back = span.second;

    // A residue without a CA breaks the helix.
    for (unsigned long id = front; id <= back; ++id) {
        if (!hasCA(*residues.at(id))) {
            fingerprint.set(id - front);
        }
    }

    ResidueRange widened = span;
    extendResidueIdRange(widened, 1, chain);
    // Each window of four residues, which may reach one residue outside the span, marks its two
    // middle residues when both end CAs lie closer than the threshold. A window exactly at the
    // threshold marks nothing.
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

    // A strand that starts before the span marks from the span's first residue on: its first id minus the span's
    // would wrap.
    unsigned long const end = back + 1 - front;
    for (auto const& strand : chain.getStrands()) {
        unsigned long const first = strand->getFrontResidue().getResidueId();
        unsigned long const last = strand->getBackResidue().getResidueId();
        if (first > back + 1 || last < front) {
            continue;
        }
        // Index end is the bit past the span. So a strand [18, 25] over the span [10, 20] marks k
        // 8 to 11, and a strand that starts at back + 1 marks only that bit.
        for (unsigned long k = std::max(first, front) - front; k <= std::min(last - front, end); ++k) {
            fingerprint.set(k);
        }
    }
}

std::vector<ResidueRange> Classes::unmarkedPieces(Fingerprint::Fingerprint<bool>& fingerprint,
                                                  unsigned long spanFirst) {
    unsigned long const end = fingerprint.size() - 1;
    // The set end bit stops the inner scan, so every run ends inside the fingerprint, and the bit
    // stays set afterwards. For example, eight bits with bits 2 and 3 set give the pieces
    // spanFirst + 0 to + 1 and spanFirst + 4 to + 6.
    fingerprint.set(end);
    std::vector<ResidueRange> pieces;
    unsigned long k = 0;
    while (k < end) {
        if (fingerprint.get(k)) {
            ++k;
            continue;
        }
        unsigned long const first = k;
        while (!fingerprint.get(k)) {
            ++k;
        }
        pieces.emplace_back(spanFirst + first, spanFirst + k - 1);
    }
    return pieces;
}

Classes::Window Classes::window(unsigned long w, Protein::Chain const& chain) {
    auto const& residues = chain.getResidues();
    if (!hasCA(*residues.at(w + 1)) || !hasCA(*residues.at(w + 2))) {
        return Window::Broken;
    }
    return hasCA(*residues.at(w)) && hasCA(*residues.at(w + 3)) ? Window::Measured : Window::Unmeasured;
}

bool Classes::hasCA(Protein::Residue const& residue) {
    return !residue.isMissing() && residue.hasValidBackbone();
}

double Classes::caDistance(Protein::Residue const& a, Protein::Residue const& b) {
    return a.getAtom(Protein::Atom::CA).getPoint().getDistance(b.getAtom(Protein::Atom::CA).getPoint());
}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes
