/*
 * Gives every sheet classifier its common steps, with a derived class supplying the per-chain
 * classify. determineHydrogenContacts fills a HydrogenContacts pool with the bonds the criterion
 * accepts, looking for carbonyls near each amide hydrogen through a ResidueGrid.
 * isParallelGeometrically decides the direction of a seed bond. classifyStrand then follows the
 * ladder through that seed, moving each bond it takes from the pool into one of two sets. The seed
 * and merge-blocking fingerprints mark residues by their turns, and isEntirelyBlocked and joins
 * read those marks to decide whether strands may start or merge there.
 */
#include "schemes/varn/classifier/sheet/queued/Ladders.h"

#include <sstream>
#include <stdexcept>

#include "schemes/varn/classifier/sheet/queued/ResidueGrid.h"

namespace Schemes::VARN::Classifier::Sheet::Queued {

namespace {
// The count rises after each accepted bond, so the seventeenth accepted carbonyl of one donor
// throws.
constexpr unsigned long maxAcceptorsPerDonor = 16;
} // namespace

Ladders::Ladders(std::unique_ptr<HBondCriterion::HBondCriterion> criterion, double maxParallelAngle)
    : criterion(std::move(criterion)), maxParallelAngle(maxParallelAngle) {
    // By this point the parameter has been moved from, so the member is the one that must be
    // tested.
    if (!this->criterion) throw std::invalid_argument("Sheet classifier needs a hydrogen-bond criterion");
}

void Ladders::classify(Protein::Protein& protein) const {
    for (auto const& entry : protein.getChains()) classify(*entry.second);
}

bool Ladders::hasBackbone(Protein::Chain const& chain, unsigned long residueId) {
    Protein::Residue const& residue = *chain.getResidues().at(residueId);
    return !residue.isMissing() && residue.hasValidBackbone();
}

void Ladders::determineHydrogenContacts(HydrogenContacts& contacts, Protein::Chain const& chain,
                                           double radius) const {
    // Bins the carbonyl O of each residue. Distances are measured from the donor's amide H, so a
    // candidate is any residue whose O lies within radius of that H.
    ResidueGrid const acceptors(chain, Protein::Atom::O);
    std::vector<Protein::Residue const*> candidates;
    for (auto const& donor : chain.getResidues()) {
        // The criterion reads the donor's N and CA by backbone position, which only a valid backbone guarantees.
        if (donor->isMissing() || !donor->hasHydrogen() || !donor->hasValidBackbone()) continue;
        // getResiduesWithinRadius appends, so the vector must be emptied for each donor.
        candidates.clear();
        acceptors.getResiduesWithinRadius(candidates, donor->getHydrogen().getPoint(), radius);
        unsigned long bonds = 0;
        for (Protein::Residue const* acceptor : candidates) {
            // A residue's own carbonyl is never its acceptor.
            if (acceptor == donor.get()) continue;
            // Only the first member of the criterion's result decides whether the bond counts.
            if (!criterion->isHBond(*acceptor, Protein::Atom::O, *donor, Protein::Atom::H).first) continue;
            contacts.addContact(donor->getResidueId(), acceptor->getResidueId());
            // An amide bonds to a few carbonyls at most. Dozens mean backbones piled onto each other, whose
            // ladders would grow with the square of the chain: refuse the structure instead of running out of
            // memory on it.
            if (++bonds > maxAcceptorsPerDonor) {
                std::ostringstream message;
                message << "Implausible backbone: the amide hydrogen of " << *donor << " bonds to more than "
                        << maxAcceptorsPerDonor << " carbonyl groups";
                throw std::runtime_error(message.str());
            }
        }
    }
}

bool Ladders::isParallelGeometrically(Protein::Chain const& chain, unsigned long i, unsigned long j) const {
    // previous and next fall back to k itself at either end of the chain or when the neighbour
    // lacks a backbone. For example, previous(0) is 0.
    auto const previous = [&](unsigned long k) { return k > 0 && hasBackbone(chain, k - 1) ? k - 1 : k; };
    auto const next = [&](unsigned long k) { return k + 1 < chain.size() && hasBackbone(chain, k + 1) ? k + 1 : k; };
    auto const& residues = chain.getResidues();
    auto const point = [&](unsigned long k, Protein::Atom::backboneAtomTypes_enum type) -> Geometry::Point const& {
        return residues.at(k)->getAtom(type).getPoint();
    };
    // Strand i's direction runs from the N before i to the C after it. Strand j's direction v is
    // moved to start, and the angle is measured at start between the two. Below maxParallelAngle
    // (90 in the stranded classifier), both strands run the same way.
    Geometry::Point const& start = point(previous(i), Protein::Atom::N);
    Geometry::Point const v = point(next(j), Protein::Atom::C) - point(previous(j), Protein::Atom::N);
    double const angle = start.getAngularSpanBy(point(next(i), Protein::Atom::C), start + v);
    return angle < maxParallelAngle;
}

void Ladders::classifyStrand(Bonds& a, Bonds& b, unsigned long n, unsigned long m, bool parallel,
                                HydrogenContacts& contacts, Protein::Chain const& chain) const {
    // The walks step ids down by 2, so they use signed values that can go below zero instead of
    // wrapping.
    long const size = static_cast<long>(chain.size());
    // Negative ids are rejected before the conversion back to unsigned.
    auto const has = [&](long donor, long acceptor) {
        return donor >= 0 && acceptor >= 0 &&
               contacts.hasContact(static_cast<unsigned long>(donor), static_cast<unsigned long>(acceptor));
    };
    auto const take = [&](Bonds& bonds, long donor, long acceptor) {
        bonds.emplace(donor, acceptor);
        contacts.removeContact(static_cast<unsigned long>(donor), static_cast<unsigned long>(acceptor));
    };
    long const sn = static_cast<long>(n);
    long const sm = static_cast<long>(m);
    if (parallel) {
        // H(n)->O(m); backwards H(m)->O(n-2), H(n-2)->O(m-2), ...; forwards H(m+2)->O(n), H(n+2)->O(m+2), ...
        a.emplace(n, m);
        if (sn - 2 >= 0) {
            // Worked example with n=10, m=20: the walk takes H(20)->O(8) into b, then H(8)->O(18)
            // into a, then H(18)->O(6), and so on. It stops at the first bond missing from the
            // pool.
            for (long i = sn - 2, j = sm;;) {
                if (!has(j, i)) break;
                take(b, j, i);
                j -= 2;
                if (!has(i, j)) break;
                take(a, i, j);
                i -= 2;
                if (i < 0 || j < 0) break;
            }
        }
        // Worked example with n=10, m=20: the walk takes H(22)->O(10) into b, then H(12)->O(22)
        // into a, then H(24)->O(12). Each id is checked against the chain size before the pool is
        // queried.
        for (long i = sn, j = sm + 2;;) {
            if (!(i < size && j < size) || !has(j, i)) break;
            take(b, j, i);
            i += 2;
            if (!(i < size) || !has(i, j)) break;
            take(a, i, j);
            j += 2;
        }
        return;
    }
    // H(n)->O(m) with H(m)->O(n), then H(n+2)->O(m-2) with H(m-2)->O(n+2), ...; where the two residues
    // approach each other, the guard keeps i on its own side of j.
    bool (*const backwardGuard)(long, long) = sn < sm ? alwaysTrue : greaterThan;
    // Worked example for a hairpin with n=10, m=16: the forward walk pairs (10,16) and then
    // (12,14). The pair (14,12) fails smallerThan, so the walk stops where the two sides cross.
    // Walking backward moves i and j apart, so that direction needs no guard.
    bool (*const forwardGuard)(long, long) = sn < sm ? smallerThan : alwaysTrue;
    if (sn - 2 >= 0) {
        // Worked example with n=10, m=16: the walk takes H(18)->O(8) into b, then H(8)->O(18) into
        // a, then moves on to i=6, j=20.
        for (long i = sn - 2, j = sm + 2;;) {
            // j is checked against the size first because has only rejects negative ids.
            if (!(j < size) || !has(j, i) || !backwardGuard(i, j)) break;
            take(b, j, i);
            if (!has(i, j)) break;
            take(a, i, j);
            i -= 2;
            j += 2;
            if (i < 0) break;
        }
    }
    // This walk starts at the seed itself, so in an antiparallel ladder H(n)->O(m) is taken from
    // the pool along with the rest.
    for (long i = sn, j = sm;;) {
        if (!(i < size && j >= 0) || !has(i, j) || !forwardGuard(i, j)) break;
        take(a, i, j);
        if (!has(j, i)) break;
        take(b, j, i);
        i += 2;
        j -= 2;
    }
}

void Ladders::createSeedFingerprint(Fingerprint::Fingerprint<bool>& seeds, Protein::Chain const& chain) const {
    for (auto const& turn : chain.getTurns()) {
        if (turn->getCategory() == Protein::OPEN) continue;
        // Each turn that is not OPEN marks only its inner residues. A turn from 5 to 9 marks 6, 7
        // and 8, so the end residues can still seed.
        for (unsigned long r = turn->getFrontResidue().getResidueId() + 1; r < turn->getBackResidue().getResidueId();
             ++r)
            seeds.set(r);
    }
    for (auto const& residue : chain.getResidues())
        if (residue->isMissing() || !residue->hasValidBackbone()) seeds.set(residue->getResidueId());
}

void Ladders::createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& blocked, Protein::Chain const& chain) const {
    for (auto const& turn : chain.getTurns()) {
        // This relies on the enum order: categories after REVERSE are skipped, as are turns longer
        // than four. Unlike the seed marks, these marks include both end residues.
        if (turn->getCategory() > Protein::REVERSE || turn->length() > 4) continue;
        for (unsigned long r = turn->getFrontResidue().getResidueId(); r <= turn->getBackResidue().getResidueId(); ++r)
            blocked.set(r);
    }
}

bool Ladders::isEntirelyBlocked(Range const& range, Fingerprint::Fingerprint<bool> const& blocked) const {
    for (unsigned long r = range.first; r <= range.second; ++r)
        if (!blocked.get(r)) return false;
    return true;
}

bool Ladders::joins(unsigned long back, unsigned long front, Fingerprint::Fingerprint<bool> const& blocked) const {
    // The early return guarantees front > back, so the subtraction below cannot wrap.
    if (front <= back) return true;
    if (front - back > 2) return false;
    // Worked example: back=12, front=14 joins only if none of 12, 13 and 14 is blocked. front=15
    // never joins.
    for (unsigned long r = back; r <= front; ++r)
        if (blocked.get(r)) return false;
    return true;
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued
