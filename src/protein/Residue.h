#ifndef VARN_PROTEIN_RESIDUE_H
#define VARN_PROTEIN_RESIDUE_H

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "protein/Atom.h"

namespace Protein {

// "H", "HN" or "D": a name that the amide hydrogen goes by.
bool isAmideHydrogenName(std::string_view name);

class Residue {
public:
    enum torisonAngles_enum { PHI = 0, PSI = 1, OMEGA = 2 };

    // Links itself between the given neighbours, either of which may be null.
    Residue(char chainId, unsigned long residueId, std::string const& name, int sequenceNumber, char insertionCode,
            Residue* predecessor, Residue* successor);
    virtual ~Residue() = default;
    Residue(Residue const&) = default;
    Residue& operator=(Residue const&) = default;

    unsigned long getResidueId() const { return residueId; }
    char getChainId() const { return chainId; }
    std::string const& getName() const { return name; }
    int getSequencePosition() const { return sequenceNumber; }
    char getInsertionCode() const { return insertionCode; }
    Residue* getPredecessor() const { return predecessor; }
    Residue* getSuccessor() const { return successor; }
    std::vector<Atom> const& getAtoms() const { return atoms; }

    // The returned reference is valid until the next atom is added.
    Atom& addAtom(double x, double y, double z, std::string const& name, double bFactor);
    // Throws std::out_of_range when the residue has no atom of that type.
    Atom const& getAtom(Atom::backboneAtomTypes_enum type) const;

    bool hasValidBackbone() const;
    bool isMissing() const { return atoms.empty(); }
    // The amide hydrogen is the atom named "H", or else one named "HN" (as force fields of molecular dynamics name
    // it) or "D" (deuterium, in neutron structures).
    bool hasHydrogen() const { return hydrogenIndex >= 0; }
    Atom const& getHydrogen() const { return getAtom(Atom::H); }
    bool hasOxt() const { return oxtIndex >= 0; }
    Atom const& getOxt() const { return getAtom(Atom::OXT); }

    unsigned long getSequenceLengthTo(Residue const& other) const;
    // Backbone torsion in radians; std::out_of_range when an atom or the neighbour it needs is absent.
    double torsionAngle(torisonAngles_enum angle) const;

    bool operator<(Residue const& other) const;
    bool operator<=(Residue const& other) const;
    bool operator==(Residue const& other) const;

private:
    unsigned long residueId;
    char chainId;
    std::string name;
    int sequenceNumber;
    char insertionCode;
    std::vector<Atom> atoms;
    int hydrogenIndex = -1;
    int oxtIndex = -1;
    Residue* predecessor;
    Residue* successor;
};

// Name (width 3), blank, chain id, sequence number (width 5), insertion code; leaves right adjustment and blank fill set.
std::ostream& operator<<(std::ostream& out, Residue const& residue);

} // namespace Protein

#endif
