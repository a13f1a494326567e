#ifndef VARN_TESTS_SHEETGEOMETRY_H
#define VARN_TESTS_SHEETGEOMETRY_H

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "protein/Protein.h"

// Chains of idealised beta strands in the xy plane: strands run along x, 3.4 Angstrom per residue; the N-H and
// C=O of a residue point to one side (+y or -y), alternating along the strand. Residues at the same x on two
// strands 5.13 Angstrom apart whose sides face each other form the two hydrogen bonds H(i)->O(j) and H(j)->O(i)
// (N..O 2.9 Angstrom, N-H..O=C on one line).
class SheetGeometry {
public:
    static constexpr double rise = 3.4;
    static constexpr double spacing = 5.13;

    explicit SheetGeometry(std::string const& id = "test") : protein(std::make_unique<Protein::Protein>(id)) {
        chain = &protein->addChain('A');
    }

    // count residues with CA at (x0 + direction * rise * k, row * spacing, 0), the first facing firstSide.
    SheetGeometry& strand(int row, double x0, int direction, int count, int firstSide, bool hydrogens = true) {
        for (int k = 0; k < count; ++k)
            residue({x0 + direction * rise * k, row * spacing, 0.0}, {double(direction), 0.0, 0.0},
                    {0.0, double(k % 2 == 0 ? firstSide : -firstSide), 0.0}, hydrogens);
        return *this;
    }
    // Residues placed like a strand but lifted 8 Angstrom off the sheet, so they bond nothing.
    SheetGeometry& loop(int count, int row, double x0, int direction) {
        for (int k = 0; k < count; ++k)
            residue({x0 + direction * rise * k, row * spacing, 8.0}, {double(direction), 0.0, 0.0}, {0.0, 1.0, 0.0},
                    true);
        return *this;
    }
    // Residues without atoms.
    SheetGeometry& missing(int count) {
        for (int k = 0; k < count; ++k) chain->addResidue("GLY", nextNumber++, ' ');
        return *this;
    }
    // Folds every atom added later whose x lies beyond xFold about the line x = xFold, z = 0 by the given degrees.
    SheetGeometry& foldAt(double xFold, double degrees) {
        double const a = degrees * 3.14159265 / 180.0;
        transform = [=](Geometry::Point const& p) {
            if (p.getX() <= xFold) return p;
            double const dx = p.getX() - xFold;
            return Geometry::Point(xFold + dx * std::cos(a) - p.getZ() * std::sin(a), p.getY(),
                                   dx * std::sin(a) + p.getZ() * std::cos(a));
        };
        return *this;
    }

    Protein::Protein& getProtein() { return *protein; }
    Protein::Chain& getChain() { return *chain; }
    std::unique_ptr<Protein::Protein> release() { return std::move(protein); }

private:
    void residue(Geometry::Point const& ca, Geometry::Point const& dir, Geometry::Point const& side, bool hydrogen) {
        Protein::Residue& r = chain->addResidue("VAL", nextNumber++, ' ');
        Geometry::Point const n = ca - dir * 1.7 + side * 0.5;
        Geometry::Point const c = ca + dir * 1.7 + side * 0.5;
        add(r, n, "N");
        add(r, ca, "CA");
        add(r, c, "C");
        add(r, c + side * 1.23, "O");
        if (hydrogen) add(r, n + side * 1.0, "H");
    }
    void add(Protein::Residue& r, Geometry::Point const& p, std::string const& name) {
        Geometry::Point const q = transform ? transform(p) : p;
        r.addAtom(q.getX(), q.getY(), q.getZ(), name, 20.0);
    }

    std::unique_ptr<Protein::Protein> protein;
    Protein::Chain* chain;
    int nextNumber = 1;
    std::function<Geometry::Point(Geometry::Point const&)> transform;
};

// Strands 0-5 and 8-13 joined by two lifted residues; residues 0, 2, 4 face 13, 11, 9.
inline SheetGeometry hairpin() {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 6, +1).loop(2, 0, 6 * SheetGeometry::rise, +1).strand(1, 5 * SheetGeometry::rise, -1, 6, +1);
    return g;
}

// Strands 0-6 and 10-17 running the same way; residue 10 sits one residue behind residue 0.
inline SheetGeometry parallelPair() {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 7, +1).loop(3, 1, -4 * SheetGeometry::rise, +1).strand(1, -SheetGeometry::rise, +1, 8, -1);
    return g;
}

// Strands 0-5, 8-13 and 16-21 in rows 0, 1 and 2, joined by lifted loops.
inline SheetGeometry threeStrands() {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 6, +1)
        .loop(2, 0, 6 * SheetGeometry::rise, +1)
        .strand(1, 5 * SheetGeometry::rise, -1, 6, +1)
        .loop(2, 1, -SheetGeometry::rise, -1)
        .strand(2, 0.0, +1, 6, +1);
    return g;
}

// A hairpin whose first strand (0-11) misses residue 6 and whose second strand (14-25) follows two missing
// residues: the ladder breaks at the gap.
inline SheetGeometry brokenHairpin() {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 6, +1)
        .missing(1)
        .strand(0, 7 * SheetGeometry::rise, +1, 5, -1)
        .missing(2)
        .strand(1, 11 * SheetGeometry::rise, -1, 12, +1);
    return g;
}

// Residues 0 and 4 bonded both ways, with nothing around them.
inline SheetGeometry lonePair() {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 1, +1).loop(3, 0, SheetGeometry::rise, +1).strand(1, 0.0, +1, 1, -1);
    return g;
}

// "front-back" per strand of each sheet, residue ids; strands after the first with their registration:
// atom and residue on the strand, atom and residue on the previous strand, and the sense.
inline std::vector<std::string> describe(Protein::Chain const& chain) {
    std::vector<std::string> sheets;
    for (auto const& sheet : chain.getSheets()) {
        std::ostringstream out;
        auto const& strands = sheet->getStrands();
        for (std::size_t i = 0; i < strands.size(); ++i) {
            if (i > 0) {
                auto const& r = sheet->getRegistrations()[i - 1];
                char const* atoms[] = {"N", "CA", "C", "O", "H", "OXT"};
                out << " | ";
                out << strands[i]->getFrontResidue().getResidueId() << '-'
                    << strands[i]->getBackResidue().getResidueId() << ' ' << atoms[r.atom]
                    << r.residue->getResidueId() << ' ' << atoms[r.previousAtom] << r.previousResidue->getResidueId()
                    << (r.parallel ? " 1" : " -1");
            } else {
                out << strands[i]->getFrontResidue().getResidueId() << '-'
                    << strands[i]->getBackResidue().getResidueId();
            }
        }
        sheets.push_back(out.str());
    }
    return sheets;
}

#endif
