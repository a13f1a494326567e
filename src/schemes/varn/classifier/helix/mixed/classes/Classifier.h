#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_MIXED_CLASSES_CLASSIFIER_H

#include <memory>
#include <optional>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/blocked/classes/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Mixed::Classes {

using Blocked::Classes::CoreHelix;
using Blocked::Classes::ClassCounts;
using Kinked::Classes::TurnOverlapMap;

// The handedness classifier of the default stage: the split and blocked core helices of its detectors are merged
// wherever their hulls overlap, helices are optionally split at their kinks, and every helix gets the purities of
// all classes counted over it, secondary classes included, and the class that leads them.
class Classifier : public Blocked::Classes::Classifier {
public:
    Classifier(bool splitKinkedHelices, unsigned long kinkDepth);

    using Blocked::Classes::Classifier::classify;
    using Blocked::Classes::Classifier::determineHelixClassifications;
    using Blocked::Classes::Classifier::mergeCoreHelices;

    // Adds the turns of the secondary classes to the map; they never form cores.
    virtual void fillUpTurnOverlaps(TurnOverlapMap& overlapMap, Protein::Chain const& chain) const;
    // The leading class among the entries of core classes; 0 (mixed) when the two best tie. None when the list
    // holds no core class.
    virtual std::optional<unsigned long> determineHelixClassification(
        std::vector<Helix::Classification> const& classifications) const;
    // Adds the purity of every class counted over the helix and sets the leading class; false when the helix has
    // no core class of this classifier.
    virtual bool determineHelixClassifications(Helix& helix, TurnOverlapMap const& overlapMap,
                                               Protein::Chain const& chain) const;
    // Splits the last helix of the list at each of its kinks; the pieces carry no kinks.
    virtual void splitKinkedHelix(std::vector<Helix>& helices, Protein::Chain const& chain) const;
    virtual void mergeCoreHelices(std::vector<Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;
    // Appends the helices of this classifier's classes.
    virtual void classify(std::vector<Helix>& helices, Protein::Chain const& chain) const;

    bool isSplittingKinkedHelices() const { return splitKinkedHelices; }

protected:
    void addSecondaryClass(std::unique_ptr<Blocked::Classes::Classes> detector);

private:
    std::vector<std::unique_ptr<Blocked::Classes::Classes>> secondaryClasses;
    bool splitKinkedHelices;
};

} // namespace Schemes::VARN::Classifier::Helix::Mixed::Classes

#endif
