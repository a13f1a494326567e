/*
 * Runs a set of handedness classifiers over every chain of a protein, collects all their helices
 * in one list, sorts it and adds each long enough helix to the chain. The default set is the
 * right-handed classifier followed by the left-handed one; a given set is owned and run in its
 * order.
 */
#include "schemes/varn/classifier/helix/kinked/Classifier.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "schemes/varn/classifier/helix/Output.h"
#include "schemes/varn/classifier/helix/kinked/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/classes/rightHanded/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Kinked {

namespace {

Classifier::Classifiers bothHands() {
    Classifier::Classifiers classifiers;
    classifiers.push_back(std::make_unique<Classes::RightHanded::Classifier>());
    classifiers.push_back(std::make_unique<Classes::LeftHanded::Classifier>());
    return classifiers;
}

} // namespace

Classifier::Classifier(unsigned long minHelixLength) : Classifier(bothHands(), minHelixLength) {}

Classifier::Classifier(Classifiers classifiers, unsigned long minHelixLength)
    : classifiers(std::move(classifiers)), minHelixLength(minHelixLength) {}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& entry : protein.getChains()) {
        // Chains are classified one by one, each from an empty helix list.
        classify(*entry.second);
    }
}

void Classifier::addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const {
    for (Classes::Helix const& helix : helices) {
        // Helices shorter than minHelixLength are dropped here, after sorting, not inside the
        // classifiers.
        if (isLongEnough(helix, minHelixLength)) {
            addHelixToChain(chain, helix, 1.0, std::nullopt);
        }
    }
}

void Classifier::classify(Protein::Chain& chain) const {
    std::vector<Classes::Helix> helices;
    for (auto const& classifier : classifiers) {
        // All classifiers append to the one list, so it holds every handedness before sorting.
        classifier->classify(helices, chain);
    }
    // Stable, so that helices of the same range keep the order of the classifiers and of their classes.
    std::stable_sort(helices.begin(), helices.end(),
                     [](Classes::Helix const& a, Classes::Helix const& b) { return a < b; });
    addHelicesToChain(chain, helices);
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked
