#ifndef VARN_SCHEMES_VARN_CLASSIFIER_TURN_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_TURN_CLASSES_H

#include <map>
#include <string>
#include <vector>

#include "schemes/travo/classifier/turn/Classes.h"

namespace Schemes::VARN::Classifier::Turn {

// The main scheme's turn classes: every angle becomes two features (its circular distances to 180 and to -90
// degrees), a reverse turn ending at the chain's last residue takes a pseudo-psi from its terminal oxygens, and
// no ".msd" file is read.
class Classes : public Schemes::TRAVO::Classifier::Turn::Classes {
public:
    explicit Classes(std::string const& esomPath);

    void loadMeanStdDev(std::string const& path, Schemes::TRAVO::Classifier::Turn::Categories::turnCategories_enum,
                        unsigned long length) override;
    void getTorsionAngles(std::vector<double>& angles, Protein::Chain const& chain,
                          TurnRecord const& turn) const override;
    ~Classes() override = default;
    void classify(std::vector<TurnRecord>& turns, Protein::Chain const& chain) const override;

    // Replaces n angles in degrees with 2n features; angle k gives features 2k and 2k + 1.
    void jigsawTransformTorsionAngles(std::vector<double>& angles) const;

protected:
    // Two for every angle of the turn.
    unsigned long countFeatures(Schemes::TRAVO::Classifier::Turn::Categories::turnCategories_enum category,
                                unsigned long length) const override;
};

} // namespace Schemes::VARN::Classifier::Turn

#endif
