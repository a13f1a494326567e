/*
 * Turns the chain's backbone contacts into turns. The chain is split into regions of consecutive
 * usable residues, and each front residue of a region probes back residues a few places ahead
 * under three criteria: normal O to H, reverse H from O, and open CA to CA. Normal and reverse
 * contacts are optionally thinned per front, only the lowest-energy open contact per front is
 * kept, and open contacts covered by a normal one are removed. The criteria are dereferenced
 * without checks, so none may be null.
 */
#include "schemes/travo/classifier/turn/Categories.h"

#include <algorithm>

namespace Schemes::TRAVO::Classifier::Turn {

using Protein::Atom;

// Default-constructed, so by default no residue name is ignored.
std::unordered_set<std::string> const Categories::ignoredResidueNamesDefault;

Categories::Categories(bool keepWeakDoubleHContacts, double weakEnergyThreshold, double weakEnergyTolerance,
                       std::unique_ptr<HBondCriterion::HBondCriterion> normalCriterion,
                       std::unique_ptr<HBondCriterion::HBondCriterion> reverseCriterion,
                       std::unique_ptr<HBondCriterion::HBondCriterion> openCriterion,
                       std::unordered_set<std::string> const& ignoredResidueNames)
    : ignoredResidueNames(ignoredResidueNames), weakEnergyThreshold(weakEnergyThreshold),
      weakEnergyTolerance(weakEnergyTolerance), keepWeakDoubleHContacts(keepWeakDoubleHContacts),
      normalCriterion(std::move(normalCriterion)), reverseCriterion(std::move(reverseCriterion)),
      openCriterion(std::move(openCriterion)) {}

// Frees the criteria in this fixed order, normal, reverse, open, before the members themselves are
// destroyed.
Categories::~Categories() {
    normalCriterion.reset();
    reverseCriterion.reset();
    openCriterion.reset();
}

void Categories::classify(std::vector<Turn>& turns, Protein::Chain const& chain) const {
    // One list per category, indexed NORMAL to OPEN and shared across all regions.
    std::vector<Contacts> contacts(3);
    std::vector<Region> regions;
    determineClassificationRegions(regions, chain);
    for (Region const& region : regions) getContactsInRegion(contacts, chain, region);
    // Turns go out by category, all normal ones first, each with classification 0 and an empty
    // string.
    for (unsigned long category = NORMAL; category <= OPEN; ++category)
        for (Contact const& contact : contacts[category])
            turns.push_back({contact.frontResidueId, contact.frontAtomType, contact.backResidueId,
                             contact.backAtomType, static_cast<turnCategories_enum>(category), 0, contact.energy,
                             std::string()});
}

void Categories::determineClassificationRegions(std::vector<Region>& regions, Protein::Chain const& chain) const {
    bool previousQualifies = false;
    for (auto const& residue : chain.getResidues()) {
        bool const qualifies = !residue->isMissing() && residue->hasValidBackbone() &&
                               ignoredResidueNames.count(residue->getName()) == 0;
        // Residues must be listed in id order: a qualifying residue after a qualifying one extends
        // the last region, otherwise it opens a new one; with 0–4 usable, 5 missing and 6–9 usable
        // the regions are (0, 4) and (6, 9).
        if (qualifies && previousQualifies) regions.back().second = residue->getResidueId();
        else if (qualifies) regions.emplace_back(residue->getResidueId(), residue->getResidueId());
        previousQualifies = qualifies;
    }
}

void Categories::createAdds(std::vector<OffsetRange>& ranges, Region const& region, unsigned long front) const {
    unsigned long const room = region.second - front;
    // Offsets stay within the region and are read back as ranges[NORMAL], ranges[REVERSE],
    // ranges[OPEN]; region (10, 30) with front 27 gives room 3 and ranges 2–3, 1–2 and 3–3. At
    // room 0 every range has first above second and probes nothing, and the check keeps room - 1
    // from wrapping.
    ranges.assign({{2, std::min(5ul, room)}, {1, room == 0 ? 0 : std::min(5ul, room - 1)}, {3, std::min(5ul, room)}});
}

void Categories::getBondedContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                   OffsetRange const& offsets, HBondCriterion::HBondCriterion const& criterion,
                                   Atom::backboneAtomTypes_enum frontAtom, Atom::backboneAtomTypes_enum backAtom) {
    auto const& residues = chain.getResidues();
    Protein::Residue const& frontResidue = *residues.at(front);
    for (unsigned long k = offsets.first; k <= offsets.second; ++k) {
        // Each bonded offset adds a contact with its energy, so contacts arrive in ascending
        // offset order.
        auto const [bonded, energy] = criterion.isHBond(frontResidue, frontAtom, *residues.at(front + k), backAtom);
        if (bonded) contacts.push_back({front, frontAtom, front + k, backAtom, energy});
    }
}

void Categories::getNormalContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                   OffsetRange const& offsets, Region const&) const {
    getBondedContacts(contacts, chain, front, offsets, *normalCriterion, Atom::O, Atom::H);
}

void Categories::getOpenContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                 OffsetRange const& offsets, Region const&) const {
    getBondedContacts(contacts, chain, front, offsets, *openCriterion, Atom::CA, Atom::CA);
}

