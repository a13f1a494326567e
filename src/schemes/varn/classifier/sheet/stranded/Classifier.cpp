/*
 * Builds each chain's sheets as trees of strands. classify gathers the chain's hydrogen bonds and
 * marks the seed-blocking residues. addSheets then grows a root from each free donor, attaching a
 * child strand per ladder and consuming bonds from the shared pool. After that, strands meeting
 * end to end are merged, and end residues held by a single bond are trimmed. Finally,
 * sheetsToChain writes a sheet for each root that has a long child, with those children as the
 * sheet's strands. The trees own their strands, and a single serial counter numbers every strand
 * across all trees.
 */
#include "schemes/varn/classifier/sheet/stranded/Classifier.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Sheet::Stranded {

namespace {
// The children come back in the order of getChildren's map.
std::vector<Strand*> childrenOf(Strand const& strand) {
    std::vector<Strand*> children;
    for (auto const& child : strand.getChildren()) children.push_back(child.second.get());
    return children;
}
} // namespace

Classifier::Classifier(std::unique_ptr<HBondCriterion::HBondCriterion> criterion, unsigned long minBonds,
                       unsigned long minStrandLength)
    : Ladders(std::move(criterion), 90.0), minBonds(minBonds), minStrandLength(minStrandLength) {}

void Classifier::classify(Protein::Chain& chain) const {
    Queued::HydrogenContacts bonds;
    // Radius 4.0, measured from each amide H to the carbonyl O.
    determineHydrogenContacts(bonds, chain, 4.0);
    Fingerprint::Fingerprint<bool> seeds(chain.size());
    createSeedFingerprint(seeds, chain);
    Trees trees;
    // Serials are shared across all trees, so every strand of the chain gets a distinct one,
    // including roots that are later dropped.
    unsigned long serials = 0;
    addSheets(trees, seeds, bonds, chain, serials);
    mergeStrands(trees, chain);
    shrinkStrands(trees);
    std::vector<Strand*> roots;
    for (auto const& tree : trees) roots.push_back(tree.second.get());
    sheetsToChain(chain, roots);
}

void Classifier::addSheets(Trees& trees, Fingerprint::Fingerprint<bool> const& seeds,
                           Queued::HydrogenContacts& bonds, Protein::Chain const& chain, unsigned long& serials) const {
    Coverage coverage(chain.size(), nullptr);
    for (unsigned long n = 0; n < chain.size(); ++n) {
        // A residue that is seed-blocked, or has no bond left to donate, starts nothing.
        if (seeds.get(n) || bonds.getContacts().count(n) == 0) continue;
        if (coverage[n]) {
            // Jumps to the covering strand's back, after which ++n moves past it. For example,
            // with n=12 inside a strand from 10 to 18, the scan resumes at 19. std::max keeps n
            // from moving backwards.
            n = std::max(n, coverage[n]->getBackResidueId());
            continue;
        }
        auto root = std::make_unique<Strand>(serials++);
        addChildren(*root, n, bonds, chain, serials);
        // A dropped root's walk has already taken its bonds from the pool, and they are not put
        // back.
        if (root->countHydrogenBonds() < minBonds || root->getChildren().empty()) continue;
        addToStrandCoverageFingerprint(coverage, *root);
        unsigned long const serial = root->getSerial();
        trees.emplace(serial, std::move(root));
    }
}

