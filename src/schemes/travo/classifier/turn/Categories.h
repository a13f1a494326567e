#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CATEGORIES_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CATEGORIES_H

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "criteria/HBondCriterion.h"
#include "protein/Chain.h"

namespace Schemes::TRAVO::Classifier::Turn {

// Finds the turn candidates of a chain: normal turns (O of i accepts the H of i + k), reverse turns (H of i donates
// to the O of i + k) and open turns (CA of i and i + k within a distance window). This finder thins the contacts
// out; derived finders replace single steps.
class Categories {
public:
    enum turnCategories_enum { NORMAL = 0, REVERSE = 1, OPEN = 2 };

    // One backbone contact between residue ids; ordered by energy.
    struct Contact {
        unsigned long frontResidueId;
        Protein::Atom::backboneAtomTypes_enum frontAtomType;
        unsigned long backResidueId;
        Protein::Atom::backboneAtomTypes_enum backAtomType;
        // The criterion's value: the hydrogen-bond energy, or the CA-CA distance of an open contact.
        double energy;

        bool operator<(Contact const& other) const { return energy < other.energy; }
    };

    // A contact with its category, and the classification and comment that the turn classes give it.
    struct Turn {
        unsigned long frontResidueId;
        Protein::Atom::backboneAtomTypes_enum frontAtomType;
        unsigned long backResidueId;
        Protein::Atom::backboneAtomTypes_enum backAtomType;
        turnCategories_enum category;
        unsigned long classification;
        double energy;
        std::string comment;
    };

    struct residueIdASC {
        bool operator()(Contact const& a, Contact const& b) const {
            return a.frontResidueId < b.frontResidueId ||
                   (a.frontResidueId == b.frontResidueId && a.backResidueId < b.backResidueId);
        }
    };

    struct energyASC {
        bool operator()(Contact const& a, Contact const& b) const { return a.energy < b.energy; }
    };

    using Contacts = std::vector<Contact>;
    // First and last residue id of a run of usable residues, both inclusive.
    using Region = std::pair<unsigned long, unsigned long>;
    // Smallest and largest offset from a front residue, both inclusive; empty when the first exceeds the second.
    using OffsetRange = std::pair<unsigned long, unsigned long>;

    // No residue is excluded by its name.
    static std::unordered_set<std::string> const ignoredResidueNamesDefault;

    Categories(bool keepWeakDoubleHContacts, double weakEnergyThreshold, double weakEnergyTolerance,
               std::unique_ptr<HBondCriterion::HBondCriterion> normalCriterion,
               std::unique_ptr<HBondCriterion::HBondCriterion> reverseCriterion,
               std::unique_ptr<HBondCriterion::HBondCriterion> openCriterion,
               std::unordered_set<std::string> const& ignoredResidueNames);
    Categories(Categories const&) = delete;
    Categories& operator=(Categories const&) = delete;

    // Appends the chain's regions: runs of present residues with a valid backbone and a name not ignored.
    virtual void determineClassificationRegions(std::vector<Region>& regions, Protein::Chain const& chain) const;
    // Keeps the strongest of one front residue's contacts, and further ones only close to a strong best.
    virtual void removeWeakDoubleHContacts(Contacts& contacts) const;
    // The removals take both lists in residueIdASC order and erase from the target.
    virtual void removeIdenticalContacts(Contacts const& reference, Contacts& target) const;
    virtual void removeCoveredContacts(Contacts const& reference, Contacts& target) const;
    virtual void removeIncludedContacts(Contacts const& reference, Contacts& target) const;
    // Replaces ranges with the offset ranges of the normal, reverse and open category for the front residue.
    virtual void createAdds(std::vector<OffsetRange>& ranges, Region const& region, unsigned long front) const;
    virtual void getNormalContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                   OffsetRange const& offsets, Region const& region) const;
    virtual void getReverseContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                    OffsetRange const& offsets, Region const& region) const;
    virtual void getOpenContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                 OffsetRange const& offsets, Region const& region) const;
    // Appends the region's contacts to the three lists, indexed by category.
    virtual void getContactsInRegion(std::vector<Contacts>& contacts, Protein::Chain const& chain,
                                     Region const& region) const;
    virtual ~Categories();
    // Appends the chain's turn records: every normal, then every reverse, then every open turn.
    virtual void classify(std::vector<Turn>& turns, Protein::Chain const& chain) const;

protected:
    // A reverse turn's torsion run starts with the phi angle of its front residue, which needs the carbonyl C of
    // the residue before it: only a predecessor with a valid backbone makes the front usable.
    static bool canFrontReverseTurn(Protein::Chain const& chain, unsigned long front);
    // Erases every target contact that matches a reference contact whose span holds the target's front residue.
    static void eraseMatches(Contacts const& reference, Contacts& target,
                             bool (*matches)(Contact const& reference, Contact const& target));
    static bool sameEnds(Contact const& reference, Contact const& target);

private:
    // Appends the contact (front, frontAtom, back, backAtom) for every offset whose atoms the criterion bonds.
    static void getBondedContacts(Contacts& contacts, Protein::Chain const& chain, unsigned long front,
                                  OffsetRange const& offsets, HBondCriterion::HBondCriterion const& criterion,
                                  Protein::Atom::backboneAtomTypes_enum frontAtom,
                                  Protein::Atom::backboneAtomTypes_enum backAtom);

    std::unordered_set<std::string> ignoredResidueNames;
    double weakEnergyThreshold;
    double weakEnergyTolerance;
    bool keepWeakDoubleHContacts;
    std::unique_ptr<HBondCriterion::HBondCriterion> normalCriterion;
    std::unique_ptr<HBondCriterion::HBondCriterion> reverseCriterion;
    std::unique_ptr<HBondCriterion::HBondCriterion> openCriterion;
};

} // namespace Schemes::TRAVO::Classifier::Turn

#endif
