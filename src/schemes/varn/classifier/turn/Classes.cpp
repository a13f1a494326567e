/*
 * Turns each found turn into a feature vector and a class. Torsion angles come from the base,
 * except for a reverse turn that ends at the chain's last residue. Each angle is then split into
 * two features, and the ESOM data loaded at construction assigns the class. Feature counts are
 * doubled to match.
 */
#include "schemes/varn/classifier/turn/Classes.h"

#include "geometry/Point.h"

namespace Schemes::VARN::Classifier::Turn {

using Protein::Atom;
using TurnCategories = Schemes::TRAVO::Classifier::Turn::Categories;

Classes::Classes(std::string const& esomPath) { loadData(esomPath); }

// Does nothing, so no mean or deviation is loaded through this hook.
void Classes::loadMeanStdDev(std::string const&, TurnCategories::turnCategories_enum, unsigned long) {}

unsigned long Classes::countFeatures(TurnCategories::turnCategories_enum category, unsigned long length) const {
    return 2 * Schemes::TRAVO::Classifier::Turn::Classes::countFeatures(category, length);
}

void Classes::getTorsionAngles(std::vector<double>& angles, Protein::Chain const& chain,
                               TurnRecord const& turn) const {
    // backResidueId + 1 equals chain.size() only when the back residue is the last one in the
    // chain.
    if (turn.category != TurnCategories::REVERSE || turn.backResidueId + 1 != chain.size()) {
        Schemes::TRAVO::Classifier::Turn::Classes::getTorsionAngles(angles, chain, turn);
        return;
    }
    // The back residue ends the chain and has no psi: the dihedral to the terminal oxygen that did not accept
    // the turn's hydrogen bond stands in for it.
    std::size_t const first = angles.size();
    // Appends all angles but the last, which is computed below.
    appendAngles(angles, chain, turn, countAngles(turn) - 1);
    Protein::Residue const& back = *chain.getResidues().at(turn.backResidueId);
    // If OXT accepted the hydrogen bond, the dihedral uses O; otherwise it uses OXT.
    Atom::backboneAtomTypes_enum const free = turn.backAtomType == Atom::OXT ? Atom::O : Atom::OXT;
    angles.push_back(Geometry::Point::dihedralAngle(back.getAtom(Atom::N).getPoint(), back.getAtom(Atom::CA).getPoint(),
                                                    back.getAtom(Atom::C).getPoint(), back.getAtom(free).getPoint()));
    // Only the angles appended for this turn, from index first on, are converted.
    toDegrees(angles, first);
}

void Classes::jigsawTransformTorsionAngles(std::vector<double>& angles) const {
    std::size_t const count = angles.size();
    angles.resize(2 * count);
    // From the back, so that no angle is overwritten before it is read.
    for (std::size_t k = count; k-- > 0;) {
        // Examples: 30 gives 150 and 120, and -120 gives 60 and 30, so [30, -120] becomes [150,
        // 120, 60, 30].
        double const x = angles[k];
        double first;
        double second;
        if (x < -180.0) {
            first = 180.0 - x;
            second = 270.0 - x;
        } else if (x < -90.0) {
            first = x + 180.0;
            second = -x - 90.0;
        } else if (x < 0.0) {
            first = x + 180.0;
            second = x + 90.0;
        } else if (x < 90.0) {
            first = 180.0 - x;
            second = x + 90.0;
        } else {
            first = 180.0 - x;
            second = 270.0 - x;
        }
        angles[2 * k] = first;
        angles[2 * k + 1] = second;
    }
}

void Classes::classify(std::vector<TurnRecord>& turns, Protein::Chain const& chain) const {
    std::vector<double> features;
    for (TurnRecord& turn : turns) {
        // getTorsionAngles appends, so the buffer is emptied for every turn.
        features.clear();
        getTorsionAngles(features, chain, turn);
        jigsawTransformTorsionAngles(features);
        setClass(turn, features);
    }
}

} // namespace Schemes::VARN::Classifier::Turn
