/*
 * Holds one backbone contact between a front and a back residue id, with the atom type at each end
 * and an energy, behind read-only virtual getters. Ordering compares only the two residue ids, so
 * sorted contacts and contacts in ordered containers line up by span.
 */
#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CONTACT_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CONTACT_H

#include "protein/Atom.h"

namespace Schemes::TRAVO::Classifier::Turn {

// A backbone contact between two residue ids of a chain, ordered by front and then back residue.
class Contact {
public:
    Contact(unsigned long frontResidueId, Protein::Atom::backboneAtomTypes_enum frontAtomType,
            unsigned long backResidueId, Protein::Atom::backboneAtomTypes_enum backAtomType, double energy)
        : frontResidueId(frontResidueId), frontAtomType(frontAtomType), backResidueId(backResidueId),
          backAtomType(backAtomType), energy(energy) {}
    Contact(Contact const&) = default;
    Contact& operator=(Contact const&) = default;
    virtual ~Contact() = default;

    virtual unsigned long getFrontResidueId() const { return frontResidueId; }
    virtual Protein::Atom::backboneAtomTypes_enum getFrontAtomType() const { return frontAtomType; }
    virtual unsigned long getBackResidueId() const { return backResidueId; }
    virtual Protein::Atom::backboneAtomTypes_enum getBackAtomType() const { return backAtomType; }
    virtual double getEnergy() const { return energy; }
    // Counts both ends, so front 10 and back 13 give 4; back must not lie before front, or the
    // unsigned difference wraps.
    virtual unsigned long length() const { return backResidueId - frontResidueId + 1; }

    // Atom types and energy play no part, so two contacts over the same residues are equivalent
    // under this order.
    bool operator<(Contact const& other) const {
        return frontResidueId < other.frontResidueId ||
               (frontResidueId == other.frontResidueId && backResidueId < other.backResidueId);
    }

private:
    unsigned long frontResidueId;
    Protein::Atom::backboneAtomTypes_enum frontAtomType;
    unsigned long backResidueId;
    Protein::Atom::backboneAtomTypes_enum backAtomType;
    double energy;
};

} // namespace Schemes::TRAVO::Classifier::Turn

#endif
