/*
 * Builds the helices of one handedness classifier. Extension segments and core helices come from
 * the blocked base, and the turns of the secondary classes are then added to the overlap map.
 * Cores whose hulls overlap are merged into one helix. Each helix may be split at its kinks, and
 * every piece gets a purity for each class counted over it plus a leading class. Pieces with no
 * core class are removed. Secondary detectors are owned here and only add counts; they never
 * produce cores.
 */
#include "schemes/varn/classifier/helix/mixed/classes/Classifier.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes {

Classifier::Classifier(bool splitKinkedHelices, unsigned long kinkDepth)
    : Blocked::Classes::Classifier(kinkDepth), splitKinkedHelices(splitKinkedHelices) {}

void Classifier::fillUpTurnOverlaps(TurnOverlapMap& overlapMap, Protein::Chain const& chain) const {
    for (auto const& detector : secondaryClasses) {
        // operator[] creates a map entry for every secondary class code, even when the detector
        // finds no turns.
        detector->determineTurnOverlaps(overlapMap[detector->getClassification()], chain);
    }
}

std::optional<unsigned long> Classifier::determineHelixClassification(
    std::vector<Helix::Classification> const& classifications) const {
    auto const isSecondary = [this](Helix::Classification const& entry) {
        // An entry counts as secondary when its code equals the classification of any secondary
        // detector.
        return std::any_of(secondaryClasses.begin(), secondaryClasses.end(),
                           [&](auto const& detector) { return detector->getClassification() == entry.code; });
    };
    Helix::Classification const* best = nullptr;
    for (Helix::Classification const& entry : classifications) {
        if (isSecondary(entry)) {
            continue;
        }
        if (best == nullptr) {
            // Secondary entries are skipped, so best is the first core entry in purity order.
            best = &entry;
        } else {
            // The list is ordered by purity, so the second core class decides whether the first leads.
            return best->purity > entry.purity ? best->code : 0;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    // Exactly one core entry leads unopposed, whatever its purity.
    return best->code;
}

bool Classifier::determineHelixClassifications(Helix& helix, TurnOverlapMap const& overlapMap,
                                               Protein::Chain const& chain) const {
    ClassCounts counts;
    // Counts cover the helix's residue range, from its front to its back residue.
    determineTurnOverlapCountPerClass(counts, overlapMap, helix.getFrontResidueId(), helix.getBackResidueId(), chain);
    for (auto const& entry : counts) {
        // Every counted class gets an entry, secondary classes included, so they appear in the
        // remarks even though they cannot lead.
        helix.addClassification(entry.first, determineHelixClassificationPurity(entry.first, counts, chain));
    }
    std::optional<unsigned long> const classification = determineHelixClassification(helix.getClassifications());
    if (!classification) {
        return false;
    }
    // The helix is given a class only when a core class was found; otherwise it keeps the 0 it was
    // constructed with and the caller erases it.
    helix.setClassification(*classification);
    return true;
}

void Classifier::splitKinkedHelix(std::vector<Helix>& helices, Protein::Chain const&) const {
    // The helix to split is the one just appended, so the list must not be empty.
    std::size_t const h = helices.size() - 1;
    // Copied, because emplace_back below may reallocate the vector and leave a reference into
    // helices[h] dangling.
    std::vector<Kinked::Classes::Kink> const kinks = helices[h].getKinks();
    unsigned long const last = helices[h].getBackResidueId();
    for (Kinked::Classes::Kink const& kink : kinks) {
        unsigned long front = kink.getFrontResidueId();
        unsigned long back = kink.getBackResidueId();
        if (front == back) {
            // A kink of one residue belongs to neither piece.
            --front;
            ++back;
        }
        // Each kink trims the current last piece and starts a new one. With kinks in ascending
        // order, helix 10..40 with kinks 20..22 and 30..30 gives 10..20, 22..29 and 31..40.
        helices.back().setBackResidueId(front);
        // New pieces start with class 0; determineHelixClassifications sets their class later.
        helices.emplace_back(back, last, 0);
    }
    // Only the first piece held kinks, and they are dropped because each has become a boundary
    // between pieces.
    helices[h].dropKinks();
}

void Classifier::mergeCoreHelices(std::vector<Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const {
    std::size_t const n = coreHelices.size();
    // At least one helix per core, unless cores merge; reserving avoids reallocations while
    // helices[start] is in use.
    helices.reserve(helices.size() + n);
    // Tells helixFront where the next group's helix begins. It is false only right after a group
    // whose extension reached into the next core's extension was trimmed.
    bool startAtExtension = true;
    std::size_t i = 0;
    while (i < n) {
        std::size_t const start = helices.size();
        // current is a copy, so merging and trimming change only this group's view and not the
        // input list.
        CoreHelix current = coreHelices[i];
        helices.emplace_back(helixFront(current, startAtExtension), current.getExtension().second, 0);
        determineKinksInCore(helices[start], current, overlapMap, chain, 0);
        // Reset right after use, so a trim affects only the group that immediately follows it.
        startAtExtension = true;
        std::size_t j = i + 1;
        for (; j < n; ++j) {
            CoreHelix const& next = coreHelices[j];
            // Cores are taken in list order. A group ends at the first core whose hull starts
            // after the current hull ends.
            if (current.getHull().second < next.getHull().first) {
                if (next.getExtension().first <= current.getExtension().second) {
                    // The hulls are apart but the extensions overlap, so this group's extension is
                    // trimmed and the next group is told not to start at its extension.
                    trimExtension(current);
                    startAtExtension = false;
                }
                break;
            }
            // An overlapping core joins the group; mergeIntoHelix updates current, whose extension
            // end is then used below.
            mergeIntoHelix(helices[start], current, next, overlapMap, chain);
        }
        // The back can only be set once the group is complete, because merging may move current's
        // extension end.
        helices[start].setBackResidueId(current.getExtension().second);
        if (splitKinkedHelices && !helices[start].getKinks().empty()) {
            // Splitting appends the pieces after helices[start], so the check below runs over
            // every piece from start onward.
            splitKinkedHelix(helices, chain);
        }
        // A piece whose turns belong to no core class of this classifier is no helix of it.
        for (std::size_t k = start; k < helices.size();) {
            if (determineHelixClassifications(helices[k], overlapMap, chain)) {
                ++k;
            } else {
                // k is not advanced after an erase, because the next piece has moved into position
                // k.
                helices.erase(helices.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
        // Resumes at the first core that did not join this group.
        i = j;
    }
}

void Classifier::classify(std::vector<Helix>& helices, Protein::Chain const& chain) const {
    Cut::Classes::Classes::Segments extensions;
    // Extensions are found first because determineCoreHelices uses them.
    determineExtensionSegments(extensions, chain);
    std::vector<CoreHelix> coreHelices;
    TurnOverlapMap overlapMap;
    determineCoreHelices(coreHelices, overlapMap, extensions, chain);
    // Secondary turns are added after the cores have filled the map, so they are counted in
    // purities without creating cores.
    fillUpTurnOverlaps(overlapMap, chain);
    // Merging comes last because classification needs the complete overlap map.
    mergeCoreHelices(helices, coreHelices, overlapMap, chain);
}

void Classifier::addSecondaryClass(std::unique_ptr<Blocked::Classes::Classes> detector) {
    // Takes ownership of the detector; every later classification call consults it.
    secondaryClasses.push_back(std::move(detector));
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes
