/*
 * Runs the default helix stage over a protein. For each chain, the four handedness classifiers
 * append their helices to one list in turn. Helices shorter than the minimum are then dropped, and
 * the list is sorted stably and written into the chain with kinks. Once every chain is done,
 * REMARK 650 is rebuilt with one purity line per class of each new helix. The per-chain lists are
 * kept until then because the remarks number helices by their place in the chain's helix list.
 */
#include "schemes/varn/classifier/helix/mixed/Classifier.h"

#include <algorithm>

#include "schemes/varn/classifier/helix/Output.h"
#include "schemes/varn/classifier/helix/mixed/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/para/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/ribbon/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/rightHanded/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Mixed {

Classifier::Classifier(bool splitKinkedHelices, unsigned long minHelixLength, unsigned long minKinkDistance)
    : minHelixLength(minHelixLength), minKinkDistance(minKinkDistance) {
    classifiers.push_back(std::make_unique<Classes::RightHanded::Classifier>(splitKinkedHelices));
    classifiers.push_back(std::make_unique<Classes::LeftHanded::Classifier>(splitKinkedHelices));
    classifiers.push_back(std::make_unique<Classes::Ribbon::Classifier>(splitKinkedHelices));
    classifiers.push_back(std::make_unique<Classes::Para::Classifier>(splitKinkedHelices));
}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    HelicesPerChain helicesPerChain;
    for (auto const& [chainId, chain] : protein.getChains()) {
        // The chain's entry is appended before classifying, so back() names the list that this
        // chain's helices go into.
        helicesPerChain.emplace_back(chainId, std::vector<Classes::Helix>());
        classify(*chain, helicesPerChain.back().second);
    }
    // Remarks come last, after every chain holds its new helices, because the numbering in
    // addRemarks reads each chain's final helix count.
    addRemarks(protein, helicesPerChain);
}

void Classifier::classify(Protein::Chain& chain, std::vector<Classes::Helix>& helices) const {
    for (auto const& classifier : classifiers) {
        // Each classifier sees the helices appended by the classifiers before it in the same list.
        classifier->classify(helices, chain);
    }
    // Short helices are removed before sorting and adding, so they never reach the chain or the
    // remarks.
    removeTooShortHelices(helices, chain);
    // Stable, so that helices of the same range keep the order of the classifiers.
    std::stable_sort(helices.begin(), helices.end(),
                     [](Classes::Helix const& a, Classes::Helix const& b) { return a < b; });
    addHelicesToChain(chain, helices);
}

void Classifier::removeTooShortHelices(std::vector<Classes::Helix>& helices, Protein::Chain const&) const {
    auto const tooShort = [this](Classes::Helix const& helix) { return !isLongEnough(helix, minHelixLength); };
    helices.erase(std::remove_if(helices.begin(), helices.end(), tooShort), helices.end());
}

void Classifier::addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const {
    for (Classes::Helix const& helix : helices) {
        // front() is the highest purity, because addClassification keeps the list in descending
        // purity. The list is never empty here: mergeCoreHelices keeps only helices for which a
        // core class was found.
        addHelixToChain(chain, helix, helix.getClassifications().front().purity, minKinkDistance);
    }
}

void Classifier::addRemarks(Protein::Protein& protein, HelicesPerChain const& helicesPerChain) const {
    // The old remark is replaced first, then the purity header is added, and then the lines follow
    // in chain and helix order.
    replaceRemarkWithKinks(protein);
    addPurityHeader(protein, true);
    for (auto const& [chainId, helices] : helicesPerChain) {
        // Numbered as the chain's HELIX records, after any helices the chain held before.
        unsigned long n = protein.getChain(chainId).getHelices().size() - helices.size();
        // For example, a chain holding 5 helices after 2 were added gives n = 3, so the new
        // helices are numbered 4 and 5.
        for (Classes::Helix const& helix : helices) {
            ++n;
            for (auto const& classification : helix.getClassifications()) {
                // One line per counted class, in the helix's purity order, all carrying the same
                // helix number.
                addPurityLine(protein, n, chainId, classification.code, classification.purity);
            }
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed
