#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_FIXEDCLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_FIXEDCLASSES_H

#include <utility>
#include <vector>

#include "schemes/varn/classifier/helix/cut/classes/Classes.h"
#include "schemes/varn/classifier/helix/kinked/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

// Every fixed split detector keeps core pieces of at least three residues.
inline unsigned long const minCorePieceLength = 3;

// A split detector fixed by its class code, its CA distance threshold, the turns that make up the class and how
// dense and long a core must be. Base is this layer's detector or one derived from it.
template <typename Base>
class FixedSplit : public Kinked::Classes::Fixed<Base> {
public:
    FixedSplit(unsigned long classification, double caDistanceThreshold,
               std::vector<Kinked::Classes::Classes::TurnTriple> triples, unsigned long minCount,
               unsigned long minLength)
        : Kinked::Classes::Fixed<Base>(std::move(triples), minCount, minLength, classification, caDistanceThreshold,
                                       minCorePieceLength) {}
};

using FixedClasses = FixedSplit<Classes>;

// A fixed detector whose core helices pass unsplit.
class UnsplitClasses : public FixedClasses {
public:
    using FixedClasses::FixedClasses;
    void splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                TurnOverlaps const& overlaps, Protein::Chain const& chain) const override;
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes

#endif
