/*
 * Turns one chain into classified helices. The extension class gives segments, every core class
 * appends its core helices and fills the per-class turn-overlap counts, and the sorted cores are
 * then merged. Merging walks the cores once and joins each core whose hull starts within the
 * group's furthest hull end. It places kinks at dips of the summed overlap counts inside cores and
 * in the gaps between them. It then picks the class covering most residues, breaking ties by
 * overlap counts over the helix. Each chosen class yields its own copy of the helix with its
 * purity.
 */
#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"

#include <algorithm>

#include "schemes/varn/classifier/helix/kinked/classes/Maxima.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

using Kinked::Classes::collectMaxima;
using Kinked::Classes::sortByCore;

Classifier::Classifier(unsigned long kinkDepth) : kinkDepth(kinkDepth) {}

unsigned long Classifier::getKinkClassification(unsigned long classBefore, unsigned long classAfter) const {
    // For example, alpha 1 running into 3-10 5 gives 15, and a kink inside a core of class 1 gives
    // 11.
    return 10 * classBefore + classAfter;
}

namespace {

// The summed counts of every class at each id from start on.
std::vector<unsigned long> sumOverClasses(TurnOverlapMap const& overlapMap, unsigned long start,
                                          unsigned long count) {
    std::vector<unsigned long> sums(count, 0);
    for (auto const& entry : overlapMap) {
        for (unsigned long k = 0; k < count; ++k) {
            sums[k] += entry.second.at(start + k);
        }
    }
    return sums;
}

} // namespace

void Classifier::determineKinksByDifferenceToMax(Helix& helix, TurnOverlapMap const& overlapMap, unsigned long start,
                                                 unsigned long count, unsigned long kinkClassification,
                                                 Protein::Chain const&) const {
    if (overlapMap.empty() || count < 2) {
        return;
    }
    std::vector<unsigned long> const sums = sumOverClasses(overlapMap, start, count);
    // The peak is capped at 5, and the threshold is the peak less kinkDepth, floored at 0 without
    // wrapping. For example, a peak of 5 and a kinkDepth of 2 give a threshold of 3.
    unsigned long const top = std::min(*std::max_element(sums.begin(), sums.end()), 5UL);
    unsigned long const threshold = std::max(top, kinkDepth) - kinkDepth;
    bool descended = false;
    unsigned long plateau = 0;
    for (unsigned long k = 1; k < count; ++k) {
        // Plateau holds the index of the last drop, which is the start of the valley floor. A rise
        // after a drop whose floor is at most the threshold puts a kink in the middle of the
        // floor, from plateau to k - 1. For example, with threshold 3, sums 5, 5, 2, 2, 5 give a
        // kink at start + 3 alone, and sums 5, 2, 5 give one from start + 1 to start + 2.
        if (sums[k] < sums[k - 1]) {
            plateau = k;
            descended = true;
        } else if (sums[k] > sums[k - 1]) {
            if (descended && sums[k - 1] <= threshold) {
                unsigned long const first = start + (plateau + k) / 2;
                helix.addKink(first, first + (k - plateau) % 2, kinkClassification);
            }
            descended = false;
        }
    }
}

void Classifier::determineKinksBySimpleMinimum(Helix& helix, TurnOverlapMap const& overlapMap, unsigned long start,
                                               unsigned long count, unsigned long kinkClassification,
                                               Protein::Chain const&) const {
    std::vector<unsigned long> const sums = sumOverClasses(overlapMap, start, count);
    // Previous starts at 0, so the first value never counts as a drop. There is no depth threshold
    // here. For example, from id 10, sums 4, 2, 4 give the kink (11, 11), and sums 4, 2, 2, 4 give
    // (11, 12).
    unsigned long previous = 0;
    unsigned long minimum = 0;
    bool descended = false;
    for (unsigned long k = 0; k < count; ++k) {
        unsigned long const n = start + k;
        if (sums[k] < previous) {
            minimum = n;
            descended = true;
        } else if (sums[k] > previous && descended) {
            helix.addKink((minimum + n - 1) / 2, (minimum + n) / 2, kinkClassification);
            descended = false;
        }
        previous = sums[k];
    }
}

