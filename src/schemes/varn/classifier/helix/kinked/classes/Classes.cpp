/*
 * Turns matching turns of a chain into core helices. Each residue counts the turns of one
 * category, length and class covering it; runs at or above a threshold become segments; each core
 * segment becomes a core helix with its containing hull and an extension range grown over
 * overlapping extension segments.
 */
#include "schemes/varn/classifier/helix/kinked/classes/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

Classes::Classes(unsigned long classification) : classification(classification) {}

void Classes::determineTurnOverlaps(TurnOverlaps& overlaps, unsigned long category, unsigned long length,
                                    unsigned long turnClassification, Protein::Chain const& chain) const {
    // resize keeps existing values and only zero-fills new slots, so counts add to what the vector
    // held.
    overlaps.resize(chain.size(), 0);
    for (auto const& turn : chain.getTurns()) {
        if (turn->getCategory() != category || turn->length() != length ||
            turn->getClassification() != turnClassification) {
            continue;
        }
        // Every residue from the front to the back residue, both included, gets one more count; at
        // throws std::out_of_range for an id not below chain.size().
        unsigned long const last = turn->getBackResidue().getResidueId();
        for (unsigned long id = turn->getFrontResidue().getResidueId(); id <= last; ++id) {
            ++overlaps.at(id);
        }
    }
}

// Example with minCount 2 and minLength 2: counts [0,2,3,1,2,2] give segments {1,2,5} and {4,5,4}.
void Classes::determineSegments(Segments& segments, TurnOverlaps const& overlaps, unsigned long minCount,
                                unsigned long minLength, Protein::Chain const&) const {
    unsigned long const size = overlaps.size();
    unsigned long id = 0;
    while (id < size) {
        if (overlaps[id] < minCount) {
            ++id;
            continue;
        }
        unsigned long const first = id;
        unsigned long sum = 0;
        // id ends on the first residue below minCount, so the outer loop goes on after the run.
        for (; id < size && overlaps[id] >= minCount; ++id) {
            sum += overlaps[id];
        }
        if (id - first >= minLength) {
            segments.push_back({first, id - 1, sum});
        }
    }
}

void Classes::classify(std::vector<CoreHelix>& coreHelices, Segments const& cores, Segments const& hulls,
                       Segments const& extensions, Protein::Chain const&) const {
    coreHelices.reserve(coreHelices.size() + cores.size());
    // Segments come ascending and disjoint, as determineSegments gives them, so neither list is read again from
    // its start: a hull ending before a core cannot contain it or any later core, and an extension segment ending
    // before a core is skipped by the walk of this and every later core.
    std::size_t hull = 0;
    std::size_t extension = 0;
    for (Segment const& core : cores) {
        coreHelices.emplace_back(core.first, core.last, getClassification(), core.turnOverlapCount);
        CoreHelix& coreHelix = coreHelices.back();
        // The first hull not ending before the core's last residue is the only candidate; it is
        // set only if it also starts at or before the core's first.
        while (hull < hulls.size() && hulls[hull].last < core.last) {
            ++hull;
        }
        if (hull < hulls.size() && hulls[hull].first <= core.first) {
            coreHelix.setHull(hulls[hull].first, hulls[hull].last);
        }
        while (extension < extensions.size() && extensions[extension].last < core.first) {
            ++extension;
        }
        ResidueRange range = coreHelix.getExtension();
        // Example: range 10..15 with extensions 8..11 and 14..20 grows to 8..15, then 8..20; the
        // walk stops at the first segment starting after the grown end.
        for (std::size_t k = extension; k < extensions.size() && extensions[k].first <= range.second; ++k) {
            if (extensions[k].last >= range.first) {
                range = {std::min(range.first, extensions[k].first), std::max(range.second, extensions[k].last)};
            }
        }
        coreHelix.setExtension(range.first, range.second);
    }
}

unsigned long Classes::getClassification() const { return classification; }

void Classes::determineHullSegments(Segments& segments, TurnOverlaps const& overlaps,
                                    Protein::Chain const& chain) const {
    // A hull is every run of residues covered by at least one turn, of any length.
    determineSegments(segments, overlaps, 1, 1, chain);
}

void Classes::classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const& extensions,
                       Protein::Chain const& chain) const {
    // operator[] inserts an empty list for a new class, and the counts stay in the map for later
    // steps that take it.
    TurnOverlaps& overlaps = overlapMap[getClassification()];
    determineTurnOverlaps(overlaps, chain);
    Segments cores;
    determineCoreSegments(cores, overlaps, chain);
    Segments hulls;
    determineHullSegments(hulls, overlaps, chain);
    classify(coreHelices, cores, hulls, extensions, chain);
}

void Classes::determineSegmentsOfOwnTurns(Segments& segments, Protein::Chain const& chain) const {
    // Same core step as classify, but on a local count list, so the shared map is left untouched.
    TurnOverlaps overlaps;
    determineTurnOverlaps(overlaps, chain);
    determineCoreSegments(segments, overlaps, chain);
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes
