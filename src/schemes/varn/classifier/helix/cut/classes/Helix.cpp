/*
 * Implements the cut-layer helix, a kinked helix plus a stored purity; print writes the residue
 * range, then the purity, then the kinks.
 */
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

Helix::Helix(unsigned long first, unsigned long last, unsigned long classification, double purity)
    : Kinked::Classes::Helix(first, last, classification), purity(purity) {}

void Helix::print(std::ostream& out, Protein::Chain const& chain) const {
    printRange(out, chain);
    out << " purity: " << getPurity();
    printKinks(out, chain);
}

// Stored as given; no bounds are enforced.
void Helix::setPurity(double value) { purity = value; }

double Helix::getPurity() const { return purity; }

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes
