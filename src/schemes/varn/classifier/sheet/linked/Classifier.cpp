/*
 * Finds beta strands and sheets in a chain from backbone hydrogen bonds. Bonds are collected, and
 * strands are walked from each donor whose seed flag is not set. The resulting ranges are merged
 * unless blocked and then shrunk at weakly bonded ends. Surviving ranges become graph vertices,
 * with the contacts as edges, and each connected part is written to the chain as a sheet, strand
 * by strand in depth-first order. classify fixes the order of the steps, each of which consumes
 * the previous step's output.
 */
#include "schemes/varn/classifier/sheet/linked/Classifier.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Sheet::Linked {

Classifier::Classifier(std::unique_ptr<HBondCriterion::HBondCriterion> criterion, unsigned long minStrandLength,
                       double maxParallelAngle)
    : Ladders(std::move(criterion), maxParallelAngle), minStrandLength(minStrandLength) {}

void Classifier::classify(Protein::Chain& chain) const {
    Queued::HydrogenContacts bonds;
    determineHydrogenContacts(bonds, chain, 4.0);
    // One flag per residue of the chain; the same sizing holds for the blocking fingerprint below.
    Fingerprint::Fingerprint<bool> seeds(chain.size());
    createSeedFingerprint(seeds, chain);
    Contacts contacts;
    Ranges ranges;
    determineStrandHydrogenAtomContacts(contacts, ranges, seeds, bonds, chain);
    Fingerprint::Fingerprint<bool> blocked(chain.size());
    createMergeBlockingFingerprint(blocked, chain);
    // Merging happens before shrinking, so only the ends of merged ranges are trimmed.
    mergeStrandRanges(ranges, blocked);
    shrinkStrandRanges(ranges, contacts);
    Graph graph;
    createGraph(graph, ranges, contacts);
    graphToChain(chain, graph);
}

void Classifier::determineStrandHydrogenAtomContacts(Contacts& contacts, Ranges& ranges,
                                                     Fingerprint::Fingerprint<bool> const& seeds,
                                                     Queued::HydrogenContacts& bonds,
                                                     Protein::Chain const& chain) const {
    // A donor that may not seed keeps its bonds for the walks of other ladders.
    for (unsigned long n = 0;;) {
        // n is not advanced after a walk, so the same donor is revisited for its next remaining
        // contact. The loop ends when no donor at or after n remains.
        auto const donor = bonds.getContacts().lower_bound(n);
        if (donor == bonds.getContacts().end()) break;
        n = donor->first;
        if (seeds.get(n)) {
            ++n;
            continue;
        }
        // The walk starts from the donor's first remaining acceptor.
        unsigned long const m = *donor->second.begin();
        classifyStrand(contacts, ranges, n, m, bonds, chain);
        // The seed bond is removed after the walk so it is not used again; the walk itself may
        // consume other bonds from the shared queue.
        bonds.removeContact(n, m);
    }
}

void Classifier::classifyStrand(Contacts& contacts, Ranges& ranges, unsigned long n, unsigned long m,
                                Queued::HydrogenContacts& bonds, Protein::Chain const& chain) const {
    // The orientation is decided once for the seed pair and applied to every bond the walk finds.
    bool const parallel = isParallelGeometrically(chain, n, m);
    Bonds a, b;
    classifyStrand(a, b, n, m, parallel, bonds, chain);
    // A walk that found fewer than two bonds records nothing, neither contacts nor ranges.
    if (a.size() + b.size() < 2) return;
    // Both ranges start at the seed residues and widen to cover every bond. For example, seed 10
    // to 30 with a = {(10,30),(12,28)} and b = {(29,11)} gives own 10..12 and partner 28..30.
    Range own(n, n), partner(m, m);
    auto const widen = [](Range& range, unsigned long id) {
        range.first = std::min(range.first, id);
        range.second = std::max(range.second, id);
    };
    // In a the own strand donates, and in b the partner donates, so donor and acceptor swap roles
    // between the two loops.
    for (auto const& [donor, acceptor] : a) {
        contacts.add(donor, acceptor, parallel);
        widen(own, donor);
        widen(partner, acceptor);
    }
    for (auto const& [donor, acceptor] : b) {
        contacts.add(donor, acceptor, parallel);
        widen(partner, donor);
        widen(own, acceptor);
    }
    // Each ladder adds two ranges, own then partner. They may overlap ranges from other ladders
    // until they are merged.
    ranges.push_back(own);
    ranges.push_back(partner);
}

void Classifier::mergeStrandRanges(Ranges& ranges, Fingerprint::Fingerprint<bool> const& blocked) const {
    // Sorted by front, then back, so ranges that can join are neighbours.
    std::sort(ranges.begin(), ranges.end());
    Ranges merged;
    for (std::size_t k = 0; k < ranges.size();) {
        Range current = ranges[k++];
        // A range blocked over its whole length is dropped before it can absorb others.
        if (isEntirelyBlocked(current, blocked)) continue;
        // Ranges absorbed here are not tested for blocking themselves.
        for (; k < ranges.size() && joins(current.second, ranges[k].first, blocked); ++k)
            current.second = std::max(current.second, ranges[k].second);
        // Taking the larger back keeps a contained range from shortening the merge. For example,
        // 5..9 absorbing 7..8 stays 5..9.
        merged.push_back(current);
    }
    ranges.swap(merged);
}

void Classifier::shrinkStrandRanges(Ranges& ranges, Contacts const& contacts) const {
    Ranges kept;
    for (auto const& [front, back] : ranges) {
        // Signed, so that a trimmed residue 0 or a single weakly bonded residue gives an empty range.
        long const shrunkFront = static_cast<long>(front) + (contacts.countContacts(front) == 1 ? 1 : 0);
        // An end residue with exactly one contact is trimmed. For example, 10..14 with one contact
        // at 10 and three at 14 becomes 11..14, of length 4.
        long const shrunkBack = static_cast<long>(back) - (contacts.countContacts(back) == 1 ? 1 : 0);
        long const length = shrunkBack - shrunkFront + 1;
        // The sign is checked before the cast, so a negative length never becomes a huge unsigned
        // value.
        if (length < 1 || static_cast<unsigned long>(length) < minStrandLength) continue;
        kept.emplace_back(shrunkFront, shrunkBack);
    }
    ranges.swap(kept);
}

void Classifier::createGraph(Graph& graph, Ranges const& ranges, Contacts const& contacts) const {
    // One vertex per surviving range; edges are added per contact below.
    for (Range const& range : ranges) graph.addVertex(range.first, range.second);
    for (auto const& [own, partners] : contacts.getContacts()) {
        for (auto const& [partner, atoms] : partners) {
            // O before H: the partner's O when the own residue donates, its N when the partner donates.
            auto const& [atom, parallel] = *atoms.begin();
            // parallel comes from the same first atom entry, so both atom roles and orientation
            // follow one contact.
            bool const partnerDonates = atom == Protein::Atom::H;
            graph.addEdge(own, partnerDonates ? Protein::Atom::O : Protein::Atom::N, partner,
                          partnerDonates ? Protein::Atom::N : Protein::Atom::O, parallel);
        }
    }
}

void Classifier::graphToChain(Protein::Chain& chain, Graph& graph) const {
    while (graph.size() != 0) {
        // Each pass takes the first remaining vertex. An isolated vertex is deleted without
        // becoming a strand, and a vertex with neighbours starts a new sheet.
        Vertex* const v = graph.getVertices().begin()->second.get();
        if (!v->getNeighbors().empty()) {
            // The seed is marked before the walk, so edges leading back to it are discarded rather
            // than placing it twice.
            v->mark(true);
            Protein::Sheet& sheet =
                chain.addSheet(chain.addStrand(v->getFrontResidueId(), v->getBackResidueId(), 0, 1.0, ""));
            neighborsToSheet(sheet, chain, graph, v);
        }
        // The seed vertex is deleted here; neighborsToSheet deletes every other vertex it reaches.
        graph.deleteVertex(v);
    }
}

void Classifier::neighborsToSheet(Protein::Sheet& sheet, Protein::Chain& chain, Graph& graph, Vertex* from) const {
    // Depth first without recursion: a sheet may hold more strands than a thread's stack has frames.
    std::vector<Vertex*> path{from};
    auto const& residues = chain.getResidues();
    while (!path.empty()) {
        Vertex* const v = path.back();
        if (v->getNeighbors().empty()) {
            path.pop_back();
            // The seed is not deleted here; graphToChain deletes it after the walk returns.
            if (path.empty()) break;
            // The parent drops its edge to the finished vertex, so its next neighbour is tried on
            // the next pass.
            path.back()->removeNeighbor(v);
            graph.deleteVertex(v);
            continue;
        }
        Vertex* const w = v->getNeighbors().begin()->first;
        Vertex::Registration const r = v->getNeighbors().begin()->second;
        if (w->isMarked()) { // placed already, or v itself
            // The edge is removed from both sides so it is not tried again; an edge to a vertex
            // already placed adds no registration to the sheet.
            w->removeNeighbor(v);
            v->removeNeighbor(w);
            continue;
        }
        // Marked before descending, so cycles back to w meet the marked check.
        w->mark(true);
        Protein::Strand const& strand = chain.addStrand(w->getFrontResidueId(), w->getBackResidueId(), 0, 1.0, "");
        // at() throws if the registration names a residue outside the chain's residues.
        sheet.addStrand(strand, *residues.at(r.otherResidue), r.otherAtom, *residues.at(r.residue), r.atom,
                        r.parallel);
        // Only w's side of the edge is removed; v's side stays until w is finished and popped, and
        // the parent then removes it.
        w->removeNeighbor(v);
        path.push_back(w);
    }
}

} // namespace Schemes::VARN::Classifier::Sheet::Linked