void Categories::getReverseContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                    OffsetRange const& offsets, Region const& region) const {
    auto const& residues = chain.getResidues();
    Protein::Residue const& donor = *residues.at(front);
    for (unsigned long k = offsets.first; k <= offsets.second; ++k) {
        unsigned long const back = front + k;
        Protein::Residue const& acceptor = *residues.at(back);
        if (back < region.second) {
            // The acceptor comes first in the call, though the stored contact keeps the donor as
            // its front with atom H.
            auto const [bonded, energy] = reverseCriterion->isHBond(acceptor, Atom::O, donor, Atom::H);
            if (bonded) contacts.push_back({front, Atom::H, back, Atom::O, energy});
            continue;
        }
        // At the region's end only the chain's last residue, through either of its terminal oxygens.
        if (!acceptor.hasOxt() || back + 1 != chain.size()) continue;
        auto const [bondedO, energyO] = reverseCriterion->isHBond(acceptor, Atom::O, donor, Atom::H);
        auto const [bondedX, energyX] = reverseCriterion->isHBond(acceptor, Atom::OXT, donor, Atom::H);
        if (bondedX && (!bondedO || energyX < energyO)) contacts.push_back({front, Atom::H, back, Atom::OXT, energyX});
        else if (bondedO) contacts.push_back({front, Atom::H, back, Atom::O, energyO});
    }
}

bool Categories::canFrontReverseTurn(Protein::Chain const& chain, unsigned long front) {
    // Front 0 has no predecessor and never starts a reverse contact.
    return front > 0 && chain.getResidues().at(front - 1)->hasValidBackbone();
}

void Categories::getContactsInRegion(std::vector<Contacts>& contacts, Protein::Chain const& chain,
                                     Region const& region) const {
    std::vector<OffsetRange> ranges;
    Contacts found;
    // One front residue's hydrogen-bond contacts, thinned out unless weak ones are kept.
    auto const append = [this, &found](Contacts& list) {
        // When weak contacts are dropped, the kept ones are resorted by residue id; when they are
        // kept, they stay in probe order.
        if (!keepWeakDoubleHContacts) {
            removeWeakDoubleHContacts(found);
            std::sort(found.begin(), found.end(), residueIdASC());
        }
        list.insert(list.end(), found.begin(), found.end());
        found.clear();
    };
    for (unsigned long front = region.first; front <= region.second; ++front) {
        createAdds(ranges, region, front);
        getNormalContacts(found, chain, front, ranges[NORMAL], region);
        append(contacts[NORMAL]);
        if (canFrontReverseTurn(chain, front)) {
            getReverseContacts(found, chain, front, ranges[REVERSE], region);
            append(contacts[REVERSE]);
        }

        // Only the shortest CA-CA distance; of equal ones the smallest offset.
        getOpenContacts(found, chain, front, ranges[OPEN], region);
        if (!found.empty())
            contacts[OPEN].push_back(*std::min_element(found.begin(), found.end(), energyASC()));
        // Open contacts bypass append, so found is cleared here for the next front.
        found.clear();
    }
    // Both lists grow front by front in ascending order, the sorting eraseMatches needs for its
    // search.
    removeCoveredContacts(contacts[NORMAL], contacts[OPEN]);
}

void Categories::removeWeakDoubleHContacts(Contacts& contacts) const {
    if (contacts.size() < 2) return;
    // Stable, so contacts of equal energy keep their probe order.
    std::stable_sort(contacts.begin(), contacts.end(), energyASC());
    double const best = contacts.front().energy;
    auto kept = contacts.begin() + 1;
    // The strongest contact is always kept; only if it is below the threshold do others within the
    // tolerance survive. Energies -3.0, -2.8, -1.0 with threshold -2.0 and tolerance 0.5 keep the
    // first two.
    if (best < weakEnergyThreshold)
        while (kept != contacts.end() && kept->energy - best < weakEnergyTolerance) ++kept;
    contacts.erase(kept, contacts.end());
}

void Categories::eraseMatches(Contacts const& reference, Contacts& target,
                              bool (*matches)(Contact const& reference, Contact const& target)) {
    // Contacts are only marked while scanning, then compacted in one pass that keeps the
    // survivors' order; a contact matched by several references is removed once.
    std::vector<char> erased(target.size(), 0);
    for (Contact const& r : reference) {
        // Sorted by front residue, so the contacts that r may erase start at its front.
        auto t = std::partition_point(target.begin(), target.end(),
                                      [&r](Contact const& c) { return c.frontResidueId < r.frontResidueId; });
        // Only targets whose front lies from r's front to r's back are tested: for r from 10 to
        // 14, fronts 10 to 14.
        for (; t != target.end() && t->frontResidueId <= r.backResidueId; ++t)
            if (matches(r, *t)) erased[t - target.begin()] = 1;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < target.size(); ++i)
        if (!erased[i]) target[kept++] = target[i];
    target.resize(kept);
}

bool Categories::sameEnds(Contact const& r, Contact const& t) {
    return t.frontResidueId == r.frontResidueId && t.backResidueId == r.backResidueId;
}

void Categories::removeIdenticalContacts(Contacts const& reference, Contacts& target) const {
    eraseMatches(reference, target, sameEnds);
}

void Categories::removeCoveredContacts(Contacts const& reference, Contacts& target) const {
    // Inside the reference contact and sharing its front or its back residue.
    eraseMatches(reference, target, [](Contact const& r, Contact const& t) {
        // For reference (10, 15), targets (10, 13) and (12, 15) are removed and (11, 14) is kept.
        return (t.frontResidueId == r.frontResidueId && t.backResidueId <= r.backResidueId) ||
               (t.backResidueId == r.backResidueId && t.frontResidueId >= r.frontResidueId);
    });
}

void Categories::removeIncludedContacts(Contacts const& reference, Contacts& target) const {
    eraseMatches(reference, target, [](Contact const& r, Contact const& t) {
        return r.frontResidueId <= t.frontResidueId && t.backResidueId <= r.backResidueId;
    });
}

} // namespace Schemes::TRAVO::Classifier::Turn
