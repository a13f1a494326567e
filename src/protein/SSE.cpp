/*
 * Kinks are stored by value inside their element. Elements order by front residue, then by back
 * residue, using the residue order.
 */
#include "protein/SSE.h"

namespace Protein {

Kink& SSE::addKink(Residue const& kinkFront, Residue const& kinkBack, unsigned long kinkClassification,
                   std::string const& kinkComment) {
    kinks.emplace_back(kinkFront, kinkBack, kinkClassification, kinkComment);
    return kinks.back();
}

bool SSE::operator<(SSE const& other) const {
    if (*front < *other.front) return true;
    // When both the front and the back residues are equal, the result is false.
    return *front == *other.front && *back < *other.back;
}

} // namespace Protein
