#ifndef VARN_PROTEIN_SHEET_H
#define VARN_PROTEIN_SHEET_H

#include <vector>

#include "protein/SSE.h"

namespace Protein {

// The strands of one sheet; the chain owns the strands, the sheet only refers to them.
class Sheet {
public:
    // Ties an added strand to the strand added before it.
    struct Registration {
        Residue const* residue;
        Atom::backboneAtomTypes_enum atom;
        Residue const* previousResidue;
        Atom::backboneAtomTypes_enum previousAtom;
        bool parallel;
    };

    explicit Sheet(Strand const& first) : strands{&first} {}
    virtual ~Sheet() = default;

    void addStrand(Strand const& strand, Residue const& residue, Atom::backboneAtomTypes_enum atom,
                   Residue const& previousResidue, Atom::backboneAtomTypes_enum previousAtom, bool parallel) {
        strands.push_back(&strand);
        registrations.push_back({&residue, atom, &previousResidue, previousAtom, parallel});
    }

    std::vector<Strand const*> const& getStrands() const { return strands; }
    // Registration i belongs to strand i + 1.
    std::vector<Registration> const& getRegistrations() const { return registrations; }
    unsigned long size() const { return strands.size(); }

private:
    std::vector<Strand const*> strands;
    std::vector<Registration> registrations;
};

// A binding pocket: residues of one or more chains, not owned.
class Pocket {
public:
    Pocket(unsigned long pocketId, std::vector<Residue*> const& residues, std::string const& proteinId)
        : pocketId(pocketId), proteinId(proteinId), residues(residues) {}
    virtual ~Pocket() = default;

    unsigned long getPocketId() const { return pocketId; }
    std::string const& getProteinId() const { return proteinId; }
    std::vector<Residue*> const& getResidues() const { return residues; }
    unsigned long size() const { return residues.size(); }

private:
    unsigned long pocketId;
    std::string proteinId;
    std::vector<Residue*> residues;
};

} // namespace Protein

#endif
