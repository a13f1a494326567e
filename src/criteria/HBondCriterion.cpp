/*
 * Five hydrogen-bond criteria, each reducing backbone atoms of an acceptor and a donor residue to
 * one number and testing it against its own limits. All but IntraMolecular first require the donor
 * to carry a hydrogen. The four energy criteria end in decide(), and Dahiyat reuses Mayo's
 * distance term once its own distance and angle cut-offs pass.
 */
#include "criteria/HBondCriterion.h"

#include <algorithm>
#include <cmath>

namespace HBondCriterion {

namespace {

using Protein::Atom;
using Result = std::pair<bool, double>;

// The early result: no bond and 0.0, whatever the threshold.
Result const noBond{false, 0.0};
double const radiansPerDegree = 3.14159265 / 180.0;

Geometry::Point const& at(Protein::Residue const& residue, Atom::backboneAtomTypes_enum type) {
    return residue.getAtom(type).getPoint();
}

double cosOfDegrees(double degrees) { return std::cos(degrees * radiansPerDegree); }

// Written as threshold >= energy so that a NaN energy never bonds.
Result decide(double threshold, double energy) { return {threshold >= energy, energy}; }

} // namespace

// The charges and the factor are folded into one constant: q1 0.42, q2 0.20 and f 332 give 27.888.
DSSP::DSSP(double threshold, double q1, double q2, double f, double minDistance)
    : threshold(threshold), factor(f * (q2 * q1)), minDistance(minDistance) {}

Result DSSP::isHBond(Protein::Residue const& acceptor, Atom::backboneAtomTypes_enum acceptorAtom,
                     Protein::Residue const& donor, Atom::backboneAtomTypes_enum donorAtom) const {
    if (!donor.hasHydrogen()) return noBond;
    Geometry::Point const& n = at(donor, Atom::N);
    // The distance test always uses the carbonyl O, also when OXT is the acceptor.
    if (!(at(acceptor, Atom::O).getDistance(n) >= minDistance)) return noBond;
    Geometry::Point const& a = at(acceptor, acceptorAtom);
    Geometry::Point const& c = at(acceptor, Atom::C);
    Geometry::Point const& d = at(donor, donorAtom);
    // Inverse distances O-N plus C-H minus O-H minus C-N. For example, 2.9, 3.0, 1.9 and 3.9 Å
    // with factor 27.888 give about -2.92, which bonds under a threshold of -0.5.
    double const energy =
        factor * (1.0 / a.getDistance(n) + 1.0 / c.getDistance(d) - 1.0 / a.getDistance(d) - 1.0 / c.getDistance(n));
    return decide(threshold, energy);
}

Mayo::Mayo(double threshold, double R0, double D0) : threshold(threshold), R0(R0), D0(D0) {}

double Mayo::distanceEnergy(double distance) const {
    // At distance equal to R0, rho is 1 and the energy is -D0, the lowest it gets; with R0 2.8 and
    // D0 8.0 that is -8.0 at 2.8 Å.
    double const rho = R0 / distance;
    double const rho10 = std::pow(rho, 10);
    return D0 * (rho10 * 5.0 * rho * rho - rho10 * 6.0);
}

Result Mayo::isHBond(Protein::Residue const& acceptor, Atom::backboneAtomTypes_enum acceptorAtom,
                     Protein::Residue const& donor, Atom::backboneAtomTypes_enum donorAtom) const {
    if (!donor.hasHydrogen()) return noBond;
    Geometry::Point const& a = at(acceptor, acceptorAtom);
    Geometry::Point const& n = at(donor, Atom::N);
    double const theta = at(donor, donorAtom).getAngularSpanBy(a, n);
    // The fourth power of the cosine weakens the energy quickly: theta 60 keeps 0.0625 of it.
    return decide(threshold, distanceEnergy(a.getDistance(n)) * std::pow(cosOfDegrees(theta), 4));
}

Dahiyat::Dahiyat(double threshold, double R0, double D0, double minDistance, double maxDistance, double minAngle)
    : Mayo(threshold, R0, D0), minDistance(minDistance), maxDistance(maxDistance), minAngle(minAngle) {}

Result Dahiyat::isHBond(Protein::Residue const& acceptor, Atom::backboneAtomTypes_enum acceptorAtom,
                        Protein::Residue const& donor, Atom::backboneAtomTypes_enum donorAtom) const {
    if (!donor.hasHydrogen()) return noBond;
    Geometry::Point const& a = at(acceptor, acceptorAtom);
    Geometry::Point const& n = at(donor, Atom::N);
    double const distance = a.getDistance(n);
    // Negated so that a NaN distance also falls outside the window.
    if (!(minDistance <= distance && distance <= maxDistance)) return noBond;
    Geometry::Point const& d = at(donor, donorAtom);
    Geometry::Point const& c = at(acceptor, Atom::C);
    double const theta = d.getAngularSpanBy(n, a);
    // The same form keeps a NaN angle out; with minAngle 130, a theta of 129.9 is refused.
    if (!(theta >= minAngle)) return noBond;
    double const phi = a.getAngularSpanBy(d, c);

    // Angle between the acceptor's and the donor's peptide planes, folded into [90, 180].
    Geometry::Point const nA = Geometry::Point::normalOfPlane(at(acceptor, Atom::CA), c, a);
    Geometry::Point const nD = Geometry::Point::normalOfPlane(at(donor, Atom::CA), n, d);
    // Rounding can push the cosine of (anti)parallel planes just past +-1; a zero normal still gives NaN.
    double const cosine = std::clamp(nA.dotProduct(nD) / (nD.length() * nA.length()), -1.0, 1.0);
    // acos gives radians and the constant turns them into degrees, so a fold of 30 becomes 150.
    double gamma = std::acos(cosine) * Geometry::Point::PI180;
    if (gamma < 90.0) gamma = 180.0 - gamma;
    // The larger of the plane angle and the angle at the acceptor.
    double const psi = gamma > phi ? gamma : phi;

    double const cosTheta = cosOfDegrees(theta);
    double const cosPsi = cosOfDegrees(psi);
    // Theta and psi of 180 keep the full distance energy.
    return decide(threshold, (cosTheta * cosTheta * (cosPsi * cosPsi)) * distanceEnergy(distance));
}

IntraMolecular::IntraMolecular(double minDistance, double maxDistance)
    : minDistance(minDistance), maxDistance(maxDistance) {}

Result IntraMolecular::isHBond(Protein::Residue const& acceptor, Atom::backboneAtomTypes_enum acceptorAtom,
                               Protein::Residue const& donor, Atom::backboneAtomTypes_enum donorAtom) const {
    // No hydrogen test, and the distance itself is returned as the number.
    double const distance = at(acceptor, acceptorAtom).getDistance(at(donor, donorAtom));
    return {minDistance <= distance && distance <= maxDistance, distance};
}

Stride::Stride(double threshold, double Em, double rm)
    : C8(std::pow(rm, 8) * (Em * -3.0)), C6((Em * -4.0) * std::pow(rm, 6)), K1(0.9053057769675007),
      K2(0.9980425854358608), threshold(threshold) {}

Result Stride::isHBond(Protein::Residue const& acceptor, Atom::backboneAtomTypes_enum acceptorAtom,
                       Protein::Residue const& donor, Atom::backboneAtomTypes_enum donorAtom) const {
    if (!donor.hasHydrogen()) return noBond;
    Geometry::Point const& a = at(acceptor, acceptorAtom);
    Geometry::Point const& c = at(acceptor, Atom::C);
    Geometry::Point const& d = at(donor, donorAtom);
    double const r = a.getDistance(at(donor, Atom::N));
    double const distanceEnergy = C8 / std::pow(r, 8) - C6 / std::pow(r, 6);

    // The H projected into the acceptor's peptide plane: out-of-plane and in-plane angles.
    Geometry::Point const p = d.projectOntoPlane(a, at(acceptor, Atom::CA), c);
    double const tOut = a.getAngularSpanBy(d, p);
    double const tIn = c.getAngularSpanBy(c + (p - a), a);

    double factor = 0.0;
    // A tIn of 45 gives 0.9 + 0.1 * sin(90) = 1.0 times cos(tOut). A tIn above 110, or not above
    // 0, leaves the factor and the energy at 0, which bonds only under a threshold of 0 or more.
    if (tIn > 0.0 && tIn <= 90.0) {
        factor = (0.9 + 0.1 * std::sin(2.0 * tIn * radiansPerDegree)) * cosOfDegrees(tOut);
    } else if (tIn > 90.0 && tIn <= 110.0) {
        double const cosIn = cosOfDegrees(tIn);
        factor = K1 * std::pow(K2 - cosIn * cosIn, 3) * cosOfDegrees(tOut);
    }
    return decide(threshold, factor * distanceEnergy);
}

} // namespace HBondCriterion
