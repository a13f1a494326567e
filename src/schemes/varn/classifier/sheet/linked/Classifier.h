#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_LINKED_CLASSIFIER_H

#include <memory>
#include <vector>

#include "schemes/varn/classifier/sheet/linked/Contacts.h"
#include "schemes/varn/classifier/sheet/linked/Graph.h"
#include "schemes/varn/classifier/sheet/queued/Ladders.h"

namespace Schemes::VARN::Classifier::Sheet::Linked {

// A sheet stage that keeps each ladder as two residue ranges and one table of bonds: the ranges are merged and
// trimmed, the strands they leave are linked by the bonds between their residues, and every linked group becomes
// a sheet. No kinks, no splitting, no REMARK block.
class Classifier : public Queued::Ladders {
public:
    using Ranges = std::vector<Range>;

    Classifier(std::unique_ptr<HBondCriterion::HBondCriterion> criterion, unsigned long minStrandLength,
               double maxParallelAngle);

    using Ladders::classify;
    void classify(Protein::Chain& chain) const override;

    // Ladders from every seed donor in ascending order whose seed bit is clear.
    void determineStrandHydrogenAtomContacts(Contacts& contacts, Ranges& ranges,
                                             Fingerprint::Fingerprint<bool> const& seeds, Queued::HydrogenContacts& bonds,
                                             Protein::Chain const& chain) const;
    // One ladder from seed H(n)->O(m); one of more than one bond adds its bonds and its two strands' ranges.
    void classifyStrand(Contacts& contacts, Ranges& ranges, unsigned long n, unsigned long m,
                        Queued::HydrogenContacts& bonds, Protein::Chain const& chain) const;
    using Ladders::classifyStrand;
    // One pass over the sorted ranges: entirely blocked ranges go, near ranges join.
    void mergeStrandRanges(Ranges& ranges, Fingerprint::Fingerprint<bool> const& blocked) const;
    // Ends with a single bond entry lose a residue; ranges then shorter than the minimum, or empty, go.
    void shrinkStrandRanges(Ranges& ranges, Contacts const& contacts) const;
    void createGraph(Graph& graph, Ranges const& ranges, Contacts const& contacts) const;
    void graphToChain(Protein::Chain& chain, Graph& graph) const;
    // Depth first from a placed strand: every unplaced neighbour joins the sheet, registered against the strand
    // it was reached from.
    void neighborsToSheet(Protein::Sheet& sheet, Protein::Chain& chain, Graph& graph, Vertex* from) const;

private:
    unsigned long minStrandLength;
};

} // namespace Schemes::VARN::Classifier::Sheet::Linked

#endif
