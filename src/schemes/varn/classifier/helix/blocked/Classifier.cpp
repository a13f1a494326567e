/*
 * A helix stage that uses only the blocked layer. Its three class classifiers each add helices for
 * a chain into one list, the list is stably sorted, and the helices that are long enough go into
 * the chain with the kinks that lie far enough inside them. Once every chain is done, REMARK 650
 * is rewritten with the kink table and a purity section without a class column.
 */
#include "schemes/varn/classifier/helix/blocked/Classifier.h"

#include <algorithm>

#include "schemes/varn/classifier/helix/Output.h"
#include "schemes/varn/classifier/helix/blocked/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/blocked/classes/ribbon/Classifier.h"
#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Blocked {

Classifier::Classifier(unsigned long minHelixLength, unsigned long minKinkDistance)
    : minHelixLength(minHelixLength), minKinkDistance(minKinkDistance) {
    // The order of these three sets the order in which helices with the same range come out after
    // the stable sort.
    classifiers.push_back(std::make_unique<Classes::RightHanded::Classifier>());
    classifiers.push_back(std::make_unique<Classes::LeftHanded::Classifier>());
    classifiers.push_back(std::make_unique<Classes::Ribbon::Classifier>());
}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& entry : protein.getChains()) {
        // Each chain starts with an empty list, so no helices carry over between chains.
        std::vector<Cut::Classes::Helix> helices;
        classify(*entry.second, helices);
    }
    // The remark is written after all chains, so it covers the helices of each chain.
    addRemarks(protein);
}

void Classifier::classify(Protein::Chain& chain, std::vector<Cut::Classes::Helix>& helices) const {
    for (auto const& classifier : classifiers) {
        classifier->classify(helices, chain);
    }
    // Stable, so that helices of the same range keep the order of the classifiers and of their classes.
    std::stable_sort(helices.begin(), helices.end(),
                     [](Cut::Classes::Helix const& a, Cut::Classes::Helix const& b) { return a < b; });
    addHelicesToChain(chain, helices);
}

void Classifier::addHelicesToChain(Protein::Chain& chain, std::vector<Cut::Classes::Helix> const& helices) const {
    for (Cut::Classes::Helix const& helix : helices) {
        // Helices shorter than minHelixLength are left out of the chain entirely.
        if (isLongEnough(helix, minHelixLength)) {
            addHelixToChain(chain, helix, helix.getPurity(), minKinkDistance);
        }
    }
}

void Classifier::addRemarks(Protein::Protein& protein) const {
    replaceRemarkWithKinks(protein);
    addPurityHeader(protein, false);
    // Numbering restarts for each chain, matching the kink table written by
    // replaceRemarkWithKinks.
    for (auto const& [chainId, chain] : protein.getChains()) {
        unsigned long n = 0;
        for (auto const& helix : chain->getHelices()) {
            // No class code is passed, matching the header written without a class column.
            addPurityLine(protein, ++n, chainId, std::nullopt, helix->getPurity());
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Blocked
