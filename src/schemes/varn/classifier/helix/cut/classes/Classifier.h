#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_CLASSIFIER_H

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/cut/classes/Classes.h"
#include "schemes/varn/classifier/helix/cut/classes/Helix.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

// Helix classification code to the residue ids of that class's cores in the helix being built.
using CoveredResidueIds = std::map<unsigned long, std::set<unsigned long>>;
// Helix classification code to a summed turn overlap count.
using ClassCounts = std::map<unsigned long, unsigned long>;

// Runs split detectors of one handedness over a chain and merges their core helices into helices with kinks
// found by a depth test and with the purity of their class.
class Classifier {
public:
    explicit Classifier(unsigned long kinkDepth);
    Classifier(Classifier const&) = delete;
    Classifier& operator=(Classifier const&) = delete;

    // 10 x the class before + the class after.
    virtual unsigned long getKinkClassification(unsigned long classBefore, unsigned long classAfter) const;
    // One kink in the middle of every valley of the summed overlaps that lies kinkDepth below the capped maximum.
    virtual void determineKinksByDifferenceToMax(Helix& helix, TurnOverlapMap const& overlapMap, unsigned long start,
                                                 unsigned long count, unsigned long kinkClassification,
                                                 Protein::Chain const& chain) const;
    // One kink at every local minimum of the summed overlaps.
    virtual void determineKinksBySimpleMinimum(Helix& helix, TurnOverlapMap const& overlapMap, unsigned long start,
                                               unsigned long count, unsigned long kinkClassification,
                                               Protein::Chain const& chain) const;
    virtual void determineKinksInCore(Helix& helix, CoreHelix const& coreHelix, TurnOverlapMap const& overlapMap,
                                      Protein::Chain const& chain) const;
    // Kinks between two cores that lie apart, the first before the second.
    virtual void determineKinksInHull(Helix& helix, CoreHelix const& coreBefore, CoreHelix const& coreAfter,
                                      TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;
    virtual void determineExtensionSegments(Classes::Segments& segments, Protein::Chain const& chain) const;
    virtual void determineCoreHelices(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap,
                                      Classes::Segments const& extensions, Protein::Chain const& chain) const;
    // The codes with the largest value, in ascending code order.
    virtual void determineMaximaOnValues(std::vector<unsigned long>& keys, ClassCounts const& values) const;
    // The codes with the most covered residues, in ascending code order.
    virtual void determineMaximaOnSizes(std::vector<unsigned long>& keys, CoveredResidueIds const& covered) const;
    virtual void addCoreHelixToCoveredResidueIds(CoveredResidueIds& covered, CoreHelix const& coreHelix,
                                                 Protein::Chain const& chain) const;
    // The class's count in the sum of all counts; std::out_of_range for a class without a count.
    virtual double determineHelixClassificationPurity(unsigned long classification, ClassCounts const& counts,
                                                      Protein::Chain const& chain) const;
    // Every class's summed count from first to last; classes with a sum of 0 are left out.
    virtual void determineTurnOverlapCountPerClass(ClassCounts& counts, TurnOverlapMap const& overlapMap,
                                                   unsigned long first, unsigned long last,
                                                   Protein::Chain const& chain) const;
    virtual void mergeCoreHelices(std::vector<Helix>& helices, std::vector<CoreHelix> const& coreHelices,
                                  TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;
    virtual ~Classifier() = default;
    // Appends the helices of this classifier's classes.
    virtual void classify(std::vector<Helix>& helices, Protein::Chain const& chain) const;

    unsigned long getKinkDepth() const { return kinkDepth; }

protected:
    void setExtensionClass(std::unique_ptr<Classes> detector) { extensionClass = std::move(detector); }
    void addCoreClass(std::unique_ptr<Classes> detector) { coreClasses.push_back(std::move(detector)); }
    std::vector<std::unique_ptr<Classes>> const& getCoreClasses() const { return coreClasses; }
    // The class decision of a merged helix: the only covered class with purity 1; else the class with the most
    // covered residues; else every class with the largest count over the helix. Each with its purity.
    void determineClassPurities(std::map<unsigned long, double>& classifications, CoveredResidueIds const& covered,
                                TurnOverlapMap const& overlapMap, Helix const& helix,
                                Protein::Chain const& chain) const;

private:
    std::unique_ptr<Classes> extensionClass;
    std::vector<std::unique_ptr<Classes>> coreClasses;
    unsigned long kinkDepth;
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes

#endif