void Classifier::addChildren(Strand& strand, unsigned long start, Queued::HydrogenContacts& bonds,
                             Protein::Chain const& chain, unsigned long& serials) const {
    // Depth first without recursion: a tree may be deeper than a thread's stack. A frame walks the residues of
    // its strand; once a child has grown from one of them, the walk starts again over the strand's extent, which
    // the child's ladder may have widened.
    struct Frame {
        Strand* strand;
        unsigned long n, last;
        bool grown;
    };
    auto const over = [](Strand* s) { return Frame{s, s->getFrontResidueId(), s->getBackResidueId(), false}; };
    // A fresh root has no contacts and no extent yet, so its walk covers only start.
    std::vector<Frame> stack{strand.getHydrogenContacts().empty() ? Frame{&strand, start, start, false} : over(&strand)};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.n > f.last) {
            stack.pop_back();
            continue;
        }
        auto const acceptors = bonds.getContacts().find(f.n);
        if (acceptors == bonds.getContacts().end()) {
            // After a child has grown, the walk restarts from the strand's front, and the frame
            // ends only after a pass with no growth. Each iteration either removes a pool bond or
            // advances n, so the walk terminates.
            if (f.grown)
                f = over(f.strand);
            else
                ++f.n;
            continue;
        }
        // This is the smallest acceptor id. The set is never empty, because HydrogenContacts drops
        // donors whose sets empty.
        unsigned long const p = *acceptors->second.begin();
        // The bond is already part of this strand's ladders, so it only leaves the pool, and the
        // same n is examined again.
        if (f.strand->hasHydrogenBond(f.n, p)) {
            bonds.removeContact(f.n, p);
            continue;
        }
        // The child's walk consumes its seed and every bond of its ladder.
        Strand* const child = addChild(*f.strand, f.n, p, bonds, chain, serials);
        if (child->countHydrogenBonds() < minBonds) {
            // Its bonds stay recorded on the parent.
            f.strand->repudiateChild(child);
            continue;
        }
        f.grown = true;
        // f must not be used after this, because push_back may move the frames.
        stack.push_back(over(child));
    }
}

Strand* Classifier::addChild(Strand& strand, unsigned long p, unsigned long c, Queued::HydrogenContacts& bonds,
                             Protein::Chain const& chain, unsigned long& serials) const {
    // The direction is judged at the parent residue p and the child residue c.
    bool const parallel = isParallelGeometrically(chain, p, c);
    Strand* const child = strand.addChild(serials++, p, c, Strand::OXYGEN, parallel);
    Bonds a, b;
    classifyStrand(a, b, p, c, parallel, bonds, chain);
    // a: donated from the parent's side, so the child's residue gives the O; b: donated by the child.
    for (auto const& [donor, acceptor] : a) child->addHydrogenContact(donor, acceptor, Strand::OXYGEN);
    for (auto const& [donor, acceptor] : b) child->addHydrogenContact(acceptor, donor, Strand::HYDROGEN);
    // The parallel walk leaves the seed in the pool, so it is removed here.
    bonds.removeContact(p, c);
    return child;
}

