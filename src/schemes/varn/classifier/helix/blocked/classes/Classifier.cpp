/*
 * Turns one chain into classified helices from the core helices of every detector. It finds the
 * extension segments, gathers and sorts the core helices of all detectors, and drops each core
 * helix whose class is not among the most frequent turn-overlap classes over its span. It then
 * merges neighbouring core helices in one walk over that sorted list. Where a blocked end meets an
 * overlap, it trims the extension or starts a new helix; a core helix blocked at both ends inside
 * another becomes a helix of its own. At the end each helix gets one copy for every class in its
 * purity map.
 */
#include "schemes/varn/classifier/helix/blocked/classes/Classifier.h"

#include <algorithm>

#include "schemes/varn/classifier/helix/kinked/classes/Maxima.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

Classifier::Classifier(unsigned long kinkDepth) : Cut::Classes::Classifier(kinkDepth) {}

void Classifier::classify(std::vector<Cut::Classes::Helix>& helices, Protein::Chain const& chain) const {
    Cut::Classes::Classes::Segments extensions;
    // The steps must run in this order, since each one uses the extensions, core helices or
    // overlap map left by the one before.
    determineExtensionSegments(extensions, chain);
    std::vector<CoreHelix> coreHelices;
    TurnOverlapMap overlapMap;
    determineCoreHelices(coreHelices, overlapMap, extensions, chain);
    deleteImpureCoreHelices(coreHelices, overlapMap, chain);
    mergeCoreHelices(helices, coreHelices, overlapMap, chain);
}

void Classifier::determineKinksInCore(Cut::Classes::Helix& helix, CoreHelix const& coreHelix,
                                      TurnOverlapMap const& overlapMap, Protein::Chain const& chain,
                                      unsigned long offset) const {
    unsigned long const length = coreHelix.length();
    // offset counts the residues of this core already covered by the previous one; with fewer than
    // two left there is nothing to search, as with length 10 and offset 9.
    if (offset + 1 >= length) {
        return;
    }
    unsigned long const classification = coreHelix.getClassification();
    // The search starts after the covered residues, and the kink class is the core's class paired
    // with itself.
    determineKinksByDifferenceToMax(helix, overlapMap, coreHelix.getCore().first + offset, length - offset,
                                    getKinkClassification(classification, classification), chain);
}

void Classifier::determineCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                      Cut::Classes::Classes::Segments const& extensions,
                                      Protein::Chain const& chain) const {
    for (auto const& detector : getCoreClasses()) {
        // Only addCoreClass of this layer fills the list.
        static_cast<Classes const&>(*detector).classify(coreHelices, overlapMap, extensions, chain);
    }
    // The merge walk in mergeCoreHelices relies on this order by core.
    Kinked::Classes::sortByCore(coreHelices);
}

void Classifier::deleteImpureCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                         Protein::Chain const& chain) const {
    auto const impure = [&](CoreHelix const& coreHelix) {
        ResidueRange const span = coreHelix.getSpan();
        ClassCounts counts;
        determineTurnOverlapCountPerClass(counts, overlapMap, span.first, span.second, chain);
        std::set<unsigned long> best;
        determineMaximaOnValues(best, counts);
        // A core helix stays when its class ties for the most overlaps over its span, so ties keep
        // every tied class.
        return best.count(coreHelix.getClassification()) == 0;
    };
    // Erase-remove keeps the survivors in their sorted order.
    coreHelices.erase(std::remove_if(coreHelices.begin(), coreHelices.end(), impure), coreHelices.end());
}

CoreHelix Classifier::mergeCoreHelices(CoreHelix const& first, CoreHelix const& second, Protein::Chain const&) const {
    ResidueRange const a = first.getCore();
    ResidueRange const b = second.getCore();
    // The front comes from the core that starts first and the back from the one that ends last,
    // with ties going to first.
    CoreHelix const& front = b.first < a.first ? second : first;
    CoreHelix const& back = a.second < b.second ? second : first;
    // The merged helix takes the back helix's class and the sum of both overlap counts.
    CoreHelix merged(front.getCore().first, back.getCore().second, front.isFrontBlocked(), back.isBackBlocked(),
                     back.getClassification(), first.getTurnOverlapCount() + second.getTurnOverlapCount());
    ResidueRange const hullA = first.getHull();
    ResidueRange const hullB = second.getHull();
    // Hull and extension each become the smallest range that covers both.
    merged.setHull(std::min(hullA.first, hullB.first), std::max(hullA.second, hullB.second));
    ResidueRange const extensionA = first.getExtension();
    ResidueRange const extensionB = second.getExtension();
    merged.setExtension(std::min(extensionA.first, extensionB.first), std::max(extensionA.second, extensionB.second));
    return merged;
}

void Classifier::determineMaximaOnValues(std::set<unsigned long>& codes, ClassCounts const& counts) const {
    // The identity projection compares the counts themselves.
    Kinked::Classes::collectMaxima(codes, counts, [](unsigned long value) { return value; });
}

void Classifier::determineHelixClassifications(std::map<unsigned long, double>& classifications,
                                               CoveredResidueIds const& covered, TurnOverlapMap const& overlapMap,
                                               Cut::Classes::Helix const& helix, Protein::Chain const& chain) const {
    determineClassPurities(classifications, covered, overlapMap, helix, chain);
}

void Classifier::removeCoveredResidueIds(CoveredResidueIds& covered, unsigned long lastId,
                                         Protein::Chain const&) const {
    for (auto entry = covered.begin(); entry != covered.end();) {
        // Drops every id above lastId from each class's ordered set: with lastId 20, {15, 18, 22}
        // becomes {15, 18}.
        entry->second.erase(entry->second.upper_bound(lastId), entry->second.end());
        // A class whose set ends up empty is removed, so it cannot appear in the purities.
        entry = entry->second.empty() ? covered.erase(entry) : std::next(entry);
    }
}

void Classifier::mergeCoreHelices(std::vector<Cut::Classes::Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    std::size_t const n = coreHelices.size();
    helices.reserve(helices.size() + n);
    CoveredResidueIds covered;
    // Goes false after a trim, so the next helix starts at its hull or core, not at the extension
    // the previous helix overlapped.
    bool startAtExtension = true;
    std::size_t i = 0;
    while (i < n) {
        CoreHelix current = coreHelices[i];
        // Class 0 and purity 0.0 are placeholders, replaced by the loop near the end of this
        // iteration.
        helices.emplace_back(helixFront(current, startAtExtension), current.getExtension().second, 0, 0.0);
        std::size_t const h = helices.size() - 1;
        covered.clear();
        addCoreHelixToCoveredResidueIds(covered, current, chain);
        determineKinksInCore(helices[h], current, overlapMap, chain, 0);
        startAtExtension = true;
        std::size_t j = i + 1;
        for (; j < n; ++j) {
            CoreHelix const& next = coreHelices[j];
            bool trim = false;
            // Hulls that do not meet: when next's extension starts past current's extension end
            // there is no contact and the helix ends; otherwise the extensions touch and current
            // is trimmed.
            if (current.getHull().second < next.getHull().first) {
                if (next.getExtension().first > current.getExtension().second) {
                    break;
                }
                trim = true;
            } else {
                // within: next's extension ends no later than current's. both: next is blocked at
                // both ends. same: the two extensions are equal.
                bool const within = next.getExtension().second <= current.getExtension().second;
                bool const both = next.isFrontBlocked() && next.isBackBlocked();
                bool const same = next.getExtension() == current.getExtension();
                if (within && both && !same) {
                    // Blocked at both ends inside the current helix: a helix of its own.
                    ResidueRange const hull = next.getHull();
                    ResidueRange const extension = next.getExtension();
                    helices.emplace_back(std::min(extension.first, hull.first),
                                         std::max(extension.second, hull.second), next.getClassification(), 0.0);
                    Cut::Classes::Helix& separate = helices.back();
                    determineKinksInCore(separate, next, overlapMap, chain, 0);
                    ClassCounts counts;
                    determineTurnOverlapCountPerClass(counts, overlapMap, separate.getFrontResidueId(),
                                                      separate.getBackResidueId(), chain);
                    // The separate helix's purity is counted over its own range, and current stays
                    // unmerged.
                    separate.setPurity(determineHelixClassificationPurity(next.getClassification(), counts, chain));
                    addCoreHelixToCoveredResidueIds(covered, next, chain);
                    continue;
                }
                // When next reaches past current and either facing end is blocked, current is
                // trimmed rather than merged.
                trim = !within && (current.isBackBlocked() || next.isFrontBlocked());
            }
            if (trim) {
                // Cuts current's extension back to its hull or core end and forgets covered ids
                // beyond it.
                removeCoveredResidueIds(covered, trimExtension(current), chain);
                startAtExtension = false;
                break;
            }
            mergeIntoHelix(helices[h], current, next, overlapMap, chain);
            addCoreHelixToCoveredResidueIds(covered, next, chain);
        }
        // The back is taken from current after all merges and trims, because each merge can move
        // the extension end.
        helices[h].setBackResidueId(current.getExtension().second);

        std::map<unsigned long, double> classifications;
        determineHelixClassifications(classifications, covered, overlapMap, helices[h], chain);
        // Copies are inserted before h so the helix's copies stay together, one for each class;
        // std::map gives them in ascending class order.
        if (classifications.size() > 1) {
            Cut::Classes::Helix const copy = helices[h];
            helices.insert(helices.begin() + static_cast<std::ptrdiff_t>(h), classifications.size() - 1, copy);
        }
        std::size_t k = h;
        for (auto const& [classification, purity] : classifications) {
            helices[k].setClassification(classification);
            helices[k].setPurity(purity);
            ++k;
        }
        // The next round starts at the first core helix not merged; those made separate were
        // passed by j and are not visited again.
        i = j;
    }
}

void Classifier::addCoreClass(std::unique_ptr<Classes> detector) {
    Cut::Classes::Classifier::addCoreClass(std::move(detector));
}

unsigned long Classifier::helixFront(CoreHelix const& coreHelix, bool startAtExtension) {
    // The hull and core fronts are compared because either may start first.
    return startAtExtension ? coreHelix.getExtension().first
                            : std::min(coreHelix.getHull().first, coreHelix.getCore().first);
}

void Classifier::mergeIntoHelix(Cut::Classes::Helix& helix, CoreHelix& current, CoreHelix const& next,
                                TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    unsigned long const currentLast = current.getCore().second;
    unsigned long const nextFirst = next.getCore().first;
    // Only when the two cores leave a gap is the hull between them searched for kinks.
    if (currentLast < nextFirst) {
        determineKinksInHull(helix, current, next, overlapMap, chain);
    }
    // The offset skips the overlap: a current core ending at 20 and a next starting at 15 give 20
    // + 1 - 15 = 6, so the search starts at 21.
    determineKinksInCore(helix, next, overlapMap, chain, currentLast >= nextFirst ? currentLast + 1 - nextFirst : 0);
    current = mergeCoreHelices(current, next, chain);
}

unsigned long Classifier::trimExtension(CoreHelix& current) {
    // The extension is cut back to whichever of hull end and core end lies further, and that end
    // is returned for trimming the covered ids.
    unsigned long const last = std::max(current.getHull().second, current.getCore().second);
    current.setExtension(current.getExtension().first, last);
    return last;
}

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes
