#ifndef VARN_SCHEMES_VARN_CLASSIFIER_TURN_CATEGORIES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_TURN_CATEGORIES_H

#include <memory>
#include <vector>

#include "schemes/travo/classifier/turn/Categories.h"

namespace Schemes::VARN::Classifier::Turn {

// The main scheme's finder: keeps every contact, and lets a reverse turn end at the chain's last residue through
// its terminal oxygen.
class Categories : public Schemes::TRAVO::Classifier::Turn::Categories {
public:
    Categories(std::unique_ptr<HBondCriterion::HBondCriterion> normalCriterion,
               std::unique_ptr<HBondCriterion::HBondCriterion> reverseCriterion,
               std::unique_ptr<HBondCriterion::HBondCriterion> openCriterion);

    // Erases the target contacts with the front and back residue of a reference contact.
    void removeCoveredContacts(Contacts const& reference, Contacts& target) const override;
    void createAdds(std::vector<OffsetRange>& ranges, Region const& region, unsigned long front) const override;
    void getContactsInRegion(std::vector<Contacts>& contacts, Protein::Chain const& chain,
                             Region const& region) const override;
    ~Categories() override = default;
};

} // namespace Schemes::VARN::Classifier::Turn

#endif
