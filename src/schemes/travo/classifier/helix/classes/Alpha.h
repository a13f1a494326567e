/*
 * Declares a helix class that overrides all five per-class steps of Classes, so Classes::classify
 * runs it in full. scanForHelices appends the cores, and each new helix is then widened at its N
 * end and then its C end over the class's own turn positions. Last, its two cap checks move the
 * ends using the separate cap positions, which Gamma and Pi leave untouched.
 */
#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_ALPHA_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_ALPHA_H

#include "schemes/travo/classifier/helix/classes/Classes.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

// Alpha helices from normal length-5 turns of class 1, with N- and C-cap motifs.
class Alpha : public Classes {
public:
    Alpha();

    void scanForHelices(std::vector<Helix>& helices, AssignedResidues const& assigned, TurnPositions const& positions,
                        Protein::Chain const& chain) const override;
    void extendNTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                         Protein::Chain const& chain) const override;
    void extendCTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                         Protein::Chain const& chain) const override;
    void checkNCapMotifs(Helix& helix, AssignedResidues const& assigned, TurnPositions const& capPositions,
                         Protein::Chain const& chain) const override;
    void checkCCapMotifs(Helix& helix, AssignedResidues const& assigned, TurnPositions const& capPositions,
                         Protein::Chain const& chain) const override;
};

} // namespace Schemes::TRAVO::Classifier::Helix::Classes

#endif
