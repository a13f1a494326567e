#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_GRAPH_EDGE_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_GRAPH_EDGE_H

#include <map>
#include <set>
#include <utility>

namespace Schemes::VARN::Classifier::Sheet::Queued::Graph {

// One ladder as seen from one of its two strands: the bonds of the ladder by own residue id.
class Edge {
public:
    // DONOR: the own residue's N-H donates to the partner's O; ACCEPTOR: the own residue's O accepts it.
    enum contactDirections_enum { DONOR = 0, ACCEPTOR = 1 };
    using Contact = std::pair<unsigned long, contactDirections_enum>;
    using Contacts = std::map<unsigned long, std::set<Contact>>;

    explicit Edge(bool parallel) : parallel(parallel) {}

    bool isParallel() const { return parallel; }
    Contacts const& getContacts() const { return contacts; }

    void addContact(unsigned long own, unsigned long partner, contactDirections_enum direction) {
        contacts[own].emplace(partner, direction);
    }
    void copyContacts(Edge const& other);
    unsigned long countContacts() const;
    unsigned long countContacts(unsigned long residueId) const;
    // Smallest and largest own residue id; std::out_of_range for an edge without contacts.
    std::pair<unsigned long, unsigned long> getResidueIdRange() const;

private:
    bool parallel;
    Contacts contacts;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued::Graph

#endif
