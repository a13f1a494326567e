/*
 * Sets up the left-handed classifier with alpha and 3-10 core detectors and an open-turn extension
 * detector, and writes its kink codes in right-handed terms.
 */
#include "schemes/varn/classifier/helix/kinked/classes/leftHanded/Classifier.h"

#include <memory>

#include "schemes/varn/classifier/helix/kinked/classes/leftHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded {

namespace {

unsigned long rightHandedCounterpart(unsigned long classification) {
    return classification == 6 ? 1 : classification == 11 ? 5 : 0;
}

} // namespace

// Alpha is pushed before 3-10, so among equal cores the alpha core helix comes first after the
// stable sort.
Classifier::Classifier() {
    coreClasses.push_back(std::make_unique<Classes::Alpha>());
    coreClasses.push_back(std::make_unique<Classes::ThreeTen>());
    extensionClass = std::make_unique<Classes::Extension>();
}

void Classifier::createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>&, Protein::Chain const&) const {}

unsigned long Classifier::getKinkClassification(unsigned long classBefore, unsigned long classAfter) const {
    // Example: alpha then 3-10, (6, 11), gives 10 x 1 + 5 = 15.
    return 10 * rightHandedCounterpart(classBefore) + rightHandedCounterpart(classAfter);
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::LeftHanded
