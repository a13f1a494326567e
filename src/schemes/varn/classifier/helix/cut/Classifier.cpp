/*
 * Runs the right-handed, left-handed and ribbon classifiers over every chain, sorts the helices
 * they append, and adds to the chain those that isLongEnough accepts. The per-chain helix lists
 * are kept in chainHelices until every chain is done. Then addRemarks rebuilds the kink remark and
 * writes one purity line per added helix. It has to run after the helices are added, because it
 * numbers the purity lines from each chain's current helix count.
 */
#include "schemes/varn/classifier/helix/cut/Classifier.h"

#include <algorithm>
#include <optional>

#include "schemes/varn/classifier/helix/Output.h"
#include "schemes/varn/classifier/helix/cut/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/ribbon/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/rightHanded/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Cut {

Classifier::Classifier(unsigned long minHelixLength) : minHelixLength(minHelixLength) {
    classifiers.push_back(std::make_unique<Classes::RightHanded::Classifier>());
    classifiers.push_back(std::make_unique<Classes::LeftHanded::Classifier>());
    classifiers.push_back(std::make_unique<Classes::Ribbon::Classifier>());
}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    ChainHelices chainHelices;
    for (auto const& [chainId, chain] : protein.getChains()) {
        chainHelices.emplace_back(chainId, std::vector<Classes::Helix>());
        // The chain's helices are filled in place, in the entry just appended. No reference to
        // that entry outlives the call, since the next emplace_back may move it.
        classify(*chain, chainHelices.back().second);
    }
    addRemarks(protein, chainHelices);
}

void Classifier::classify(Protein::Chain& chain, std::vector<Classes::Helix>& helices) const {
    for (auto const& classifier : classifiers) {
        classifier->classify(helices, chain);
    }
    // Stable, so that helices of the same range keep the order of the classifiers and of their classes.
    std::stable_sort(helices.begin(), helices.end(),
                     [](Classes::Helix const& a, Classes::Helix const& b) { return a < b; });
    addHelicesToChain(chain, helices);
}

void Classifier::addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const {
    for (Classes::Helix const& helix : helices) {
        if (isLongEnough(helix, minHelixLength)) {
            addHelixToChain(chain, helix, 1.0, std::nullopt);
        }
    }
}

void Classifier::addRemarks(Protein::Protein& protein, ChainHelices const& chainHelices) const {
    replaceRemarkWithKinks(protein);
    addPurityHeader(protein, false);
    for (auto const& [chainId, helices] : chainHelices) {
        auto const longEnough = [this](Classes::Helix const& helix) { return isLongEnough(helix, minHelixLength); };
        // Numbered as the chain's HELIX records, after any helices the chain held before.
        unsigned long n = protein.getChain(chainId).getHelices().size() -
                          static_cast<unsigned long>(std::count_if(helices.begin(), helices.end(), longEnough));
        for (Classes::Helix const& helix : helices) {
            if (longEnough(helix)) {
                addPurityLine(protein, ++n, chainId, std::nullopt, helix.getPurity());
            }
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Cut
