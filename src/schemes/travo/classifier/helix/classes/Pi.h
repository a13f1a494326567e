#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_PI_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_PI_H

#include "schemes/travo/classifier/helix/classes/Classes.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

// Pi helices from normal length-6 turns of class 2; both ends stay where the extensions leave them.
class Pi : public Classes {
public:
    Pi();

    void scanForHelices(std::vector<Helix>& helices, AssignedResidues const& assigned, TurnPositions const& positions,
                        Protein::Chain const& chain) const override;
    void extendNTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                         Protein::Chain const& chain) const override;
    void extendCTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                         Protein::Chain const& chain) const override;
};

} // namespace Schemes::TRAVO::Classifier::Helix::Classes

#endif
