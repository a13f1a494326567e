/*
 * Turns a chain into helices of this classifier's classes in three stages. First come the
 * extension detector's segments. Then each core detector adds its core helices, all sharing one
 * overlap map, and the list is sorted by core. Last, the merge walks the sorted core helices and
 * groups those that overlap each group's first one. It cuts a group at residues set in the
 * subclass's blocking fingerprint, adds kinks across gaps between cores, and picks each helix's
 * class by summed core length, then by turn overlap count.
 */
#include "schemes/varn/classifier/helix/kinked/classes/Classifier.h"

#include <algorithm>

#include "schemes/varn/classifier/helix/kinked/classes/Maxima.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

void Classifier::determineExtensionSegments(Classes::Segments& segments, Protein::Chain const& chain) const {
    extensionClass->determineSegmentsOfOwnTurns(segments, chain);
}

void Classifier::determineCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                      Classes::Segments const& extensions, Protein::Chain const& chain) const {
    for (auto const& detector : coreClasses) {
        detector->classify(coreHelices, overlapMap, extensions, chain);
    }
    // The merge expects ascending cores; core helices with equal cores stay in the order of
    // coreClasses.
    sortByCore(coreHelices);
}

void Classifier::determineMaxima(std::vector<unsigned long>& keys,
                                 std::map<unsigned long, unsigned long> const& values) const {
    collectMaxima(keys, values, [](unsigned long value) { return value; });
}

void Classifier::determineKinks(Helix& helix, std::vector<unsigned long> const& values, unsigned long offset,
                                unsigned long start, unsigned long count, unsigned long kinkClassification,
                                Protein::Chain const&) const {
    // Scans positions start to start+count-1 of values. A value of 2 or more needs no kink. A 0 or
    // 1 opens a run that takes in every following 1, and the kink is put on the residue pair
    // around the run's middle, shifted by offset. Example with offset 0: values 2,1,1,1,2 at
    // positions 10 to 14 give a = 11, n = 13, middle 12, kink (11, 12).
    unsigned long const end = start + count;
    unsigned long n = start;
    while (n < end) {
        if (values.at(n) >= 2) {
            ++n;
            continue;
        }
        unsigned long const a = n;
        while (n + 1 < end && values.at(n + 1) == 1) {
            ++n;
        }
        unsigned long const middle = offset + (a + n) / 2;
        helix.addKink(middle - 1, middle, kinkClassification);
        // Steps past the run's last position, so a 0 right after a run of 1s opens a new run.
        ++n;
    }
}

void Classifier::determineKinksBetween(Helix& helix, CoreHelix const& first, CoreHelix const& next,
                                       TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    // The gap runs from the residue after the first core up to the one before the next core. The
    // caller only comes here when the cores don't overlap, so from <= to. Example: cores ending at
    // 20 and starting at 24 give from 21, to 24, three residues.
    unsigned long const from = first.getCore().second + 1;
    unsigned long const to = next.getCore().first; // exclusive
    unsigned long const kinkClassification =
        getKinkClassification(first.getClassification(), next.getClassification());
    // One class: its counts are indexed by residue id, so start is from and offset is 0.
    if (first.getClassification() == next.getClassification()) {
        determineKinks(helix, overlapMap.at(first.getClassification()), 0, from, to - from, kinkClassification,
                       chain);
        return;
    }
    TurnOverlaps const& before = overlapMap.at(first.getClassification());
    TurnOverlaps const& after = overlapMap.at(next.getClassification());
    // Two classes: both counts are added per residue into a vector indexed from 0, and offset from
    // maps each position back to its residue id.
    std::vector<unsigned long> sums;
    sums.reserve(to - from);
    for (unsigned long id = from; id < to; ++id) {
        sums.push_back(before.at(id) + after.at(id));
    }
    determineKinks(helix, sums, from, 0, sums.size(), kinkClassification, chain);
}

