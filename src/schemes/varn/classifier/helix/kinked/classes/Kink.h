#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_KINK_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_KINK_H

#include <ostream>

#include "protein/Chain.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// A kink inside a helix, or, through the sheet stage's derived kink, inside a strand; residues by residue id.
class Kink {
public:
    Kink(unsigned long first, unsigned long last, unsigned long classification)
        : first(first), last(last), classification(classification) {}
    Kink(Kink const&) = default;
    Kink& operator=(Kink const&) = default;
    virtual ~Kink() = default;

    virtual bool operator<(Kink const& other) const {
        return first < other.first || (first == other.first && last < other.last);
    }
    virtual unsigned long getFrontResidueId() const { return first; }
    virtual unsigned long getBackResidueId() const { return last; }
    virtual unsigned long getClassification() const { return classification; }
    // " (id) residue - (id) residue classification: n"; both residues are looked up before anything is written.
    virtual void print(std::ostream& out, Protein::Chain const& chain) const {
        Protein::Residue const& front = *chain.getResidues().at(first);
        Protein::Residue const& back = *chain.getResidues().at(last);
        out << " (" << first << ") " << front << " - (" << last << ") " << back
            << " classification: " << classification;
    }

private:
    unsigned long first;
    unsigned long last;
    unsigned long classification;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
