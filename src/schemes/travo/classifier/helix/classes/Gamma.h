#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_GAMMA_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_GAMMA_H

#include "schemes/travo/classifier/helix/classes/Classes.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

// 2.27 helices from normal length-3 turns of class 1, kept off residues of earlier helices; no cap motifs.
class Gamma : public Classes {
public:
    Gamma();

    void scanForHelices(std::vector<Helix>& helices, AssignedResidues const& assigned, TurnPositions const& positions,
                        Protein::Chain const& chain) const override;
    void extendNTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                         Protein::Chain const& chain) const override;
    void extendCTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                         Protein::Chain const& chain) const override;
};

} // namespace Schemes::TRAVO::Classifier::Helix::Classes

#endif
