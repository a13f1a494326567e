#ifndef VARN_TESTS_SHEETGEOMETRY_H
#define VARN_TESTS_SHEETGEOMETRY_H

#include <cmath>
#include <functional>
#include <memory>
#include <string>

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

#endif
