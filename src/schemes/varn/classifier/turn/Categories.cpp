/*
 * Gives the main scheme's turn finder its per-residue offset ranges and its contact scan. For each
 * front residue of a region, it collects normal, reverse and open contacts, reverse ones only
 * where the front can start a reverse turn. It then keeps the reverse list ordered by residue.
 */
#include "schemes/varn/classifier/turn/Categories.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Turn {

Categories::Categories(std::unique_ptr<HBondCriterion::HBondCriterion> normalCriterion,
                       std::unique_ptr<HBondCriterion::HBondCriterion> reverseCriterion,
                       std::unique_ptr<HBondCriterion::HBondCriterion> openCriterion)
    : Schemes::TRAVO::Classifier::Turn::Categories(false, 0.0, 0.0, std::move(normalCriterion),
                                                   std::move(reverseCriterion), std::move(openCriterion),
                                                   ignoredResidueNamesDefault) {}

void Categories::removeCoveredContacts(Contacts const& reference, Contacts& target) const {
    eraseMatches(reference, target, sameEnds);
}

void Categories::createAdds(std::vector<OffsetRange>& ranges, Region const& region, unsigned long front) const {
    // The loop keeps front at or below region.second, so the difference cannot wrap. With region
    // (10, 30) and front 28, last is 2, and the open range {3, 2} starts past its end.
    unsigned long const last = std::min(5ul, region.second - front);
    ranges.assign({{2, last}, {1, last}, {3, last}});
}

void Categories::getContactsInRegion(std::vector<Contacts>& contacts, Protein::Chain const& chain,
                                     Region const& region) const {
    std::vector<OffsetRange> ranges;
    // contacts must already hold a list for every category indexed here.
    Contacts& reverse = contacts[REVERSE];
    std::size_t const firstNewReverse = reverse.size();
    for (unsigned long front = region.first; front <= region.second; ++front) {
        createAdds(ranges, region, front);
        getNormalContacts(contacts[NORMAL], chain, front, ranges[NORMAL], region);
        if (canFrontReverseTurn(chain, front)) getReverseContacts(reverse, chain, front, ranges[REVERSE], region);
        getOpenContacts(contacts[OPEN], chain, front, ranges[OPEN], region);
    }
    // Earlier regions lie before this one, so sorting this region's contacts orders the whole list.
    std::sort(reverse.begin() + firstNewReverse, reverse.end(), residueIdASC());
}

} // namespace Schemes::VARN::Classifier::Turn
