/*
 * Owns every vertex through a map keyed by a serial that is never reused. A deleted vertex
 * therefore stays unfindable, and iteration follows creation order. The delete and merge
 * operations first detach the vertex from its neighbours, then erase it, which destroys the vertex
 * and its own edges.
 */
#include "schemes/varn/classifier/sheet/queued/graph/Graph.h"

namespace Schemes::VARN::Classifier::Sheet::Queued::Graph {

Vertex* Graph::addVertex() {
    auto& vertex = vertices[nextSerial];
    // The serial is read for the key before the increment, so the key and the vertex's own serial
    // match.
    vertex = std::make_unique<Vertex>(nextSerial++);
    return vertex.get();
}

void Graph::deleteVertex(Vertex* v) {
    // Neighbours hold v by raw pointer in their maps, so their back edges must go before erasing
    // destroys v.
    for (auto const& entry : v->getNeighbors()) entry.first->removeNeighbor(v);
    vertices.erase(v->getSerial());
}

void Graph::mergeVertices(Vertex* keep, Vertex* gone) {
    keep->adoptNeighbors(gone);
    // gone must hand over every ladder first: erasing it destroys whatever edges it still owns.
    vertices.erase(gone->getSerial());
}

void Graph::deleteIsolatedVertices() {
    for (auto entry = vertices.begin(); entry != vertices.end();) {
        if (entry->second->isIsolated()) entry = vertices.erase(entry);
        else ++entry;
    }
}

void Graph::deleteEdgesWithFewerContactsThan(unsigned long n) {
    // Each vertex judges its own copy of an edge, so one side may drop an edge while the partner
    // keeps its side.
    for (auto const& entry : vertices) entry.second->removeNeighborsWithFewerContactsThan(n);
}

Vertex* Graph::findVertex(unsigned long serial) const {
    auto const entry = vertices.find(serial);
    return entry == vertices.end() ? nullptr : entry->second.get();
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued::Graph
