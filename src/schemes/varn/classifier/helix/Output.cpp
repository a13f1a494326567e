/*
 * Helpers the helix stages share to put helices and their kinks into a chain and to write the
 * REMARK 650 text. A stage adds its helices with addHelixToChain and then calls
 * replaceRemarkWithKinks, which clears the remark and writes the kink table. Only after that does
 * it add the purity header and one purity line per helix, so the purity section follows the kink
 * table. Every line starts with the helix number twice, and each chain restarts the count at one.
 */
#include "schemes/varn/classifier/helix/Output.h"

#include <iomanip>
#include <sstream>

namespace Schemes::VARN::Classifier::Helix {

namespace {

// Every helper writes under this one remark number, and replaceRemarkWithKinks removes everything
// that was under it.
unsigned long const remarkNumber = 650;

// The helix number twice, each right-aligned in four columns and followed by a blank.
std::ostringstream numbered(unsigned long n) {
    std::ostringstream line;
    // For n = 7 this gives "   7    7 ".
    line << std::setw(4) << n << ' ' << std::setw(4) << n << ' ';
    return line;
}

} // namespace

bool isLongEnough(Kinked::Classes::Helix const& helix, unsigned long minLength) {
    // Adding on both sides avoids a subtraction: front 10, back 12 and minLength 3 give 13 >= 13,
    // which is true for the three residues 10 to 12.
    return helix.getBackResidueId() + 1 >= helix.getFrontResidueId() + minLength;
}

Protein::Helix& addHelixToChain(Protein::Chain& chain, Kinked::Classes::Helix const& helix, double purity,
                                std::optional<unsigned long> minKinkDistance) {
    auto const& residues = chain.getResidues();
    unsigned long const first = helix.getFrontResidueId();
    unsigned long const last = helix.getBackResidueId();
    Protein::Helix& element = chain.addHelix(first, last, helix.getClassification(), purity, "");
    if (minKinkDistance && last < *minKinkDistance) {
        return element;
    }
    for (auto const& kink : helix.getKinks()) {
        // With first 10, last 30 and a distance of 3, a kink is kept when its back is at least 13
        // and its front at most 27.
        if (!minKinkDistance || (kink.getBackResidueId() >= first + *minKinkDistance &&
                                 kink.getFrontResidueId() <= last - *minKinkDistance)) {
            // at throws std::out_of_range when a kink's residue id lies beyond the chain's residue
            // list.
            element.addKink(*residues.at(kink.getFrontResidueId()), *residues.at(kink.getBackResidueId()),
                            kink.getClassification(), "");
        }
    }
    return element;
}

void replaceRemarkWithKinks(Protein::Protein& protein) {
    protein.removeRemark(remarkNumber);
    for (char const* line : {"", "HELIX", "DETERMINATION METHOD: VARN", "", "KINKS",
                             "HELX HELX FRONT RES   BACK RES    CLASS"}) {
        protein.addRemarkLine(remarkNumber, line);
    }
    for (auto const& entry : protein.getChains()) {
        // The count restarts for each chain.
        unsigned long n = 0;
        for (auto const& helix : entry.second->getHelices()) {
            // n goes up for every helix, including those without kinks, so the numbers match the
            // helices' order in the chain.
            ++n;
            for (Protein::Kink const& kink : helix->getKinks()) {
                std::ostringstream line = numbered(n);
                line << kink.getFrontResidue() << ' ' << kink.getBackResidue() << ' ' << kink.getClassification();
                protein.addRemarkLine(remarkNumber, line.str());
            }
        }
    }
}

void addPurityHeader(Protein::Protein& protein, bool withClass) {
    for (char const* line : {"", "HELIX CLASS PURITY", withClass ? "HELX HELX C CLS PURITY" : "HELX HELX C PURITY"}) {
        protein.addRemarkLine(remarkNumber, line);
    }
}

void addPurityLine(Protein::Protein& protein, unsigned long n, char chainId, std::optional<unsigned long> code,
                   double purity) {
    std::ostringstream line = numbered(n);
    line << chainId << ' ';
    if (code) {
        // The class code is right-aligned in three columns to fit the "CLS" heading.
        line << std::setw(3) << *code << ' ';
    }
    // Purity is written with three decimals, so 0.8 becomes "0.800".
    line << std::fixed << std::setprecision(3) << purity;
    protein.addRemarkLine(remarkNumber, line.str());
}

} // namespace Schemes::VARN::Classifier::Helix
