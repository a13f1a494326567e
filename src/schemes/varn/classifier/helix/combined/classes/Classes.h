#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_CLASSES_H

#include <utility>
#include <vector>

#include "protein/Chain.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes {

// One helix class of the combined stage: counts the class's turns per residue and takes every run of residues
// covered densely enough and long enough as a core helix.
class Classes {
public:
    // A core helix, or a helix made of cores; residues by residue id.
    struct Helix {
        unsigned long front;
        unsigned long back;
        // The helix class; 0 for an extension core.
        unsigned long classification;
        // For a core, the sum of its residues' counts; 0 for a helix.
        unsigned long overlapSum;

        // Front id, then back id.
        bool operator<(Helix const& other) const {
            return front < other.front || (front == other.front && back < other.back);
        }
        unsigned long length() const { return back + 1 - front; }
    };
    using Counts = std::vector<unsigned long>;

    Classes() = default;
    Classes(Classes const&) = delete;
    Classes& operator=(Classes const&) = delete;
    virtual ~Classes() = default;

    // Adds 1 to the count of every residue covered by one of the class's turns.
    virtual void determineTurnPositions(Counts& counts, Protein::Chain const& chain) const = 0;
    // Appends the class's core helices, in ascending order.
    virtual void classify(std::vector<Helix>& cores, Counts const& counts, Protein::Chain const& chain) const = 0;

    // Adds 1 to the count of every residue of every turn of the category, length and class.
    void determineTurnPositions(Counts& counts, unsigned long category, unsigned long length,
                                unsigned long turnClassification, Protein::Chain const& chain) const;
    // Every maximal run of counts of at least minCount and at least minLength residues is a core of the class.
    void classify(std::vector<Helix>& cores, unsigned long classification, Counts const& counts,
                  unsigned long minCount, unsigned long minLength, Protein::Chain const& chain) const;
};

// A class fixed by its code, its turns (category, length, class) and how dense and long a core must be; Base is
// the handedness's own class base.
template <typename Base>
class Fixed : public Base {
public:
    struct TurnTriple {
        unsigned long category;
        unsigned long length;
        unsigned long classification;
    };

    Fixed(unsigned long classification, std::vector<TurnTriple> triples, unsigned long minCount,
          unsigned long minLength)
        : classification(classification), triples(std::move(triples)), minCount(minCount), minLength(minLength) {}

    using Base::classify;
    using Base::determineTurnPositions;
    void determineTurnPositions(Classes::Counts& counts, Protein::Chain const& chain) const override {
        for (TurnTriple const& triple : triples) {
            determineTurnPositions(counts, triple.category, triple.length, triple.classification, chain);
        }
    }
    void classify(std::vector<Classes::Helix>& cores, Classes::Counts const& counts,
                  Protein::Chain const& chain) const override {
        classify(cores, classification, counts, minCount, minLength, chain);
    }

private:
    unsigned long classification;
    std::vector<TurnTriple> triples;
    unsigned long minCount;
    unsigned long minLength;
};

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes

#endif
