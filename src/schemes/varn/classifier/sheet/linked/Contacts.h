#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_CONTACTS_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_CONTACTS_H

#include <map>

#include "protein/Atom.h"

namespace Schemes::VARN::Classifier::Sheet::Linked {

// The bonds of a chain's accepted ladders, from both ends: own residue id -> partner residue id -> the partner's
// atom in the bond -> whether the ladder is parallel. The first entry made for an atom stays.
class Contacts {
public:
    using Atoms = std::map<Protein::Atom::backboneAtomTypes_enum, bool>;
    using Map = std::map<unsigned long, std::map<unsigned long, Atoms>>;

    // H(donor)->O(acceptor): the donor sees the acceptor's O, the acceptor the donor's H.
    void add(unsigned long donor, unsigned long acceptor, bool parallel) {
        add(donor, acceptor, parallel, Protein::Atom::O);
        add(acceptor, donor, parallel, Protein::Atom::H);
    }
    void add(unsigned long own, unsigned long partner, bool parallel, Protein::Atom::backboneAtomTypes_enum atom) {
        contacts[own][partner].emplace(atom, parallel);
    }
    // The number of (partner, atom) entries of residue r.
    unsigned long countContacts(unsigned long r) const {
        auto const entry = contacts.find(r);
        if (entry == contacts.end()) return 0;
        unsigned long count = 0;
        for (auto const& partner : entry->second) count += partner.second.size();
        return count;
    }
    Map const& getContacts() const { return contacts; }

private:
    Map contacts;
};

} // namespace Schemes::VARN::Classifier::Sheet::Linked

#endif
