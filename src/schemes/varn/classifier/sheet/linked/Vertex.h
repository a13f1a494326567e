#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_VERTEX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_VERTEX_H

#include <map>

#include "protein/Atom.h"

namespace Schemes::VARN::Classifier::Sheet::Linked {

// One strand over a fixed residue range, linked to the strands its residues bond with. Neighbours are ordered by
// creation, never by address, so that every run visits them alike.
class Vertex {
public:
    // The bond that ties this strand to a neighbour: residue and atom here, residue and atom there.
    struct Registration {
        unsigned long residue;
        Protein::Atom::backboneAtomTypes_enum atom;
        unsigned long otherResidue;
        Protein::Atom::backboneAtomTypes_enum otherAtom;
        bool parallel;
    };
    struct CreationOrder {
        bool operator()(Vertex const* a, Vertex const* b) const { return a->serial < b->serial; }
    };
    using Neighbors = std::map<Vertex*, Registration, CreationOrder>;

    Vertex(unsigned long serial, unsigned long front, unsigned long back) : serial(serial), front(front), back(back) {}
    Vertex(Vertex const&) = delete;
    Vertex& operator=(Vertex const&) = delete;

    unsigned long getSerial() const { return serial; }
    unsigned long getFrontResidueId() const { return front; }
    unsigned long getBackResidueId() const { return back; }
    Neighbors const& getNeighbors() const { return neighbors; }
    void mark(bool marked) { this->marked = marked; }
    bool isMarked() const { return marked; }

    // The first registration with a neighbour stays.
    void addNeighbor(Vertex* w, unsigned long residue, Protein::Atom::backboneAtomTypes_enum atom,
                     unsigned long otherResidue, Protein::Atom::backboneAtomTypes_enum otherAtom, bool parallel) {
        neighbors.emplace(w, Registration{residue, atom, otherResidue, otherAtom, parallel});
    }
    void removeNeighbor(Vertex* w) { neighbors.erase(w); }

private:
    unsigned long serial;
    unsigned long front;
    unsigned long back;
    Neighbors neighbors;
    bool marked = false;
};

} // namespace Schemes::VARN::Classifier::Sheet::Linked

#endif
