#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_GRAPH_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_GRAPH_H

#include <map>
#include <memory>

#include "schemes/varn/classifier/sheet/linked/Vertex.h"

namespace Schemes::VARN::Classifier::Sheet::Linked {

// The strands of one chain, linked by residue membership: a bond between residues of two strands links them.
// Vertices are kept and visited in creation order.
class Graph {
public:
    using Vertices = std::map<unsigned long, std::unique_ptr<Vertex>>;

    Graph() = default;
    Graph(Graph const&) = delete;
    Graph& operator=(Graph const&) = delete;

    // The residues from front to back that no earlier vertex covers become the new vertex's.
    Vertex* addVertex(unsigned long front, unsigned long back);
    // Links the vertices of residues r1 and r2 both ways (a vertex to itself when one covers both); nothing when
    // either residue lies outside every vertex.
    void addEdge(unsigned long r1, Protein::Atom::backboneAtomTypes_enum atom1, unsigned long r2,
                 Protein::Atom::backboneAtomTypes_enum atom2, bool parallel);
    // v leaves its residues and its neighbours; then it is destroyed.
    void deleteVertex(Vertex* v);

    Vertices const& getVertices() const { return vertices; }
    unsigned long size() const { return vertices.size(); }

private:
    unsigned long nextSerial = 0;
    std::map<unsigned long, Vertex*> residues;
    Vertices vertices;
};

} // namespace Schemes::VARN::Classifier::Sheet::Linked

#endif
