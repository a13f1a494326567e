/*
 * Holds one strand's side of a ladder as a map from own residue id to the partner contacts at that
 * residue. The counting and range methods all read this map, and the range comes from its
 * ascending key order.
 */
#include "schemes/varn/classifier/sheet/queued/graph/Edge.h"

#include <stdexcept>

namespace Schemes::VARN::Classifier::Sheet::Queued::Graph {

void Edge::copyContacts(Edge const& other) {
    // Each set is merged into the existing one, so contacts present on both edges are kept once.
    // The merged count can therefore be less than the sum of the two counts.
    for (auto const& [own, entries] : other.contacts) contacts[own].insert(entries.begin(), entries.end());
}

unsigned long Edge::countContacts() const {
    unsigned long count = 0;
    for (auto const& entry : contacts) count += entry.second.size();
    return count;
}

unsigned long Edge::countContacts(unsigned long residueId) const {
    auto const entry = contacts.find(residueId);
    return entry == contacts.end() ? 0 : entry->second.size();
}

std::pair<unsigned long, unsigned long> Edge::getResidueIdRange() const {
    if (contacts.empty()) throw std::out_of_range("Edge without contacts has no residue range");
    // The map keys are ascending, so the first and last keys are the smallest and largest own ids.
    return {contacts.begin()->first, contacts.rbegin()->first};
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued::Graph
