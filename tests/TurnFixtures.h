#ifndef VARN_TESTS_TURNFIXTURES_H
#define VARN_TESTS_TURNFIXTURES_H

// Chains built in memory for the turn stage's tests.

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "criteria/HBondCriterion.h"
#include "geometry/Point.h"
#include "protein/Chain.h"

namespace TurnFixtures {

using Geometry::Point;
using Protein::Atom;

// Places d so that |cd| = length, the angle b-c-d = angle and the dihedral a-b-c-d = torsion (degrees).
inline Point place(Point const& a, Point const& b, Point const& c, double length, double angle, double torsion) {
    double const radians = 3.14159265358979323846 / 180.0;
    Point bc = c - b;
    bc.normalize();
    Point n = (b - a).crossProduct(bc);
    n.normalize();
    Point const m = n.crossProduct(bc);
    double const x = -length * std::cos(angle * radians);
    double const y = length * std::sin(angle * radians) * std::cos(torsion * radians);
    double const z = length * std::sin(angle * radians) * std::sin(torsion * radians);
    return c + bc * x + m * y + n * z;
}

struct Torsions {
    double phi;
    double psi;
    double omega;
};

// Appends an ideal backbone with N, CA, C, O and, from the second residue on, H, residue i taking the phi, psi
// and omega of torsions[i] (the first phi and the last psi and omega have no atoms to act on). When oxt is set
// the last residue also gets an OXT. Residues are numbered from firstNumber.
inline void addBackbone(Protein::Chain& chain, std::vector<Torsions> const& torsions, bool oxt = false,
                        int firstNumber = 1) {
    std::size_t const count = torsions.size();
    std::vector<Point> n(count), ca(count), c(count);
    n[0] = Point(0.0, 1.458, 0.0);
    ca[0] = Point(0.0, 0.0, 0.0);
    c[0] = place(Point(1.0, 2.0, 0.0), n[0], ca[0], 1.525, 111.2, -60.0);
    for (std::size_t i = 1; i < count; ++i) {
        n[i] = place(n[i - 1], ca[i - 1], c[i - 1], 1.329, 116.2, torsions[i - 1].psi);
        ca[i] = place(ca[i - 1], c[i - 1], n[i], 1.458, 121.7, torsions[i - 1].omega);
        c[i] = place(c[i - 1], n[i], ca[i], 1.525, 111.2, torsions[i].phi);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Protein::Residue& residue = chain.addResidue("ALA", firstNumber + static_cast<int>(i), ' ');
        // The carbonyl O lies trans to the next N: psi + 180 from the residue's own N.
        Point const o = place(n[i], ca[i], c[i], 1.231, 120.5, torsions[i].psi + 180.0);
        residue.addAtom(n[i].getX(), n[i].getY(), n[i].getZ(), "N", 1.0);
        residue.addAtom(ca[i].getX(), ca[i].getY(), ca[i].getZ(), "CA", 1.0);
        residue.addAtom(c[i].getX(), c[i].getY(), c[i].getZ(), "C", 1.0);
        residue.addAtom(o.getX(), o.getY(), o.getZ(), "O", 1.0);
        if (i > 0) {
            // In the peptide plane, on the far side of N from CA.
            Point const h = place(ca[i], c[i - 1], n[i], 1.01, 119.5, 180.0);
            residue.addAtom(h.getX(), h.getY(), h.getZ(), "H", 1.0);
        }
        if (oxt && i + 1 == count) {
            Point const x = place(n[i], ca[i], c[i], 1.25, 118.0, torsions[i].psi);
            residue.addAtom(x.getX(), x.getY(), x.getZ(), "OXT", 1.0);
        }
    }
}

// Appends count residues with a valid backbone on a straight line, 3.8 Angstrom apart, each with an H.
inline void addResidues(Protein::Chain& chain, unsigned long count, std::string const& name = "ALA") {
    for (unsigned long i = 0; i < count; ++i) {
        double const x = 3.8 * static_cast<double>(chain.size());
        Protein::Residue& residue = chain.addResidue(name, static_cast<int>(chain.size()) + 1, ' ');
        residue.addAtom(x, 0.0, 0.0, "N", 1.0);
        residue.addAtom(x + 1.0, 0.5, 0.0, "CA", 1.0);
        residue.addAtom(x + 2.0, 0.0, 0.0, "C", 1.0);
        residue.addAtom(x + 2.0, -1.2, 0.0, "O", 1.0);
        residue.addAtom(x - 0.5, 0.9, 0.0, "H", 1.0);
    }
}

// Bonds exactly the listed (acceptor id, acceptor atom, donor id, donor atom) quadruples, with their energy.
class TableCriterion : public HBondCriterion::HBondCriterion {
public:
    using Key = std::tuple<unsigned long, int, unsigned long, int>;

    TableCriterion& bond(unsigned long acceptor, Atom::backboneAtomTypes_enum acceptorAtom, unsigned long donor,
                         Atom::backboneAtomTypes_enum donorAtom, double energy) {
        bonds[Key(acceptor, acceptorAtom, donor, donorAtom)] = energy;
        return *this;
    }

    std::pair<bool, double> isHBond(Protein::Residue const& acceptor, Atom::backboneAtomTypes_enum acceptorAtom,
                                    Protein::Residue const& donor,
                                    Atom::backboneAtomTypes_enum donorAtom) const override {
        // The atoms asked for must exist, as with the real criteria.
        acceptor.getAtom(acceptorAtom);
        donor.getAtom(donorAtom);
        auto const found = bonds.find(Key(acceptor.getResidueId(), acceptorAtom, donor.getResidueId(), donorAtom));
        if (found == bonds.end()) return {false, 0.0};
        return {true, found->second};
    }

private:
    std::map<Key, double> bonds;
};

} // namespace TurnFixtures

#endif