void Classifier::determineKinksInCore(Helix& helix, CoreHelix const& coreHelix, TurnOverlapMap const& overlapMap,
                                      Protein::Chain const& chain) const {
    // A core of one residue or none has no dip to find. The scan covers coreHelix.length() ids,
    // starting at the core's first id.
    if (coreHelix.length() <= 1) {
        return;
    }
    unsigned long const classification = coreHelix.getClassification();
    determineKinksByDifferenceToMax(helix, overlapMap, coreHelix.getCore().first, coreHelix.length(),
                                    getKinkClassification(classification, classification), chain);
}

void Classifier::determineKinksInHull(Helix& helix, CoreHelix const& coreBefore, CoreHelix const& coreAfter,
                                      TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    unsigned long const before = coreBefore.getCore().second;
    unsigned long const after = coreAfter.getCore().first;
    unsigned long const kinkClassification =
        getKinkClassification(coreBefore.getClassification(), coreAfter.getClassification());
    // Cores that touch get a kink exactly between them; otherwise the gap from before + 1 to after
    // - 1 is scanned. For example, cores ending at 20 and starting at 24 give ids 21 to 23. A
    // one-residue gap finds no kink, since fewer than two ids are scanned.
    if (after == before + 1) {
        helix.addKink(before, after, kinkClassification);
        return;
    }
    determineKinksByDifferenceToMax(helix, overlapMap, before + 1, after - 1 - before, kinkClassification, chain);
}

void Classifier::determineExtensionSegments(Classes::Segments& segments, Protein::Chain const& chain) const {
    extensionClass->determineSegmentsOfOwnTurns(segments, chain);
}

void Classifier::determineCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                      Classes::Segments const& extensions, Protein::Chain const& chain) const {
    for (auto const& detector : coreClasses) {
        detector->classify(coreHelices, overlapMap, extensions, chain);
    }
    sortByCore(coreHelices);
}

void Classifier::determineMaximaOnValues(std::vector<unsigned long>& keys, ClassCounts const& values) const {
    collectMaxima(keys, values, [](unsigned long value) { return value; });
}

void Classifier::determineMaximaOnSizes(std::vector<unsigned long>& keys, CoveredResidueIds const& covered) const {
    collectMaxima(keys, covered, [](std::set<unsigned long> const& ids) { return ids.size(); });
}

void Classifier::addCoreHelixToCoveredResidueIds(CoveredResidueIds& covered, CoreHelix const& coreHelix,
                                                 Protein::Chain const&) const {
    std::set<unsigned long>& ids = covered[coreHelix.getClassification()];
    ResidueRange const core = coreHelix.getCore();
    for (unsigned long id = core.first; id <= core.second; ++id) {
        // A set per class collapses residues shared by cores of one class, so its size counts
        // distinct residues. The end hint suits the ascending ids.
        ids.insert(ids.end(), id);
    }
}

double Classifier::determineHelixClassificationPurity(unsigned long classification, ClassCounts const& counts,
                                                      Protein::Chain const&) const {
    unsigned long const count = counts.at(classification);
    unsigned long sum = 0;
    for (auto const& entry : counts) {
        sum += entry.second;
    }
    return static_cast<double>(count) / static_cast<double>(sum);
}

void Classifier::determineTurnOverlapCountPerClass(ClassCounts& counts, TurnOverlapMap const& overlapMap,
                                                   unsigned long first, unsigned long last,
                                                   Protein::Chain const&) const {
    if (first > last) {
        return;
    }
    for (auto const& [classification, overlaps] : overlapMap) {
        unsigned long sum = 0;
        for (unsigned long id = first; id <= last; ++id) {
            sum += overlaps.at(id);
        }
        if (sum > 0) {
            counts[classification] = sum;
        }
    }
}

