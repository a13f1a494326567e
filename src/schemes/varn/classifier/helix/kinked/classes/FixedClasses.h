#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_FIXEDCLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_FIXEDCLASSES_H

#include <utility>
#include <vector>

#include "schemes/varn/classifier/helix/kinked/classes/Classes.h"

// Detector building blocks for every layer: Base is a layer's detector (or one derived from it), built from the
// arguments that follow the block's own.
namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// A detector fixed by the turns that make up its class and by how dense and long a core must be.
template <typename Base>
class Fixed : public Base {
public:
    template <typename... BaseArguments>
    Fixed(std::vector<Classes::TurnTriple> triples, unsigned long minCount, unsigned long minLength,
          BaseArguments&&... baseArguments)
        : Base(std::forward<BaseArguments>(baseArguments)...), triples(std::move(triples)), minCount(minCount),
          minLength(minLength) {}

    using Base::determineTurnOverlaps;
    // Counts the turns of every triple, in order, on the same counts.
    void determineTurnOverlaps(TurnOverlaps& overlaps, Protein::Chain const& chain) const override {
        for (Classes::TurnTriple const& triple : triples) {
            this->determineTurnOverlaps(overlaps, triple.category, triple.length, triple.classification, chain);
        }
    }
    void determineCoreSegments(Classes::Segments& segments, TurnOverlaps const& overlaps,
                               Protein::Chain const& chain) const override {
        this->determineSegments(segments, overlaps, minCount, minLength, chain);
    }

private:
    std::vector<Classes::TurnTriple> triples;
    unsigned long minCount;
    unsigned long minLength;
};

// A detector that counts no turns and gives no segments: the extension class of helices that are not extended.
template <typename Base>
class WithoutTurns : public Base {
public:
    using Base::Base;
    using Base::determineTurnOverlaps;
    void determineTurnOverlaps(TurnOverlaps&, Protein::Chain const&) const override {}
    void determineCoreSegments(Classes::Segments&, TurnOverlaps const&, Protein::Chain const&) const override {}
};

// A detector without hull segments: the hull of each of its core helices stays its core.
template <typename Base>
class WithoutHull : public Base {
public:
    using Base::Base;
    void determineHullSegments(Classes::Segments&, TurnOverlaps const&, Protein::Chain const&) const override {}
};

using FixedClasses = Fixed<Classes>;

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
