#ifndef VARN_PROTEIN_SSE_H
#define VARN_PROTEIN_SSE_H

#include <string>
#include <vector>

#include "protein/Residue.h"

namespace Protein {

// A kink inside an element; in the helix stages its classification is ten times the class before it plus the class after.
class Kink {
public:
    Kink(Residue const& front, Residue const& back, unsigned long classification, std::string const& comment)
        : front(&front), back(&back), classification(classification), comment(comment) {}

    Residue const& getFrontResidue() const { return *front; }
    Residue const& getBackResidue() const { return *back; }
    unsigned long getClassification() const { return classification; }
    std::string const& getComment() const { return comment; }

private:
    Residue const* front;
    Residue const* back;
    unsigned long classification;
    std::string comment;
};

// A secondary-structure element from a front to a back residue of one chain.
class SSE {
public:
    SSE(Residue const& front, Residue const& back, unsigned long classification, double purity,
        std::string const& comment)
        : front(&front), back(&back), classification(classification), purity(purity), comment(comment) {}
    virtual ~SSE() = default;
    virtual unsigned long getType() const = 0;

    Residue const& getFrontResidue() const { return *front; }
    Residue const& getBackResidue() const { return *back; }
    unsigned long getClassification() const { return classification; }
    double getPurity() const { return purity; }
    std::string const& getComment() const { return comment; }
    std::vector<Kink> const& getKinks() const { return kinks; }

    unsigned long length() const { return back->getResidueId() + 1 - front->getResidueId(); }
    // The returned reference is valid until the next kink is added.
    Kink& addKink(Residue const& kinkFront, Residue const& kinkBack, unsigned long kinkClassification,
                  std::string const& kinkComment);

    // Front residue first, then back residue.
    bool operator<(SSE const& other) const;

private:
    Residue const* front;
    Residue const* back;
    unsigned long classification;
    double purity;
    std::string comment;
    std::vector<Kink> kinks;
};

class Helix : public SSE {
public:
    using SSE::SSE;
    unsigned long getType() const override { return 0; }
};

class Strand : public SSE {
public:
    using SSE::SSE;
    unsigned long getType() const override { return 1; }
};

// Turn category: normal 0, reverse 1, open 2.
enum turnCategories_enum { NORMAL = 0, REVERSE = 1, OPEN = 2 };

class Turn : public SSE {
public:
    Turn(Residue const& front, Residue const& back, unsigned long category, unsigned long classification,
         double energy, double purity, std::string const& comment)
        : SSE(front, back, classification, purity, comment), category(category), energy(energy) {}
    unsigned long getType() const override { return 2; }

    unsigned long getCategory() const { return category; }
    void setCategory(unsigned long value) { category = value; }
    // The hydrogen-bond energy, or the CA-CA distance of an open turn.
    double getEnergy() const { return energy; }
    void setEnergy(double value) { energy = value; }

private:
    unsigned long category;
    double energy;
};

} // namespace Protein

#endif
