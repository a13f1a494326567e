#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_FIXEDCLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_FIXEDCLASSES_H

#include <vector>

#include "schemes/varn/classifier/helix/blocked/classes/Classes.h"
#include "schemes/varn/classifier/helix/cut/classes/FixedClasses.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

// A detector fixed by its class code, its CA distance threshold, the turns that make up the class and how dense
// and long a core must be.
using FixedClasses = Cut::Classes::FixedSplit<Classes>;

// A fixed detector whose core helices pass unsplit and are never blocked.
class UnsplitClasses : public FixedClasses {
public:
    using FixedClasses::FixedClasses;
    using FixedClasses::splitAndBlockCoreHelix;

    void splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, Kinked::Classes::CoreHelix const& coreHelix,
                                TurnOverlaps const& overlaps, Protein::Chain const& chain) const override;
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes

#endif
