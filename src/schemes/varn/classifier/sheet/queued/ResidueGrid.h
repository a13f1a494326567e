#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_RESIDUEGRID_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_RESIDUEGRID_H

#include <vector>

#include "geometry/Point.h"
#include "protein/Chain.h"

namespace Schemes::VARN::Classifier::Sheet::Queued {

// The present residues of a chain with a valid backbone, binned in cubic cells by the position of one backbone
// atom, so that a neighbourhood query reads a few cells instead of the whole chain.
class ResidueGrid {
public:
    ResidueGrid(Protein::Chain const& chain, Protein::Atom::backboneAtomTypes_enum atomType, double cellSize = 4.0);

    // Appends, in residue-id order, every binned residue whose atom lies at a distance <= radius from the centre:
    // the same residues, in the same order, as a scan of the whole chain.
    void getResiduesWithinRadius(std::vector<Protein::Residue const*>& residues, Geometry::Point const& centre,
                                 double radius) const;

private:
    struct Cell {
        long long x, y, z;
        bool operator<(Cell const& other) const;
    };
    struct Entry {
        Cell cell;
        unsigned long residueId;
    };

    // False for coordinates too far out to bin.
    bool toCell(double value, long long& cell) const;

    Protein::Chain const& chain;
    Protein::Atom::backboneAtomTypes_enum atomType;
    double cellSize;
    std::vector<Entry> entries;        // sorted by cell, then residue id
    std::vector<unsigned long> outliers; // residue ids whose atom lies beyond the binned space, ascending
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued

#endif
