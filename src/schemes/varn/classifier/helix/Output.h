#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_OUTPUT_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_OUTPUT_H

#include <optional>

#include "protein/Protein.h"
#include "schemes/varn/classifier/helix/kinked/classes/Helix.h"

// What the helix stages write into a protein: helix elements with their kinks, and the REMARK 650 block that
// documents them. The stages differ only in which kinks they keep and in the purity section.
namespace Schemes::VARN::Classifier::Helix {

// Whether the helix has at least minLength residues; written without its length, which wraps for a helix that
// ends before it starts.
bool isLongEnough(Kinked::Classes::Helix const& helix, unsigned long minLength);

// Adds the helix as an element of the chain with the given purity and an empty comment, and its kinks in the order
// they were found. With minKinkDistance only the kinks that lie at least that far inside the helix are kept, and
// none when the helix ends before that distance.
Protein::Helix& addHelixToChain(Protein::Chain& chain, Kinked::Classes::Helix const& helix, double purity,
                                std::optional<unsigned long> minKinkDistance);

// Replaces REMARK 650 with its header and one line per kink of every helix element of every chain, helices numbered
// per chain as the HELIX records number them.
void replaceRemarkWithKinks(Protein::Protein& protein);

// The purity section's header; withClass adds the class column.
void addPurityHeader(Protein::Protein& protein, bool withClass);

// One purity line of helix number n of the chain; the class column only when a code is given.
void addPurityLine(Protein::Protein& protein, unsigned long n, char chainId, std::optional<unsigned long> code,
                   double purity);

} // namespace Schemes::VARN::Classifier::Helix

#endif
