/*
 * Runs the right-handed and then the left-handed combined classifier on each chain into one shared
 * list, sorts it by front then back, and adds to the chain every helix that is long enough, with
 * the fixed arguments 1.0 and an empty string.
 */
#include "schemes/varn/classifier/helix/combined/Classifier.h"

#include <algorithm>

#include "schemes/varn/classifier/helix/combined/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/combined/classes/rightHanded/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Combined {

Classifier::Classifier(unsigned long minHelixLength) : minHelixLength(minHelixLength) {
    classifiers.push_back(std::make_unique<Classes::RightHanded::Classifier>());
    classifiers.push_back(std::make_unique<Classes::LeftHanded::Classifier>());
}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& entry : protein.getChains()) {
        classify(*entry.second);
    }
}

void Classifier::classify(Protein::Chain& chain) const {
    // Both classifiers append to this one list, and helices from different classifiers that cover
    // the same residues are all kept.
    std::vector<Classes::Classes::Helix> helices;
    for (auto const& classifier : classifiers) {
        classifier->classify(helices, chain);
    }
    // Stable, so that helices of the same range keep the order of the classifiers and of their classes.
    std::stable_sort(helices.begin(), helices.end());
    addHelicesToChain(chain, helices);
}

void Classifier::addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Classes::Helix> const& helices) const {
    for (auto const& helix : helices) {
        // The length is back + 1 - front: a helix from 5 to 8 has length 4 and is added when
        // minHelixLength is at most 4.
        if (helix.length() >= minHelixLength) {
            chain.addHelix(helix.front, helix.back, helix.classification, 1.0, "");
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Combined