void Classifier::addToStrandCoverageFingerprint(Coverage& coverage, Strand& strand) const {
    std::vector<Strand*> pending{&strand};
    while (!pending.empty()) {
        Strand* const s = pending.back();
        pending.pop_back();
        // Strands are visited in depth-first order, parents before children, so a child's entries
        // overwrite its parent's wherever they overlap.
        for (unsigned long r = s->getFrontResidueId(); r <= s->getBackResidueId(); ++r) coverage.at(r) = s;
        std::vector<Strand*> const children = childrenOf(*s);
        // Children are pushed in reverse so that the first child is popped first.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void Classifier::getStrandVector(std::vector<Strand*>& strands, Trees const& trees) const {
    for (auto const& tree : trees) {
        std::vector<Strand*> pending{tree.second.get()};
        while (!pending.empty()) {
            Strand* const s = pending.back();
            pending.pop_back();
            strands.push_back(s);
            std::vector<Strand*> const children = childrenOf(*s);
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
}

void Classifier::getSortedStrandVector(std::vector<Strand*>& strands, Trees const& trees) const {
    getStrandVector(strands, trees);
    // Strands that tie under dePoint keep their depth-first order.
    std::stable_sort(strands.begin(), strands.end(), dePoint);
}

void Classifier::mergeStrands(Trees& trees, Protein::Chain const& chain) const {
    std::vector<Strand*> strands;
    getSortedStrandVector(strands, trees);
    // With fewer than two trees, nothing is merged at all.
    if (trees.size() < 2 || strands.size() < 2) return;
    Fingerprint::Fingerprint<bool> blocked(chain.size());
    createMergeBlockingFingerprint(blocked, chain);
    // One pass: the survivor of a merge meets the next strand with its widened extent.
    for (std::size_t k = 0; k + 1 < strands.size(); ++k) {
        unsigned long const back = strands[k]->getBackResidueId();
        unsigned long const front = strands[k + 1]->getFrontResidueId();
        // Strands that overlap or touch always merge. Worked example: back=12 with front=13 merges
        // without the block check, front=14 merges only if 12 to 14 are unblocked, and front=16
        // never merges.
        if (front > back + 1 && !joins(back, front, blocked)) continue;
        // The later strand survives, unless the earlier is a root or an ancestor of it: adopting an ancestor
        // would hang the survivor below itself.
        if (strands[k]->isSheet() || strands[k + 1]->descendsFrom(strands[k])) std::swap(strands[k], strands[k + 1]);
        Strand* const gone = strands[k];
        strands[k + 1]->adoptChildren(*gone);
        if (gone->isSheet())
            trees.erase(gone->getSerial());
        else
            gone->getParent()->repudiateChild(gone);
    }
}

void Classifier::shrinkStrands(Trees const& trees) const {
    std::vector<Strand*> strands;
    getStrandVector(strands, trees);
    for (Strand* s : strands) {
        unsigned long const front = s->getFrontResidueId();
        unsigned long const back = s->getBackResidueId();
        // Each end held by exactly one bond is trimmed by one residue: a front at 10 with one bond
        // moves to 11. The range is signed, so a trimmed strand of one or two residues can end up
        // empty.
        s->setRange({static_cast<long>(front) + (s->countHydrogenBonds(front) == 1 ? 1 : 0),
                     static_cast<long>(back) - (s->countHydrogenBonds(back) == 1 ? 1 : 0)});
    }
}

bool Classifier::isLongEnough(Strand const& strand) const {
    long const length = strand.getRangeLength();
    // A non-positive length fails even when minStrandLength is 0.
    return length >= 1 && static_cast<unsigned long>(length) >= minStrandLength;
}

void Classifier::sheetsToChain(Protein::Chain& chain, std::vector<Strand*> const& strands) const {
    // Without recursion: a list either of candidate roots (no sheet) or of the children of a sheet's root.
    struct Frame {
        std::vector<Strand*> strands;
        std::size_t next;
        Protein::Sheet* sheet;
    };
    // The bottom frame holds the candidate roots and no sheet.
    std::vector<Frame> stack{{strands, 0, nullptr}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == f.strands.size()) {
            stack.pop_back();
            continue;
        }
        Strand const& s = *f.strands[f.next++];
        if (f.sheet && isLongEnough(s)) {
            // The child joins the sheet, and its own children are not visited from here.
            strandToSheet(chain, *f.sheet, s);
            continue;
        }
        std::vector<Strand*> children = childrenOf(s);
        if (f.sheet) { // a short child: its children are tried as roots
            stack.push_back({std::move(children), 0, nullptr});
            continue;
        }
        // A root becomes a sheet only when it and at least one of its children are long enough.
        if (!isLongEnough(s) ||
            std::none_of(children.begin(), children.end(), [&](Strand const* c) { return isLongEnough(*c); }))
            continue;
        Protein::Sheet& sheet = chain.addSheet(chain.addStrand(static_cast<unsigned long>(s.getRange().first),
                                                               static_cast<unsigned long>(s.getRange().second), 0,
                                                               1.0, ""));
        stack.push_back({std::move(children), 0, &sheet});
    }
}

void Classifier::strandToSheet(Protein::Chain& chain, Protein::Sheet& sheet, Strand const& strand) const {
    Protein::Strand const& added = chain.addStrand(static_cast<unsigned long>(strand.getRange().first),
                                                   static_cast<unsigned long>(strand.getRange().second), 0, 1.0, "");
    Strand::Registration const& r = strand.getRegistration();
    // The registration role decides the atoms: for OXYGEN, residue r.second contributes its O and
    // r.first its H. For any other role, the two atoms swap.
    bool const oxygen = r.role == Strand::OXYGEN;
    auto const& residues = chain.getResidues();
    sheet.addStrand(added, *residues.at(r.second), oxygen ? Protein::Atom::O : Protein::Atom::H,
                    *residues.at(r.first), oxygen ? Protein::Atom::H : Protein::Atom::O, r.parallel);
}

} // namespace Schemes::VARN::Classifier::Sheet::Stranded
