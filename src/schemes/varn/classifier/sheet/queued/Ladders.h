#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_LADDERS_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_LADDERS_H

#include <memory>
#include <set>
#include <utility>

#include "criteria/HBondCriterion.h"
#include "protein/Protein.h"
#include "schemes/varn/classifier/sheet/queued/HydrogenContacts.h"
#include "tools/Fingerprint.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier::Sheet::Queued {

// What every sheet stage starts from: the backbone hydrogen bonds of a chain, followed in ladders of parallel or
// antiparallel pairing, and the turns through which strands may not run.
class Ladders : public Workflow::Scheme::Classifier {
public:
    using Range = std::pair<unsigned long, unsigned long>;
    using Bonds = std::set<std::pair<unsigned long, unsigned long>>; // (donor id, acceptor id)

    // Every chain in ascending chain id.
    void classify(Protein::Protein& protein) const override;
    virtual void classify(Protein::Chain& chain) const = 0;

    // Only residues with a valid backbone donate or accept; a structure whose backbones are piled onto each other
    // is refused (std::runtime_error).
    void determineHydrogenContacts(HydrogenContacts& contacts, Protein::Chain const& chain, double radius) const;
    bool isParallelGeometrically(Protein::Chain const& chain, unsigned long i, unsigned long j) const;
    // The ladder through seed H(n)->O(m): a receives the bonds donated by n's strand, b those donated by m's.
    // Every bond taken leaves the pool; in a parallel ladder the seed stays there.
    void classifyStrand(Bonds& a, Bonds& b, unsigned long n, unsigned long m, bool parallel,
                        HydrogenContacts& contacts, Protein::Chain const& chain) const;
    static bool greaterThan(long a, long b) { return a > b; }
    static bool smallerThan(long a, long b) { return a < b; }
    static bool alwaysTrue(long, long) { return true; }

    // Sets the residues that seed no ladder: inside normal and reverse turns, missing or without a valid backbone.
    void createSeedFingerprint(Fingerprint::Fingerprint<bool>& seeds, Protein::Chain const& chain) const;
    // Sets the residues through which strands do not merge: those of normal and reverse turns of at most four
    // residues.
    virtual void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& blocked,
                                                Protein::Chain const& chain) const;
    // True also for an empty range (front > back).
    bool isEntirelyBlocked(Range const& range, Fingerprint::Fingerprint<bool> const& blocked) const;
    // Whether a strand ending at back and one starting at front join: always when they overlap or share a residue,
    // across one or two residues only when no residue from back to front is blocked.
    bool joins(unsigned long back, unsigned long front, Fingerprint::Fingerprint<bool> const& blocked) const;

protected:
    Ladders(std::unique_ptr<HBondCriterion::HBondCriterion> criterion, double maxParallelAngle);

    static bool hasBackbone(Protein::Chain const& chain, unsigned long residueId);

private:
    std::unique_ptr<HBondCriterion::HBondCriterion> criterion;
    double maxParallelAngle;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued

#endif
