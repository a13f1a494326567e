#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_COREHELIX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_COREHELIX_H

#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

// A piece of a core helix that knows whether its front and its back end lie at a stretched window.
class CoreHelix : public Kinked::Classes::CoreHelix {
public:
    CoreHelix(unsigned long coreFirst, unsigned long coreLast, bool frontBlocked, bool backBlocked,
              unsigned long classification, unsigned long turnOverlapCount);

    // The base description, then " blocked: " and the two flags as 0 or 1.
    void print(std::ostream& out, Protein::Chain const& chain) const override;
    virtual void setFrontBlocked(bool value);
    virtual void setBackBlocked(bool value);
    virtual bool isFrontBlocked() const;
    virtual bool isBackBlocked() const;

private:
    bool frontBlocked;
    bool backBlocked;
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes

#endif
