/*
 * Builds and prunes the linked strand graph: a vertex claims the residues of its range that no
 * earlier vertex holds, edges are found through that residue lookup, and deletion unlinks a vertex
 * from residues and neighbours before the serial-keyed map destroys it.
 */
#include "schemes/varn/classifier/sheet/linked/Graph.h"

#include <vector>

namespace Schemes::VARN::Classifier::Sheet::Linked {

Vertex* Graph::addVertex(unsigned long front, unsigned long back) {
    auto vertex = std::make_unique<Vertex>(nextSerial, front, back);
    Vertex* const v = vertex.get();
    vertices.emplace(nextSerial++, std::move(vertex));
    // With vertices over 3..7 and then 5..9, residues 5..7 stay with the first, so the second owns
    // only 8 and 9.
    for (unsigned long r = front; r <= back; ++r) residues.emplace(r, v);
    return v;
}

void Graph::addEdge(unsigned long r1, Protein::Atom::backboneAtomTypes_enum atom1, unsigned long r2,
                    Protein::Atom::backboneAtomTypes_enum atom2, bool parallel) {
    auto const x = residues.find(r1);
    auto const y = residues.find(r2);
    if (x == residues.end() || y == residues.end()) return;
    x->second->addNeighbor(y->second, r1, atom1, r2, atom2, parallel);
    y->second->addNeighbor(x->second, r2, atom2, r1, atom1, parallel);
}

void Graph::deleteVertex(Vertex* v) {
    for (unsigned long r = v->getFrontResidueId(); r <= v->getBackResidueId(); ++r) {
        auto const entry = residues.find(r);
        if (entry != residues.end() && entry->second == v) residues.erase(entry);
    }
    // The neighbours are copied first because removeNeighbor on a vertex linked to itself would
    // change the map being walked.
    std::vector<Vertex*> neighbors;
    for (auto const& entry : v->getNeighbors()) neighbors.push_back(entry.first);
    for (Vertex* w : neighbors) w->removeNeighbor(v);
    vertices.erase(v->getSerial());
}

} // namespace Schemes::VARN::Classifier::Sheet::Linked