void Classifier::determineClassPurities(std::map<unsigned long, double>& classifications,
                                        CoveredResidueIds const& covered, TurnOverlapMap const& overlapMap,
                                        Helix const& helix, Protein::Chain const& chain) const {
    // A single covered class needs no counting and gets purity 1.
    if (covered.size() == 1) {
        classifications[covered.begin()->first] = 1.0;
        return;
    }
    ClassCounts counts;
    determineTurnOverlapCountPerClass(counts, overlapMap, helix.getFrontResidueId(), helix.getBackResidueId(), chain);
    std::vector<unsigned long> best;
    determineMaximaOnSizes(best, covered);
    // Only a tie on covered residues falls back to overlap counts over the whole helix, so the
    // winners may then include a class that was not tied.
    if (best.size() != 1) {
        best.clear();
        determineMaximaOnValues(best, counts);
    }
    for (unsigned long classification : best) {
        classifications[classification] = determineHelixClassificationPurity(classification, counts, chain);
    }
}

void Classifier::mergeCoreHelices(std::vector<Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    std::size_t const n = coreHelices.size();
    helices.reserve(helices.size() + n);
    bool startAtExtension = true;
    CoveredResidueIds covered;
    std::size_t i = 0;
    while (i < n) {
        CoreHelix const& first = coreHelices[i];
        // The front comes from the first core's extension, or from its hull when the previous
        // group was cut short at its last core. Classification 0 and purity 0.0 stand until a
        // class is chosen.
        helices.emplace_back(startAtExtension ? first.getExtension().first : first.getHull().first,
                             first.getExtension().second, 0, 0.0);
        std::size_t const h = helices.size() - 1;
        covered.clear();
        addCoreHelixToCoveredResidueIds(covered, first, chain);
        determineKinksInCore(helices[h], first, overlapMap, chain);
        unsigned long hullMax = 0;
        unsigned long extensionMax = 0;
        std::size_t j = i;
        startAtExtension = true;
        for (; j + 1 < n; ++j) {
            CoreHelix const& a = coreHelices[j];
            CoreHelix const& b = coreHelices[j + 1];
            hullMax = std::max(hullMax, a.getHull().second);
            extensionMax = std::max(extensionMax, a.getExtension().second);
            // A core whose hull starts past every hull end so far opens a new group. If its
            // extension still reaches into the group's extensions, the current helix ends at its
            // last core's core end, and the next helix starts at its hull. For example, take hulls
            // [5, 15], [12, 25] and [30, 40], with extensions ending at 17 and 27 and a third
            // extension from 26: the second core joins, and the third starts a new helix at 30.
            if (b.getHull().first > hullMax) {
                if (b.getExtension().first <= extensionMax) {
                    helices[h].setBackResidueId(a.getCore().second);
                    startAtExtension = false;
                }
                break;
            }
            if (a.getCore().second < b.getCore().first) {
                determineKinksInHull(helices[h], a, b, overlapMap, chain);
                determineKinksInCore(helices[h], b, overlapMap, chain);
            }
            helices[h].setBackResidueId(std::max(b.getExtension().second, helices[h].getBackResidueId()));
            addCoreHelixToCoveredResidueIds(covered, b, chain);
        }

        std::map<unsigned long, double> classifications;
        determineClassPurities(classifications, covered, overlapMap, helices[h], chain);
        bool copy = false;
        // The first chosen class rewrites the helix just added, and each further class appends a
        // copy of it with its own class and purity. With no class chosen, the helix keeps class 0.
        for (auto const& [classification, purity] : classifications) {
            if (copy) {
                helices.push_back(helices[h]);
            }
            helices.back().setClassification(classification);
            helices.back().setPurity(purity);
            copy = true;
        }
        i = j + 1;
    }
}

void Classifier::classify(std::vector<Helix>& helices, Protein::Chain const& chain) const {
    Classes::Segments extensions;
    determineExtensionSegments(extensions, chain);
    std::vector<CoreHelix> coreHelices;
    TurnOverlapMap overlapMap;
    determineCoreHelices(coreHelices, overlapMap, extensions, chain);
    mergeCoreHelices(helices, coreHelices, overlapMap, chain);
}

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes
