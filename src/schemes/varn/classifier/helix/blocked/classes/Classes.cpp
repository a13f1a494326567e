/*
 * A core-helix detector that cuts each core helix from its base class at stretched or broken
 * four-residue windows. The base driver first finds the whole core helices. Each one is then
 * walked window by window over its span widened by extendResidueIdRange, and a piece ends wherever
 * a window is blocked. Each kept piece records whether its front and back end at a blocked window,
 * and the windows just outside the span decide the flags of the first and last piece. Pieces that
 * are too short or miss the core are dropped.
 */
#include "schemes/varn/classifier/helix/blocked/classes/Classes.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

Classes::Classes(unsigned long classification, double caDistanceThreshold, unsigned long minCoreLength)
    : Cut::Classes::Classes(classification, caDistanceThreshold, minCoreLength) {}

bool Classes::isBlocked(Protein::Residue const& first, Protein::Residue const& second) const {
    // Both CA atoms must be present, so a residue missing its CA never blocks.
    return hasCA(first) && hasCA(second) && caDistance(first, second) > getCaDistanceThreshold();
}

void Classes::addCoreHelixSegment(std::vector<CoreHelix>& coreHelices, Kinked::Classes::CoreHelix const& coreHelix,
                                  unsigned long first, unsigned long last, bool frontBlocked, bool backBlocked,
                                  TurnOverlaps const& overlaps, Protein::Chain const& chain) const {
    if (!isPieceKept(coreHelix, first, last)) {
        return;
    }
    ResidueRange const core = coreHelix.getCore();
    // The piece's core is the core helix's core clipped to the piece: a core of [5, 20] and a
    // piece of [8, 30] give [8, 20].
    coreHelices.emplace_back(std::max(core.first, first), std::min(core.second, last), frontBlocked, backBlocked,
                             coreHelix.getClassification(), getTurnOverlaps(overlaps, first, last, chain));
    clipToPiece(coreHelices.back(), coreHelix, first, last);
}

void Classes::splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, Kinked::Classes::CoreHelix const& coreHelix,
                                     TurnOverlaps const& overlaps, Protein::Chain const& chain) const {
    auto const& residues = chain.getResidues();
    ResidueRange const span = coreHelix.getSpan();
    unsigned long const front = span.first;
    unsigned long const back = span.second;

    // The window whose cut falls just before the span.
    bool frontBlocked = front > 1 && front + 1 < chain.size() && hasCA(*residues[front - 2]) &&
                        hasCA(*residues[front + 1]) && isBlocked(*residues[front - 2], *residues[front + 1]);

    ResidueRange widened = span;
    extendResidueIdRange(widened, 1, chain);
    // A window needs four residues, w to w + 3, so a widened range of three residues or fewer has
    // none and the core helix adds no pieces.
    if (widened.second - widened.first <= 2) {
        return;
    }
    // A window of residues w to w + 3 is blocked when it is Broken, or when it is Measured and its
    // outer CA atoms are further apart than the threshold; any other state does not block.
    auto const blocked = [&](unsigned long w) {
        Window const state = window(w, chain);
        return state == Window::Broken || (state == Window::Measured && isBlocked(*residues[w], *residues[w + 3]));
    };
    ResidueRange const core = coreHelix.getCore();
    unsigned long pieceFront = front;
    unsigned long nextCut = 0; // the smallest window start that may end a piece
    // A piece cut at w ends at residue w + 1: pieces cut before the core are dropped.
    for (unsigned long w = walkStart(widened.first, std::min(std::max(core.first, 1UL) - 1, widened.second - 2),
                                     blocked);
         w + 3 <= widened.second; ++w) {
        if (!blocked(w)) {
            continue;
        }
        // After a cut at w the next cut needs a window start of at least w + 3, so nearby blocked
        // windows only move the next piece's front. Blocked windows at 10 and 11 give one piece
        // ending at 11; then window 11 moves the next front to 13.
        if (nextCut <= w) {
            addCoreHelixSegment(coreHelices, coreHelix, pieceFront, w + 1, frontBlocked, true, overlaps, chain);
            nextCut = w + 3;
            // After the first cut every later piece begins at a blocked window.
            frontBlocked = true;
        }
        // The next piece starts two residues after the window start, past the two residues that
        // end the piece before it.
        pieceFront = w + 2;
        if (pieceFront > core.second) {
            break; // every later piece starts after the core
        }
    }

    // The window whose cut falls just after the span.
    bool const backBlocked = back > 0 && back + 2 < chain.size() && hasCA(*residues[back - 1]) &&
                             hasCA(*residues[back + 2]) && isBlocked(*residues[back - 1], *residues[back + 2]);
    // The last piece runs from the last front to the end of the span, even when no window inside
    // was blocked.
    addCoreHelixSegment(coreHelices, coreHelix, pieceFront, back, frontBlocked, backBlocked, overlaps, chain);
}

void Classes::splitAndBlockCoreHelices(std::vector<CoreHelix>& coreHelices,
                                       std::vector<Kinked::Classes::CoreHelix> const& kinkedCoreHelices,
                                       TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    for (Kinked::Classes::CoreHelix const& coreHelix : kinkedCoreHelices) {
        // at needs an overlap entry for every classification of the core helices.
        splitAndBlockCoreHelix(coreHelices, coreHelix, overlapMap.at(coreHelix.getClassification()), chain);
    }
}

void Classes::classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const& extensions,
                       Protein::Chain const& chain) const {
    std::vector<Kinked::Classes::CoreHelix> unsplit;
    // The base driver fills a separate list with whole core helices, so only the split pieces
    // reach the caller's list.
    Kinked::Classes::Classes::classify(unsplit, overlapMap, extensions, chain);
    splitAndBlockCoreHelices(coreHelices, unsplit, overlapMap, chain);
}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes
