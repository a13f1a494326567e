/*
 * Keeps the unconsumed hydrogen bonds of one chain as sets of acceptor ids keyed by donor id, so
 * that ladder walks can test for single bonds and remove them one at a time.
 */
#include "schemes/varn/classifier/sheet/queued/HydrogenContacts.h"

namespace Schemes::VARN::Classifier::Sheet::Queued {

void HydrogenContacts::removeContact(unsigned long donor, unsigned long acceptor) {
    auto const entry = contacts.find(donor);
    if (entry == contacts.end()) return;
    entry->second.erase(acceptor);
    // Classifier::addChildren reads the first acceptor of any donor it finds, so an emptied set
    // must never be left behind.
    if (entry->second.empty()) contacts.erase(entry);
}

bool HydrogenContacts::hasContact(unsigned long donor, unsigned long acceptor) const {
    auto const entry = contacts.find(donor);
    return entry != contacts.end() && entry->second.count(acceptor) != 0;
}

unsigned long HydrogenContacts::size() const {
    unsigned long count = 0;
    // Counts bonds, not donors: a donor with acceptors 3 and 7 adds 2.
    for (auto const& entry : contacts) count += entry.second.size();
    return count;
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued
