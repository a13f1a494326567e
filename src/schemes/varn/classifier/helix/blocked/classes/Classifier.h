#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_BLOCKED_CLASSES_CLASSIFIER_H

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/blocked/classes/Classes.h"
#include "schemes/varn/classifier/helix/blocked/classes/CoreHelix.h"
#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Blocked::Classes {

using Cut::Classes::ClassCounts;
using Cut::Classes::CoveredResidueIds;

// Collects the split core helices of its detectors, deletes those whose class does not dominate the turns over
// their span, and merges the rest into helices under rules that honour the blocked ends.
class Classifier : public Cut::Classes::Classifier {
public:
    explicit Classifier(unsigned long kinkDepth);

    using Cut::Classes::Classifier::classify;
    using Cut::Classes::Classifier::determineCoreHelices;
    using Cut::Classes::Classifier::determineKinksInCore;
    using Cut::Classes::Classifier::determineMaximaOnValues;
    using Cut::Classes::Classifier::mergeCoreHelices;

    void classify(std::vector<Cut::Classes::Helix>& helices, Protein::Chain const& chain) const override;
    // Kinks inside the core after its first offset residues, when at least two residues remain.
    virtual void determineKinksInCore(Cut::Classes::Helix& helix, CoreHelix const& coreHelix,
                                      TurnOverlapMap const& overlapMap, Protein::Chain const& chain,
                                      unsigned long offset) const;
    // Every core detector's split core helices into one list and one map, sorted by core.
    virtual void determineCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                      Cut::Classes::Classes::Segments const& extensions,
                                      Protein::Chain const& chain) const;
    // Removes the core helices whose class is outnumbered by another class's turns over their span.
    virtual void deleteImpureCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                         Protein::Chain const& chain) const;
    // The union of two core helices; the core's ends, flags and class come from the core helix that reaches
    // further there.
    virtual CoreHelix mergeCoreHelices(CoreHelix const& first, CoreHelix const& second,
                                       Protein::Chain const& chain) const;
    // The codes with the largest count.
    virtual void determineMaximaOnValues(std::set<unsigned long>& codes, ClassCounts const& counts) const;
    // The classes of a merged helix with their purities.
    virtual void determineHelixClassifications(std::map<unsigned long, double>& classifications,
                                               CoveredResidueIds const& covered, TurnOverlapMap const& overlapMap,
                                               Cut::Classes::Helix const& helix, Protein::Chain const& chain) const;
    // Removes every covered id greater than lastId, and the classes left without ids.
    virtual void removeCoveredResidueIds(CoveredResidueIds& covered, unsigned long lastId,
                                         Protein::Chain const& chain) const;
    virtual void mergeCoreHelices(std::vector<Cut::Classes::Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;

protected:
    // Core detectors of this layer are split-and-block detectors.
    void addCoreClass(std::unique_ptr<Classes> detector);
    // The first id of a helix that starts at the core helix: its extension's, or else the earlier of its hull's and
    // its core's.
    static unsigned long helixFront(CoreHelix const& coreHelix, bool startAtExtension);
    // Adds the next core helix to the helix being built: the kinks between the two cores and inside the new core
    // residues, then the merged core helix becomes current.
    void mergeIntoHelix(Cut::Classes::Helix& helix, CoreHelix& current, CoreHelix const& next,
                        TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;
    // Ends the current core helix's extension at its hull or its core, whichever ends later; returns that id.
    static unsigned long trimExtension(CoreHelix& current);
};

} // namespace Schemes::VARN::Classifier::Helix::Blocked::Classes

#endif
