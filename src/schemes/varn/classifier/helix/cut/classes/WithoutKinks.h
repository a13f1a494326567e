#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_WITHOUTKINKS_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_WITHOUTKINKS_H

#include "schemes/varn/classifier/helix/cut/classes/Classes.h"
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

// A handedness classifier whose helices carry no kinks: it seeks none inside cores nor between them.
template <typename Base>
class WithoutKinks : public Base {
public:
    using Base::Base;
    using Base::determineKinksInCore;

    void determineKinksInCore(Helix&, CoreHelix const&, TurnOverlapMap const&, Protein::Chain const&) const override {}
    void determineKinksInHull(Helix&, CoreHelix const&, CoreHelix const&, TurnOverlapMap const&,
                              Protein::Chain const&) const override {}
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes

#endif
