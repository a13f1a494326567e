#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_WITHOUTKINKS_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_WITHOUTKINKS_H

#include "schemes/varn/classifier/helix/blocked/classes/Classes.h"
#include "schemes/varn/classifier/helix/blocked/classes/CoreHelix.h"
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

// A handedness classifier whose helices carry no kinks: it seeks none inside cores nor between them.
template <typename Base>
class WithoutKinks : public Base {
public:
    using Base::Base;
    using Base::determineKinksInCore;

    void determineKinksInCore(Cut::Classes::Helix&, CoreHelix const&, TurnOverlapMap const&, Protein::Chain const&,
                              unsigned long) const override {}
    void determineKinksInHull(Cut::Classes::Helix&, Kinked::Classes::CoreHelix const&,
                              Kinked::Classes::CoreHelix const&, TurnOverlapMap const&,
                              Protein::Chain const&) const override {}
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes

#endif
