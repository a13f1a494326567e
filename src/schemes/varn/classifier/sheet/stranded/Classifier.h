#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_STRANDED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_STRANDED_CLASSIFIER_H

#include <map>
#include <memory>
#include <vector>

#include "schemes/varn/classifier/sheet/queued/Ladders.h"
#include "schemes/varn/classifier/sheet/stranded/Strand.h"

namespace Schemes::VARN::Classifier::Sheet::Stranded {

// A sheet stage that grows each sheet as a tree: a root strand, the strands its residues bond with (children),
// theirs in turn, each child from one seed bond with the ladder walked from it. Near strands of different trees
// and generations merge, single-bond ends are trimmed, and every root with long enough children becomes a sheet
// of it and them. No REMARK block.
class Classifier : public Queued::Ladders {
public:
    // Roots by creation number.
    using Trees = std::map<unsigned long, std::unique_ptr<Strand>>;
    // Residue id -> the strand that covers it, or null.
    using Coverage = std::vector<Strand*>;

    Classifier(std::unique_ptr<HBondCriterion::HBondCriterion> criterion, unsigned long minBonds,
               unsigned long minStrandLength);

    using Ladders::classify;
    void classify(Protein::Chain& chain) const override;

    // A tree from every seed donor not yet covered by a tree; serials numbers the strands in creation order.
    void addSheets(Trees& trees, Fingerprint::Fingerprint<bool> const& seeds, Queued::HydrogenContacts& bonds,
                   Protein::Chain const& chain, unsigned long& serials) const;
    // Grows the subtree of strand from the unconsumed bonds of its residues (of residue start for a new root).
    void addChildren(Strand& strand, unsigned long start, Queued::HydrogenContacts& bonds,
                     Protein::Chain const& chain, unsigned long& serials) const;
    // The child of strand through bond H(p)->O(c), with the ladder walked from it.
    Strand* addChild(Strand& strand, unsigned long p, unsigned long c, Queued::HydrogenContacts& bonds,
                     Protein::Chain const& chain, unsigned long& serials) const;
    // Every strand covers its residues, children after their parents.
    void addToStrandCoverageFingerprint(Coverage& coverage, Strand& strand) const;
    // Each tree in order, every strand before its children.
    void getStrandVector(std::vector<Strand*>& strands, Trees const& trees) const;
    static bool dePoint(Strand const* a, Strand const* b) { return *a < *b; }
    // Sorted by dePoint, ties kept in tree order.
    void getSortedStrandVector(std::vector<Strand*>& strands, Trees const& trees) const;
    void mergeStrands(Trees& trees, Protein::Chain const& chain) const;
    void shrinkStrands(Trees const& trees) const;
    // Every long enough strand of the list with a long enough child starts a sheet of it and those children;
    // the children of a short child are tried in turn.
    void sheetsToChain(Protein::Chain& chain, std::vector<Strand*> const& strands) const;

private:
    bool isLongEnough(Strand const& strand) const;
    void strandToSheet(Protein::Chain& chain, Protein::Sheet& sheet, Strand const& strand) const;

    unsigned long minBonds;
    unsigned long minStrandLength;
};

} // namespace Schemes::VARN::Classifier::Sheet::Stranded

#endif
