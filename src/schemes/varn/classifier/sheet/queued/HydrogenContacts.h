#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_HYDROGENCONTACTS_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_HYDROGENCONTACTS_H

#include <map>
#include <set>

namespace Schemes::VARN::Classifier::Sheet::Queued {

// The unconsumed backbone hydrogen bonds of one chain: acceptor ids by donor id, both ascending.
// A donor stays only while it has an acceptor.
class HydrogenContacts {
public:
    using Contacts = std::map<unsigned long, std::set<unsigned long>>;

    void addContact(unsigned long donor, unsigned long acceptor) { contacts[donor].insert(acceptor); }
    void removeContact(unsigned long donor, unsigned long acceptor);
    bool hasContact(unsigned long donor, unsigned long acceptor) const;
    bool isEmpty() const { return contacts.empty(); }
    unsigned long size() const;
    Contacts const& getContacts() const { return contacts; }

private:
    Contacts contacts;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued

#endif
