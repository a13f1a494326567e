#include "schemes/varn/classifier/sheet/queued/ResidueGrid.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Schemes::VARN::Classifier::Sheet::Queued {

namespace {
// Cell numbers stay far inside the range of long long, and a coordinate's rounding error far below this margin.
double const maxCellNumber = 1e15;
double const boundaryMargin = 1e-6;
} // namespace

bool ResidueGrid::Cell::operator<(Cell const& other) const {
    return std::tie(x, y, z) < std::tie(other.x, other.y, other.z);
}

ResidueGrid::ResidueGrid(Protein::Chain const& chain, Protein::Atom::backboneAtomTypes_enum atomType, double cellSize)
    : chain(chain), atomType(atomType), cellSize(cellSize) {
    for (auto const& residue : chain.getResidues()) {
        if (residue->isMissing() || !residue->hasValidBackbone()) continue;
        Geometry::Point const& p = residue->getAtom(atomType).getPoint();
        // A coordinate that is not a number is never within any distance, so such a residue is left out.
        if (std::isnan(p.getX()) || std::isnan(p.getY()) || std::isnan(p.getZ())) continue;
        Cell cell{};
        if (toCell(p.getX(), cell.x) && toCell(p.getY(), cell.y) && toCell(p.getZ(), cell.z))
            entries.push_back({cell, residue->getResidueId()});
        else
            outliers.push_back(residue->getResidueId());
    }
    std::sort(entries.begin(), entries.end(), [](Entry const& a, Entry const& b) {
        return a.cell < b.cell || (!(b.cell < a.cell) && a.residueId < b.residueId);
    });
}

bool ResidueGrid::toCell(double value, long long& cell) const {
    double const scaled = std::floor(value / cellSize);
    if (!(std::fabs(scaled) < maxCellNumber)) return false;
    cell = static_cast<long long>(scaled);
    return true;
}

void ResidueGrid::getResiduesWithinRadius(std::vector<Protein::Residue const*>& residues,
                                          Geometry::Point const& centre, double radius) const {
    // No distance is below a negative radius, and none is a number for a centre that is not one.
    if (!(radius >= 0.0) || std::isnan(centre.getX()) || std::isnan(centre.getY()) || std::isnan(centre.getZ()))
        return;
    std::vector<unsigned long> candidates(outliers);
    double const reach = radius + boundaryMargin;
    Cell low{}, high{};
    bool const binned = toCell(centre.getX() - reach, low.x) && toCell(centre.getY() - reach, low.y) &&
                        toCell(centre.getZ() - reach, low.z) && toCell(centre.getX() + reach, high.x) &&
                        toCell(centre.getY() + reach, high.y) && toCell(centre.getZ() + reach, high.z);
    if (!binned) {
        // A centre or radius beyond the binned space: every binned residue is a candidate.
        for (auto const& entry : entries) candidates.push_back(entry.residueId);
    }
    for (long long x = low.x; binned && x <= high.x; ++x) {
        for (long long y = low.y; y <= high.y; ++y) {
            // The cells of one column are adjacent in the sorted entries.
            auto entry = std::lower_bound(entries.begin(), entries.end(), Cell{x, y, low.z},
                                          [](Entry const& e, Cell const& c) { return e.cell < c; });
            for (; entry != entries.end() && entry->cell.x == x && entry->cell.y == y && entry->cell.z <= high.z;
                 ++entry)
                candidates.push_back(entry->residueId);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    for (unsigned long id : candidates) {
        Protein::Residue const& residue = *chain.getResidues()[id];
        if (residue.getAtom(atomType).getPoint().getDistance(centre) <= radius) residues.push_back(&residue);
    }
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued
