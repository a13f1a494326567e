/*
 * Holds one strand candidate's ladders, with each neighbour mapped to an Edge the vertex owns. A
 * ladder therefore exists twice, once in each partner's map, and each side must be kept in step by
 * hand. Residue ranges and contact counts are built up over the edges. adoptNeighbors moves or
 * merges another vertex's edges, and its partners' back edges with them, so the two strands become
 * one.
 */
#include "schemes/varn/classifier/sheet/queued/graph/Vertex.h"

#include <algorithm>
#include <stdexcept>

namespace Schemes::VARN::Classifier::Sheet::Queued::Graph {

std::pair<Edge*, bool> Vertex::addNeighbor(Vertex* w, bool parallel) {
    // operator[] inserts an empty slot for a new neighbour, and the slot is filled below.
    auto& edge = neighbors[w];
    // An existing edge keeps its direction, whatever parallel says.
    if (edge) return {edge.get(), false};
    edge = std::make_unique<Edge>(parallel);
    return {edge.get(), true};
}

void Vertex::removeNeighbor(Vertex* w) {
    if (neighbors.erase(w) == 0) throw std::out_of_range("Vertex to remove is no neighbour");
}

unsigned long Vertex::countContacts() const {
    unsigned long count = 0;
    for (auto const& entry : neighbors) count += entry.second->countContacts();
    return count;
}

unsigned long Vertex::countContacts(unsigned long residueId) const {
    unsigned long count = 0;
    for (auto const& entry : neighbors) count += entry.second->countContacts(residueId);
    return count;
}

std::pair<unsigned long, unsigned long> Vertex::getResidueIdRange() const {
    if (neighbors.empty()) throw std::out_of_range("Isolated vertex has no residue range");
    // The range starts from a real edge's range rather than from sentinels. An edge without
    // contacts makes this throw through Edge::getResidueIdRange.
    auto range = neighbors.begin()->second->getResidueIdRange();
    for (auto const& entry : neighbors) {
        auto const edgeRange = entry.second->getResidueIdRange();
        range.first = std::min(range.first, edgeRange.first);
        range.second = std::max(range.second, edgeRange.second);
    }
    return range;
}

unsigned long Vertex::length() const {
    auto const range = getResidueIdRange();
    // The range is inclusive: ids 10 to 14 give 5.
    return range.second - range.first + 1;
}

void Vertex::adoptNeighbors(Vertex* other) {
    // Each case removes the first entry from other's map, so the loop always advances and ends
    // with other isolated.
    while (!other->neighbors.empty()) {
        auto first = other->neighbors.begin();
        Vertex* const w = first->first;
        if (neighbors.count(w) != 0) {
            // Both take part in a ladder with w: the two ladders become one.
            neighbors.at(w)->copyContacts(*first->second);
            // w's edge toward other is merged into w's edge toward this, so both sides of the
            // joined ladder agree.
            w->neighbors.at(this)->copyContacts(*w->neighbors.at(other));
            w->removeNeighbor(other);
            other->removeNeighbor(w);
        } else if (w == this) {
            // The ladder between the two strands that become one.
            removeNeighbor(other);
            other->removeNeighbor(this);
        } else {
            // Moving ownership keeps the same Edge objects, so any pointer to these edges stays
            // valid. The back edge is re-keyed from other to this.
            auto backEdge = std::move(w->neighbors.at(other));
            w->neighbors.erase(other);
            w->neighbors.emplace(this, std::move(backEdge));
            // The edge is moved out before its entry is erased from other's map.
            neighbors.emplace(w, std::move(first->second));
            other->neighbors.erase(first);
        }
    }
}

void Vertex::isolate() {
    while (!neighbors.empty()) {
        Vertex* const w = neighbors.begin()->first;
        // Both sides go, so the loop ends once this vertex's map is empty.
        w->removeNeighbor(this);
        removeNeighbor(w);
    }
}

void Vertex::removeNeighborsWithFewerContactsThan(unsigned long n) {
    for (auto entry = neighbors.begin(); entry != neighbors.end();) {
        // Only this side is erased; the partner's edge toward this vertex remains.
        if (entry->second->countContacts() < n) entry = neighbors.erase(entry);
        else ++entry;
    }
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued::Graph
