#ifndef VARN_CRITERIA_HATOMCRITERION_H
#define VARN_CRITERIA_HATOMCRITERION_H

#include <vector>

#include "protein/Residue.h"

namespace HAtomCriterion {

// Places the amide hydrogen of a residue from its own N and CA and the preceding residue's C (and O).
class HAtomCriterion {
public:
    virtual ~HAtomCriterion() = default;
    // Adds the atom "H" (B-factor 0.0); the residue needs a predecessor, and both need their backbone atoms.
    virtual void setHydrogen(Protein::Residue& residue) const = 0;
};

// The bisector of the C(p)-N and CA-N directions, turned by a tilt angle towards CA inside their plane.
class McDonald : public HAtomCriterion {
public:
    explicit McDonald(double angle);
    void setHydrogen(Protein::Residue& residue) const override;

private:
    // [0] the angle in degrees, [1] its cosine, [2] its sine.
    std::vector<double> values;
};

// Parallel to the preceding residue's O->C bond.
class GeometricCO : public HAtomCriterion {
public:
    void setHydrogen(Protein::Residue& residue) const override;
};

} // namespace HAtomCriterion

#endif
