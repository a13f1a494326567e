#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_CLASSIFIER_H

#include <map>
#include <memory>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/kinked/classes/Classes.h"
#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"
#include "schemes/varn/classifier/helix/kinked/classes/Helix.h"
#include "tools/Fingerprint.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// Runs a set of detectors of one handedness over a chain, merges their core helices into helices, finds kinks
// between the cores and decides the class of every helix.
class Classifier {
public:
    Classifier() = default;
    Classifier(Classifier const&) = delete;
    Classifier& operator=(Classifier const&) = delete;

    // The core segments of the extension detector; its counts stay out of the overlap map.
    virtual void determineExtensionSegments(Classes::Segments& segments, Protein::Chain const& chain) const;
    // Every core detector in order into one list and one map, sorted by core.
    virtual void determineCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                      Classes::Segments const& extensions, Protein::Chain const& chain) const;
    // Every key whose value is the largest, in ascending key order.
    virtual void determineMaxima(std::vector<unsigned long>& keys,
                                 std::map<unsigned long, unsigned long> const& values) const;
    virtual void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                                Protein::Chain const& chain) const = 0;
    virtual unsigned long getKinkClassification(unsigned long classBefore, unsigned long classAfter) const = 0;
    // One kink in the middle of every run of a 0 or 1 followed by 1s.
    virtual void determineKinks(Helix& helix, std::vector<unsigned long> const& values, unsigned long offset,
                                unsigned long start, unsigned long count, unsigned long kinkClassification,
                                Protein::Chain const& chain) const;
    virtual void mergeCoreHelices(std::vector<Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Fingerprint::Fingerprint<bool> const& fingerprint,
                                  Protein::Chain const& chain) const;
    virtual ~Classifier() = default;
    // Appends the helices of this classifier's classes.
    virtual void classify(std::vector<Helix>& helices, Protein::Chain const& chain) const;

protected:
    // Filled by the constructors of the concrete classifiers.
    std::unique_ptr<Classes> extensionClass;
    std::vector<std::unique_ptr<Classes>> coreClasses;

private:
    // Adds the kinks between the group's first core and the next core, which lie apart.
    void determineKinksBetween(Helix& helix, CoreHelix const& first, CoreHelix const& next,
                               TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;
};

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