void Classifier::mergeCoreHelices(std::vector<Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Fingerprint::Fingerprint<bool> const& fingerprint,
                                  Protein::Chain const& chain) const {
    helices.reserve(helices.size() + coreHelices.size());
    std::size_t const n = coreHelices.size();
    std::size_t i = 0;
    // Set when the group just ended has already appended the next group's helix at index next, so
    // that group makes no helix of its own.
    bool pending = false;
    std::size_t group = 0; // position of the group's helix
    std::map<unsigned long, unsigned long> lengths;
    std::map<unsigned long, unsigned long> counts;
    while (i < n) {
        CoreHelix const& first = coreHelices[i];
        if (!pending) {
            // A new group's helix starts as its first core helix's extension, with class 0 until
            // the vote below.
            helices.emplace_back(first.getExtension().first, first.getExtension().second, 0);
            group = helices.size() - 1;
        }
        pending = false;
        std::size_t next = 0;
        // Per class, the summed core length and turn overlap count of the group's core helices.
        lengths.clear();
        counts.clear();
        lengths[first.getClassification()] = first.length();
        counts[first.getClassification()] = first.getTurnOverlapCount();
        std::size_t j = i + 1;
        for (; j < n; ++j) {
            CoreHelix const& core = coreHelices[j];
            // Each later core helix is compared with the group's first core helix, not with the
            // one before it.
            bool const coresOverlap = first.getCore().second >= core.getCore().first;
            bool const hullsOverlap = first.getHull().second >= core.getHull().first;
            bool const extensionsOverlap = first.getExtension().second >= core.getExtension().first;
            // Cores apart but hulls and extensions overlapping: merged with kinks between the
            // cores, unless a residue in the gap is set in the fingerprint. In that case the
            // group's helix ends before the first set residue. A new helix then starts after the
            // last set residue and runs to this core helix's extension end, and it becomes the
            // next group's helix.
            if (!coresOverlap && hullsOverlap && extensionsOverlap) {
                unsigned long blocked = first.getCore().second + 1;
                while (blocked < core.getCore().first && !fingerprint.get(blocked)) {
                    ++blocked;
                }
                if (blocked < core.getCore().first) {
                    unsigned long lastBlocked = core.getCore().first - 1;
                    // Stops, since the forward scan already found a set residue in the gap.
                    while (!fingerprint.get(lastBlocked)) {
                        --lastBlocked;
                    }
                    helices[group].setBackResidueId(blocked - 1);
                    helices.emplace_back(lastBlocked + 1, core.getExtension().second, 0);
                    pending = true;
                    next = helices.size() - 1;
                    break;
                }
                determineKinksBetween(helices[group], first, core, overlapMap, chain);
            } else if (!coresOverlap && !hullsOverlap && extensionsOverlap) {
                helices[group].setBackResidueId(coreHelices[j - 1].getCore().second);
                helices.emplace_back(core.getCore().first, core.getExtension().second, 0);
                pending = true;
                next = helices.size() - 1;
                break;
            } else if (!coresOverlap) {
                break;
            }
            // Reached for an overlapping core or a merged gap: the helix now ends at this core
            // helix's extension end, and its length and count join the vote.
            helices[group].setBackResidueId(core.getExtension().second);
            lengths[core.getClassification()] += core.length();
            counts[core.getClassification()] += core.getTurnOverlapCount();
        }

        std::vector<unsigned long> classes;
        // The largest summed core length wins. A tie falls back to the largest summed count, and a
        // tie there too gives one copy of the helix, kinks included, per tied class. Example:
        // lengths {1: 10, 5: 10} tie, and counts {1: 30, 5: 25} give class 1.
        if (lengths.size() == 1) {
            classes.push_back(lengths.begin()->first);
        } else {
            determineMaxima(classes, lengths);
            if (classes.size() != 1) {
                classes.clear();
                determineMaxima(classes, counts);
            }
        }
        helices[group].setClassification(classes.front());
        for (std::size_t k = 1; k < classes.size(); ++k) {
            helices.push_back(helices[group]);
            helices.back().setClassification(classes[k]);
        }
        // The next group starts at the core helix that ended this one; group only takes next's
        // value to use when pending is set.
        i = j;
        group = next;
    }
}

// Extension segments must exist before the core detectors run, since each detector's classify
// takes them. The fingerprint is sized to the chain so that every residue id in a gap can be
// tested.
void Classifier::classify(std::vector<Helix>& helices, Protein::Chain const& chain) const {
    Classes::Segments extensions;
    determineExtensionSegments(extensions, chain);
    std::vector<CoreHelix> coreHelices;
    TurnOverlapMap overlapMap;
    determineCoreHelices(coreHelices, overlapMap, extensions, chain);
    Fingerprint::Fingerprint<bool> fingerprint(chain.size());
    createMergeBlockingFingerprint(fingerprint, chain);
    mergeCoreHelices(helices, coreHelices, overlapMap, fingerprint, chain);
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes
