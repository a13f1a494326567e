#ifndef VARN_CRITERIA_HBONDCRITERION_H
#define VARN_CRITERIA_HBONDCRITERION_H

#include <utility>

#include "protein/Residue.h"

namespace HBondCriterion {

// Decides whether an acceptor atom of one residue and a donor atom of another form a hydrogen bond.
// The double is the energy, or the distance for IntraMolecular; {false, 0.0} when the criterion gives up early.
class HBondCriterion {
public:
    virtual ~HBondCriterion() = default;
    virtual std::pair<bool, double> isHBond(Protein::Residue const& acceptor,
                                            Protein::Atom::backboneAtomTypes_enum acceptorAtom,
                                            Protein::Residue const& donor,
                                            Protein::Atom::backboneAtomTypes_enum donorAtom) const = 0;
};

// Electrostatic energy of the two dipoles.
class DSSP : public HBondCriterion {
public:
    DSSP(double threshold, double q1, double q2, double f, double minDistance);
    std::pair<bool, double> isHBond(Protein::Residue const& acceptor, Protein::Atom::backboneAtomTypes_enum acceptorAtom,
                                    Protein::Residue const& donor,
                                    Protein::Atom::backboneAtomTypes_enum donorAtom) const override;

private:
    double threshold;
    double factor;
    double minDistance;
};

// 12-10 potential with an angular factor.
class Mayo : public HBondCriterion {
public:
    Mayo(double threshold, double R0, double D0);
    std::pair<bool, double> isHBond(Protein::Residue const& acceptor, Protein::Atom::backboneAtomTypes_enum acceptorAtom,
                                    Protein::Residue const& donor,
                                    Protein::Atom::backboneAtomTypes_enum donorAtom) const override;

protected:
    // D0 (5 rho^12 - 6 rho^10) with rho = R0 / distance.
    double distanceEnergy(double distance) const;

    double threshold;
    double R0;
    double D0;
};

// Mayo's distance term within a distance window, with an angle cut-off and a hybridisation term.
class Dahiyat : public Mayo {
public:
    Dahiyat(double threshold, double R0, double D0, double minDistance, double maxDistance, double minAngle);
    std::pair<bool, double> isHBond(Protein::Residue const& acceptor, Protein::Atom::backboneAtomTypes_enum acceptorAtom,
                                    Protein::Residue const& donor,
                                    Protein::Atom::backboneAtomTypes_enum donorAtom) const override;

private:
    double minDistance;
    double maxDistance;
    double minAngle;
};

// A distance window between the two atoms asked for; needs no hydrogen.
class IntraMolecular : public HBondCriterion {
public:
    IntraMolecular(double minDistance, double maxDistance);
    std::pair<bool, double> isHBond(Protein::Residue const& acceptor, Protein::Atom::backboneAtomTypes_enum acceptorAtom,
                                    Protein::Residue const& donor,
                                    Protein::Atom::backboneAtomTypes_enum donorAtom) const override;

private:
    double minDistance;
    double maxDistance;
};

// 8-6 distance potential with a piecewise angular factor.
class Stride : public HBondCriterion {
public:
    Stride(double threshold, double Em, double rm);
    std::pair<bool, double> isHBond(Protein::Residue const& acceptor, Protein::Atom::backboneAtomTypes_enum acceptorAtom,
                                    Protein::Residue const& donor,
                                    Protein::Atom::backboneAtomTypes_enum donorAtom) const override;

private:
    double C8;
    double C6;
    double K1;
    double K2;
    double threshold;
};

} // namespace HBondCriterion

#endif
