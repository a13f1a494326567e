#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_WITHOUTKINKS_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_WITHOUTKINKS_H

#include "schemes/varn/classifier/helix/blocked/classes/Classes.h"
#include "schemes/varn/classifier/helix/blocked/classes/CoreHelix.h"
#include "schemes/varn/classifier/helix/cut/classes/WithoutKinks.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

// A handedness classifier whose helices carry no kinks, also where this layer's merge seeks them in a core.
template <typename Base>
class WithoutKinks : public Cut::Classes::WithoutKinks<Base> {
public:
    using Cut::Classes::WithoutKinks<Base>::WithoutKinks;
    using Cut::Classes::WithoutKinks<Base>::determineKinksInCore;

    void determineKinksInCore(Cut::Classes::Helix&, CoreHelix const&, TurnOverlapMap const&, Protein::Chain const&,
                              unsigned long) const override {}
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes

#endif
