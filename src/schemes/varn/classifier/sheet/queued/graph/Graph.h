#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_GRAPH_GRAPH_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_GRAPH_GRAPH_H

#include <map>
#include <memory>

#include "schemes/varn/classifier/sheet/queued/graph/Vertex.h"

namespace Schemes::VARN::Classifier::Sheet::Queued::Graph {

// The strand graph of one chain: two vertices per ladder, joined by a pair of edges. Vertices are kept and
// visited in creation order.
class Graph {
public:
    using Vertices = std::map<unsigned long, std::unique_ptr<Vertex>>;

    Graph() = default;
    Graph(Graph const&) = delete;
    Graph& operator=(Graph const&) = delete;
    virtual ~Graph() = default;

    Vertex* addVertex();
    // v's neighbours drop their ladders with v; then v is destroyed.
    void deleteVertex(Vertex* v);
    // keep takes over gone's ladders; then gone is destroyed.
    void mergeVertices(Vertex* keep, Vertex* gone);
    void deleteIsolatedVertices();
    void deleteEdgesWithFewerContactsThan(unsigned long n);

    Vertices const& getVertices() const { return vertices; }
    // The vertex with this creation number, or null when it was deleted.
    Vertex* findVertex(unsigned long serial) const;
    unsigned long size() const { return vertices.size(); }

private:
    unsigned long nextSerial = 0;
    Vertices vertices;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued::Graph

#endif
