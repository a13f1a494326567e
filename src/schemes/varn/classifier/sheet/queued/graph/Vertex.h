#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_GRAPH_VERTEX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_GRAPH_VERTEX_H

#include <map>
#include <memory>
#include <utility>

#include "schemes/varn/classifier/sheet/queued/graph/Edge.h"

namespace Schemes::VARN::Classifier::Sheet::Queued::Graph {

// One strand candidate; its residues are those of its edges' contacts. The graph numbers its vertices in
// creation order, and every order among vertices follows that number, never their addresses.
class Vertex {
public:
    struct CreationOrder {
        bool operator()(Vertex const* a, Vertex const* b) const { return a->serial < b->serial; }
    };
    using Neighbors = std::map<Vertex*, std::unique_ptr<Edge>, CreationOrder>;

    explicit Vertex(unsigned long serial) : serial(serial) {}
    Vertex(Vertex const&) = delete;
    Vertex& operator=(Vertex const&) = delete;

    unsigned long getSerial() const { return serial; }

    // The existing edge to w and false, or a new edge and true; only this vertex's map changes.
    std::pair<Edge*, bool> addNeighbor(Vertex* w, bool parallel);
    // w must be a neighbour (std::out_of_range otherwise).
    void removeNeighbor(Vertex* w);
    // std::out_of_range when w is not a neighbour.
    Edge& getEdge(Vertex* w) const { return *neighbors.at(w); }
    Neighbors const& getNeighbors() const { return neighbors; }
    unsigned long countNeighbors() const { return neighbors.size(); }
    bool isIsolated() const { return neighbors.empty(); }

    unsigned long countContacts() const;
    unsigned long countContacts(unsigned long residueId) const;
    // Smallest front and largest back over the edges; needs at least one neighbour (std::out_of_range).
    std::pair<unsigned long, unsigned long> getResidueIdRange() const;
    unsigned long length() const;

    // Takes over all of other's ladders; a ladder between the two is dropped; other ends isolated.
    void adoptNeighbors(Vertex* other);
    // Removes every ladder of this vertex on both sides.
    void isolate();
    // Destroys this vertex's edges with fewer than n contacts; the partners' edges back stay.
    void removeNeighborsWithFewerContactsThan(unsigned long n);

private:
    unsigned long serial;
    Neighbors neighbors;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued::Graph

#endif
