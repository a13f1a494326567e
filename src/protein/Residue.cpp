/*
 * Holds one residue's atoms in input order and records which atom index holds the amide hydrogen
 * and which holds OXT, with -1 meaning none. Backbone getters rely on N, CA, C and O being the
 * first four atoms. The residue is linked to its neighbours so that phi, psi and omega can reach
 * atoms across the peptide bond. The comparison operators order residues by chain id and then
 * residue id.
 */
#include "protein/Residue.h"

#include <ostream>
#include <stdexcept>
#include <string_view>

namespace Protein {

// Names are compared as views: no call into the library, and no length count of the literal, per comparison.
using namespace std::string_view_literals;

bool isAmideHydrogenName(std::string_view name) { return name == "H"sv || name == "HN"sv || name == "D"sv; }

Residue::Residue(char chainId, unsigned long residueId, std::string const& name, int sequenceNumber,
                 char insertionCode, Residue* predecessor, Residue* successor)
    : residueId(residueId), chainId(chainId), name(name), sequenceNumber(sequenceNumber),
      insertionCode(insertionCode), predecessor(predecessor), successor(successor) {
    // Setting the back pointers here keeps the links two-way no matter which side is built first.
    if (predecessor) predecessor->successor = this;
    if (successor) successor->predecessor = this;
}

Atom& Residue::addAtom(double x, double y, double z, std::string const& atomName, double bFactor) {
    atoms.emplace_back(x, y, z, atomName, bFactor);
    // The index is taken after emplace_back. For atoms read as HN then H, the index ends on H. For
    // atoms read as H then HN, it stays on H because HN does not replace an existing H.
    int const index = static_cast<int>(atoms.size()) - 1;
    // "HN" and "D" stand in for an "H" only where the residue has none.
    if (atomName == "H"sv) hydrogenIndex = index;
    else if (isAmideHydrogenName(atomName) && !(hasHydrogen() && getHydrogen().getName() == "H"sv))
        hydrogenIndex = index;
    else if (atomName == "OXT"sv) oxtIndex = index;
    return atoms.back();
}

Atom const& Residue::getAtom(Atom::backboneAtomTypes_enum type) const {
    switch (type) {
    // A stored index of -1 becomes the largest size_t after the cast, so at() throws
    // std::out_of_range when there is no such atom.
    case Atom::H: return atoms.at(static_cast<std::size_t>(hydrogenIndex));
    case Atom::OXT: return atoms.at(static_cast<std::size_t>(oxtIndex));
    // The enum value is used directly as the index. It names the right atom only when
    // hasValidBackbone holds, and at() throws when the residue has fewer atoms.
    default: return atoms.at(static_cast<std::size_t>(type));
    }
}

bool Residue::hasValidBackbone() const {
    // An OXT in the fourth place also counts as a valid backbone, as can happen at a terminus.
    return atoms.size() >= 4 && atoms[0].getName() == "N"sv && atoms[1].getName() == "CA"sv &&
           atoms[2].getName() == "C"sv && (atoms[3].getName() == "O"sv || atoms[3].getName() == "OXT"sv);
}

unsigned long Residue::getSequenceLengthTo(Residue const& other) const {
    // The count is inclusive and symmetric: ids 4 and 7 give 4 either way, and a residue to itself
    // gives 1.
    return (residueId > other.residueId ? residueId - other.residueId : other.residueId - residueId) + 1;
}

double Residue::torsionAngle(torisonAngles_enum angle) const {
    // The lambda reads atoms by position, so each angle assumes N, CA, C order in slots 0 to 2.
    auto const& p = [this](std::size_t i) -> Geometry::Point const& { return atoms.at(i).getPoint(); };
    switch (angle) {
    case PHI:
        if (!predecessor) throw std::out_of_range("Residue has no predecessor for phi");
        return Geometry::Point::dihedralAngle(predecessor->getAtom(Atom::C).getPoint(), p(0), p(1), p(2));
    case PSI:
        if (!successor) throw std::out_of_range("Residue has no successor for psi");
        return Geometry::Point::dihedralAngle(p(0), p(1), p(2), successor->getAtom(Atom::N).getPoint());
    case OMEGA:
        if (!successor) throw std::out_of_range("Residue has no successor for omega");
        return Geometry::Point::dihedralAngle(p(1), p(2), successor->getAtom(Atom::N).getPoint(),
                                              successor->getAtom(Atom::CA).getPoint());
    }
    // Reached only for a value outside the three enum constants.
    return 0.0;
}

bool Residue::operator<(Residue const& other) const {
    // Casting to signed char makes the order the same whether plain char is signed or not. A
    // chain-id byte above 127 therefore sorts before 'A'.
    auto const a = static_cast<signed char>(chainId);
    auto const b = static_cast<signed char>(other.chainId);
    return a < b || (a == b && residueId < other.residueId);
}

bool Residue::operator<=(Residue const& other) const {
    auto const a = static_cast<signed char>(chainId);
    auto const b = static_cast<signed char>(other.chainId);
    return a < b || (a == b && residueId <= other.residueId);
}

bool Residue::operator==(Residue const& other) const {
    // The name and sequence number take no part in equality, only the chain and the position in
    // it.
    return chainId == other.chainId && residueId == other.residueId;
}

std::ostream& operator<<(std::ostream& out, Residue const& residue) {
    out.setf(std::ios::right, std::ios::adjustfield);
    out.fill(' ');
    out.width(3);
    // For example, ALA in chain A at 12 with a blank code prints as "ALA A   12 ".
    out << residue.getName() << ' ' << residue.getChainId();
    out.width(5);
    out << residue.getSequencePosition() << residue.getInsertionCode();
    return out;
}

} // namespace Protein
