#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_HELIX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_HELIX_H

#include <ostream>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/kinked/classes/Kink.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// A helix as the merge of core helices builds it, with its kinks in the order they were found.
class Helix {
public:
    Helix(unsigned long first, unsigned long last, unsigned long classification);
    Helix(Helix const&) = default;
    Helix& operator=(Helix const&) = default;
    virtual ~Helix() = default;

    // First id, then last id.
    virtual bool operator<(Helix const& other) const;
    virtual void setFrontResidueId(unsigned long id);
    virtual void setBackResidueId(unsigned long id);
    virtual void setClassification(unsigned long value);
    virtual unsigned long getFrontResidueId() const;
    virtual unsigned long getBackResidueId() const;
    virtual unsigned long getClassification() const;
    // Appends without any check or ordering.
    virtual void addKink(unsigned long kinkFirst, unsigned long kinkLast, unsigned long kinkClassification);
    virtual std::vector<Kink> const& getKinks() const;
    virtual unsigned long length() const;
    virtual void print(std::ostream& out, Protein::Chain const& chain) const;

protected:
    void clearKinks() { kinks.clear(); }
    // The range and classification part of the description, shared by the derived helices.
    void printRange(std::ostream& out, Protein::Chain const& chain) const;
    void printKinks(std::ostream& out, Protein::Chain const& chain) const;

private:
    unsigned long first;
    unsigned long last;
    unsigned long classification;
    std::vector<Kink> kinks;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
