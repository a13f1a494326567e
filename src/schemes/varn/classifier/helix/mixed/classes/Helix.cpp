/*
 * A helix carrying a list of (class code, purity) entries, kept sorted by purity descending and by
 * code ascending on ties. The list is printed after the base description, and its front entry
 * gives the helix's top purity.
 */
#include "schemes/varn/classifier/helix/mixed/classes/Helix.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes {

// The base purity starts at 0.0; the class purities live only in the list.
Helix::Helix(unsigned long first, unsigned long last, unsigned long classification)
    : Cut::Classes::Helix(first, last, classification, 0.0) {}

void Helix::print(std::ostream& out, Protein::Chain const& chain) const {
    Cut::Classes::Helix::print(out, chain);
    out << " classifications:";
    for (Classification const& entry : getClassifications()) {
        out << " " << entry.code << ": " << entry.purity;
    }
}

void Helix::addClassification(unsigned long code, double purity) {
    auto const before = std::find_if(classifications.begin(), classifications.end(), [&](Classification const& entry) {
        // The new entry goes before the first entry with lower purity, or with equal purity and a
        // code at least as large. For example, adding (3,0.5) to [(1,0.5),(5,0.2)] gives
        // [(1,0.5),(3,0.5),(5,0.2)]. Duplicate codes are not merged.
        return entry.purity < purity || (entry.purity == purity && entry.code >= code);
    });
    classifications.insert(before, {code, purity});
}

std::vector<Helix::Classification> const& Helix::getClassifications() const { return classifications; }

void Helix::dropKinks() { clearKinks(); }

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes
