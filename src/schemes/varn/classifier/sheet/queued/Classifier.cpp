/*
 * Assigns sheets to one chain in a fixed order: seed hydrogen contacts grow into ladders, and each
 * accepted ladder adds two strand vertices whose edges hold its bonds. Wholly blocked strands are
 * deleted, neighbouring strands whose gap joins are merged, and strands too short once their
 * weakly bonded ends are trimmed are deleted. Each connected group that is left becomes one sheet.
 * Bends found from CA distances become kinks or cuts, and REMARK 700 lists the kinks after all
 * chains are done.
 */
#include "schemes/varn/classifier/sheet/queued/Classifier.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace Schemes::VARN::Classifier::Sheet::Queued {

using Graph::Edge;
using Graph::Vertex;

// Equal ranges fall back to the serial, so distinct vertices never tie and the order never depends
// on their addresses.
bool Classifier::StrandVertexSorter::operator()(Vertex const* a, Vertex const* b) const {
    Range const& ra = getRange(a);
    Range const& rb = getRange(b);
    return ra < rb || (ra == rb && a->getSerial() < b->getSerial());
}

Classifier::Classifier(bool splitKinkedStrands, std::unique_ptr<HBondCriterion::HBondCriterion> criterion,
                       unsigned long minLadderContacts, unsigned long minStrandLength, double maxParallelAngle,
                       double maxKinkDistance, unsigned long)
    : Ladders(std::move(criterion), maxParallelAngle), splitKinkedStrands(splitKinkedStrands),
      minLadderContacts(minLadderContacts), minStrandLength(minStrandLength), maxKinkDistance(maxKinkDistance) {}

void Classifier::classify(Protein::Protein& protein) const {
    Ladders::classify(protein);
    addRemarks(protein);
}

void Classifier::classify(Protein::Chain& chain) const {
    HydrogenContacts contacts;
    determineHydrogenContacts(contacts, chain, 4.0);
    Graph::Graph graph;
    classifyStrands(graph, contacts, chain);
    Fingerprint::Fingerprint<bool> blocked(chain.size());
    createMergeBlockingFingerprint(blocked, chain);
    // Blocked strands go before merging, so none is joined to a neighbour; the length test comes
    // after merging, so joined strands are judged on their joint range.
    deleteEntirelyBlockedStrands(graph, blocked, chain);
    mergeStrands(graph, blocked, chain);
    deleteTooSmallShrinkedStrands(graph, chain);
    addSheetsToChain(chain, graph);
}

// ---------------------------------------------------------------------------------------------------- ladders

void Classifier::classifyStrands(Graph::Graph& graph, HydrogenContacts& contacts,
                                 Protein::Chain const& chain) const {
    // The seed is the first acceptor of the first donor in the map, and each pass ends by removing
    // it, whether or not the ladder is kept.
    while (!contacts.isEmpty()) {
        auto const& seed = *contacts.getContacts().begin();
        unsigned long const n = seed.first;
        unsigned long const m = *seed.second.begin();
        // A seed with either residue lacking a backbone is dropped alone, without following a
        // ladder.
        if (!hasBackbone(chain, n) || !hasBackbone(chain, m)) {
            contacts.removeContact(n, m);
            continue;
        }
        bool const parallel = isParallelGeometrically(chain, n, m);
        Bonds a, b;
        classifyStrand(a, b, n, m, parallel, contacts, chain);
        contacts.removeContact(n, m);
        // Both strands' bonds count together: with a minimum of 3, a ladder of one bond on each
        // side (1 + 1 = 2) makes no vertices.
        if (a.size() + b.size() < minLadderContacts) continue;
        Vertex* const va = graph.addVertex();
        Vertex* const vb = graph.addVertex();
        Edge* const ea = va->addNeighbor(vb, parallel).first;
        Edge* const eb = vb->addNeighbor(va, parallel).first;
        // Each bond goes on both edges, keyed by the residue on that edge's own strand: bonds in a
        // have their donor on va's strand, and bonds in b on vb's.
        for (auto const& [donor, acceptor] : a) {
            ea->addContact(donor, acceptor, Edge::DONOR);
            eb->addContact(acceptor, donor, Edge::ACCEPTOR);
        }
        for (auto const& [donor, acceptor] : b) {
            eb->addContact(donor, acceptor, Edge::DONOR);
            ea->addContact(acceptor, donor, Edge::ACCEPTOR);
        }
    }
}

// --------------------------------------------------------------------------------------------------- clean-up

void Classifier::createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& blocked,
                                                Protein::Chain const& chain) const {
    Ladders::createMergeBlockingFingerprint(blocked, chain);
    for (auto const& residue : chain.getResidues())
        if (residue->isMissing()) blocked.set(residue->getResidueId());
}

template <typename Condemned>
void Classifier::deleteStrandsWhile(Graph::Graph& graph, Condemned const& condemned) const {
    // A deletion changes only the former neighbours' ladders, so only they need another test.
    std::set<unsigned long> pending;
    for (auto const& entry : graph.getVertices()) pending.insert(entry.first);
    while (!pending.empty()) {
        // A serial queued again by a neighbour may already be deleted, so a missing vertex is
        // skipped.
        Vertex* const vertex = graph.findVertex(*pending.begin());
        pending.erase(pending.begin());
        if (!vertex || vertex->isIsolated() || !condemned(*vertex)) continue;
        // The neighbours must be read before deleteVertex, after which this vertex is not touched
        // again.
        for (auto const& entry : vertex->getNeighbors()) pending.insert(entry.first->getSerial());
        graph.deleteVertex(vertex);
    }
    graph.deleteIsolatedVertices();
}

void Classifier::deleteEntirelyBlockedStrands(Graph::Graph& graph, Fingerprint::Fingerprint<bool> const& blocked,
                                              Protein::Chain const&) const {
    // A strand whose whole range is blocked goes, which may leave its ladder partner isolated and
    // so removed at the end as well.
    deleteStrandsWhile(graph, [&](Vertex const& v) { return isEntirelyBlocked(v.getResidueIdRange(), blocked); });
}

void Classifier::mergeStrands(Graph::Graph& graph, Fingerprint::Fingerprint<bool> const& blocked,
                              Protein::Chain const&) const {
    struct Entry {
        Range range;
        Vertex* vertex;
        bool operator<(Entry const& other) const {
            return range < other.range || (range == other.range && vertex->getSerial() < other.vertex->getSerial());
        }
    };
    std::set<Entry> entries;
    for (auto const& vertex : graph.getVertices())
        if (!vertex.second->isIsolated()) entries.insert({vertex.second->getResidueIdRange(), vertex.second.get()});
    // A merge changes only the merged pair's entries, so the pairs before them, already found apart, stay apart
    // and the next scan may resume just before the merged pair instead of at the start.
    auto earlier = entries.begin();
    while (earlier != entries.end()) {
        auto const later = std::next(earlier);
        if (later == entries.end()) break;
        // Only adjacent entries in range order are compared, the earlier one's back against the
        // later one's front.
        if (!joins(earlier->range.second, later->range.first, blocked)) {
            earlier = later;
            continue;
        }
        bool const atStart = earlier == entries.begin();
        // Example: for entries A, B, C where B and C join, resume is A; the merged vertex is
        // reinserted by its new range, and the scan restarts at A.
        auto const resume = atStart ? entries.end() : std::prev(earlier);
        Vertex* const keep = earlier->vertex;
        Vertex* const gone = later->vertex;
        // Both entries go before the merge, because each holds a copy of its vertex's old range
        // that would otherwise stay in the set.
        entries.erase(earlier);
        entries.erase(later);
        graph.mergeVertices(keep, gone);
        if (!keep->isIsolated()) entries.insert({keep->getResidueIdRange(), keep});
        earlier = atStart ? entries.begin() : resume;
    }
}

Classifier::Range Classifier::getShrinkedRange(Vertex const& vertex, Protein::Chain const&) const {
    // Worked: range 10..15 with one entry at 10 and three at 15 becomes 11..15; range 10..11 with
    // one entry at each end becomes 11..11.
    auto const [front, back] = vertex.getResidueIdRange();
    // A lone weakly bonded residue stays itself rather than becoming the residue after it.
    unsigned long const shrunkFront = front < back && vertex.countContacts(front) <= 1 ? front + 1 : front;
    unsigned long const shrunkBack = back != 0 && vertex.countContacts(back) <= 1 ? back - 1 : back;
    // The max keeps back at or after front, so a shrunk range is never shorter than one residue.
    return {shrunkFront, std::max(shrunkFront, shrunkBack)};
}

void Classifier::deleteTooSmallShrinkedStrands(Graph::Graph& graph, Protein::Chain const& chain) const {
    deleteStrandsWhile(graph, [&](Vertex const& v) {
        Range const range = getShrinkedRange(v, chain);
        // Length counts both ends: 11..15 is 5 residues and survives a minimum of 5, while 11..14
        // does not.
        return range.second - range.first + 1 < minStrandLength;
    });
}

// ----------------------------------------------------------------------------------------------------- sheets

void Classifier::addSheetsToChain(Protein::Chain& chain, Graph::Graph const& graph) const {
    StrandVertexSorter sorter;
    std::vector<Vertex*> vertices;
    for (auto const& entry : graph.getVertices()) {
        // Sheets are built from shrunk ranges, and the sorter keeps each vertex's shrunk range for
        // the walk that follows.
        sorter.add(entry.second.get(), getShrinkedRange(*entry.second, chain));
        vertices.push_back(entry.second.get());
    }
    std::sort(vertices.begin(), vertices.end(), [&](Vertex const* a, Vertex const* b) { return sorter(a, b); });
    VertexQueue queue;
    for (Vertex* vertex : vertices) queue.push(vertex);
    // Each pass starts a new sheet from queue.front(); addStrandsToSheet then takes out every
    // vertex reachable from it, so each connected group ends up in one sheet.
    while (!queue.isEmpty()) {
        Vertex* const vertex = queue.front();
        queue.remove(vertex);
        Range const& range = sorter.getRange(vertex);
        Kinks kinks;
        determineKinks(kinks, range.first, range.second, chain);
        Protein::Sheet* sheet;
        // Splitting cuts the strand at its kinks, and its first piece starts the sheet; otherwise
        // the bends stay as kinks on a single strand.
        if (splitKinkedStrands && !kinks.empty())
            sheet = &splitAndAddKinkedStrandToSheet(chain, nullptr, *vertex, range.first, range.second, kinks);
        else
            sheet = &chain.addSheet(addStrandWithKinks(chain, range, kinks));
        addStrandsToSheet(chain, *sheet, vertex, queue, sorter);
    }
}

void Classifier::addStrandsToSheet(Protein::Chain& chain, Protein::Sheet& sheet, Vertex* from, VertexQueue& queue,
                                   StrandVertexSorter const& sorter) const {
    // Depth first without recursion: a sheet may hold more strands than a thread's stack has frames.
    struct Step {
        Vertex* vertex;
        std::vector<Vertex*> neighbors;
        std::size_t next;
    };
    auto const step = [&](Vertex* vertex) {
        Step s{vertex, {}, 0};
        for (auto const& entry : vertex->getNeighbors()) s.neighbors.push_back(entry.first);
        std::sort(s.neighbors.begin(), s.neighbors.end(), [&](Vertex const* a, Vertex const* b) { return sorter(a, b); });
        return s;
    };
    std::vector<Step> path{step(from)};
    while (!path.empty() && !queue.isEmpty()) {
        Step& current = path.back();
        if (current.next == current.neighbors.size()) {
            path.pop_back();
            continue;
        }
        Vertex* const w = current.neighbors[current.next++];
        if (!queue.contains(w)) continue;
        queue.remove(w);
        Range const& range = sorter.getRange(w);
        Kinks kinks;
        determineKinks(kinks, range.first, range.second, chain);
        if (splitKinkedStrands && !kinks.empty()) {
            // Split pieces register against whichever neighbour's edge bonds inside them, not
            // necessarily the vertex the walk came from.
            splitAndAddKinkedStrandToSheet(chain, &sheet, *w, range.first, range.second, kinks);
        } else {
            Protein::Strand const& strand = addStrandWithKinks(chain, range, kinks);
            // The strand is registered against the vertex it was reached from, through the edge
            // that their ladder built.
            Edge const& edge = w->getEdge(current.vertex);
            // The first bonded residue at or after the front; failing that (possible only with ladders of a single
            // bond), the ladder's last residue.
            auto own = edge.getContacts().lower_bound(range.first);
            if (own == edge.getContacts().end()) own = std::prev(own);
            registerStrand(chain, sheet, strand, edge, own->first);
        }
        path.push_back(step(w));
    }
}

Protein::Strand& Classifier::addStrandWithKinks(Protein::Chain& chain, Range const& range, Kinks const& kinks) const {
    Protein::Strand& strand = chain.addStrand(range.first, range.second, 0, 1.0, "");
    auto const& residues = chain.getResidues();
    for (Kink const& kink : kinks)
        strand.addKink(*residues.at(kink.getFrontResidueId()), *residues.at(kink.getBackResidueId()), 0, "");
    return strand;
}

void Classifier::registerStrand(Protein::Chain const& chain, Protein::Sheet& sheet, Protein::Strand const& strand,
                                Edge const& edge, unsigned long r) const {
    // Only the first partner of r decides the registration, even when r bonds to more than one
    // residue.
    auto const& [partner, direction] = *edge.getContacts().at(r).begin();
    // In an N-H...O bond the acceptor gives its O and the donor its N, so an accepting residue
    // registers O against N, and a donating one N against O.
    bool const accepts = direction == Edge::ACCEPTOR;
    auto const& residues = chain.getResidues();
    sheet.addStrand(strand, *residues.at(r), accepts ? Protein::Atom::O : Protein::Atom::N, *residues.at(partner),
                    accepts ? Protein::Atom::N : Protein::Atom::O, edge.isParallel());
}

void Classifier::determineKinks(Kinks& kinks, unsigned long front, unsigned long back,
                                Protein::Chain const& chain) const {
    if (back <= 2) return;
    // A window n..n+3 is bent when both ends have a backbone and their CA atoms are at most
    // maxKinkDistance apart.
    auto const bent = [&](unsigned long n) {
        if (!hasBackbone(chain, n) || !hasBackbone(chain, n + 3)) return false;
        auto const& residues = chain.getResidues();
        double const distance = residues[n]->getAtom(Protein::Atom::CA).getPoint().getDistance(
            residues[n + 3]->getAtom(Protein::Atom::CA).getPoint());
        return distance <= maxKinkDistance;
    };
    for (unsigned long s = front; s + 3 <= back;) {
        // r runs over consecutive bent windows from s and stops at the first window that is not
        // bent or does not fit.
        unsigned long r = s;
        while (r + 3 <= back && bent(r)) ++r;
        // The centre of the stretch s .. r + 2 that the bent windows cover.
        if (r > s) kinks.emplace_back((s + r + 2) / 2, (s + r + 3) / 2);
        // Worked: bent windows 10 and 11 give r = 12, the stretch 10..14 and the one-residue kink
        // 12..12; bent windows 10, 11 and 12 give 10..15 and the kink 12..13.
        s = r + 1;
    }
}

Protein::Sheet& Classifier::splitAndAddKinkedStrandToSheet(Protein::Chain& chain, Protein::Sheet* sheet,
                                                           Vertex const& vertex, unsigned long front,
                                                           unsigned long back, Kinks const& kinks) const {
    // A one-residue kink belongs to no piece; a two-residue kink ends one piece and starts the next.
    std::vector<Range> pieces;
    unsigned long start = front;
    for (Kink const& kink : kinks) {
        bool const single = kink.getFrontResidueId() == kink.getBackResidueId();
        // Worked: range 5..20 with kinks 12..12 and 16..17 gives the pieces 5..11, 13..16 and
        // 17..20.
        pieces.emplace_back(start, single ? kink.getFrontResidueId() - 1 : kink.getFrontResidueId());
        start = single ? kink.getBackResidueId() + 1 : kink.getBackResidueId();
    }
    pieces.emplace_back(start, back);
    std::vector<Protein::Strand const*> strands;
    for (Range const& piece : pieces) strands.push_back(&chain.addStrand(piece.first, piece.second, 0, 1.0, ""));

    std::size_t first = 0;
    if (!sheet) sheet = &chain.addSheet(*strands[first++]);
    for (std::size_t i = first; i < pieces.size(); ++i) {
        auto const [pieceFront, pieceBack] = pieces[i];
        bool registered = false;
        // A piece registers against the first neighbour, in the map's order, whose edge has a
        // bonded own residue inside the piece, and it does so at the lowest such residue.
        for (auto const& [neighbor, edge] : vertex.getNeighbors()) {
            auto const own = edge->getContacts().lower_bound(pieceFront);
            if (own == edge->getContacts().end() || own->first > pieceBack) continue;
            registerStrand(chain, *sheet, *strands[i], *edge, own->first);
            registered = true;
            break;
        }
        if (registered || pieces.size() < 2) continue;
        // A piece without a bond of its own stays in the sheet, registered along its strand to the piece before it
        // (the one after it for the first piece): the facing ends with a backbone, N of the later to C of the earlier.
        std::size_t const sibling = i > 0 ? i - 1 : i + 1;
        bool const afterSibling = sibling < i;
        auto const& residues = chain.getResidues();
        // The search walks inward from the chosen end to the first residue with a backbone,
        // falling back to that end when none has one.
        auto const facing = [&](Range const& range, bool fromFront) {
            for (unsigned long k = 0; k <= range.second - range.first; ++k) {
                unsigned long const id = fromFront ? range.first + k : range.second - k;
                if (hasBackbone(chain, id)) return id;
            }
            return fromFront ? range.first : range.second;
        };
        // Example: piece 13..16 after 5..11 registers its first backbone residue from 13 up, as N,
        // against the first from 11 down, as C.
        unsigned long const own = facing(pieces[i], afterSibling);
        unsigned long const other = facing(pieces[sibling], !afterSibling);
        sheet->addStrand(*strands[i], *residues.at(own), afterSibling ? Protein::Atom::N : Protein::Atom::C,
                         *residues.at(other), afterSibling ? Protein::Atom::C : Protein::Atom::N, true);
    }
    return *sheet;
}

void Classifier::addRemarks(Protein::Protein& protein) const {
    // The old REMARK 700 is removed first, so classifying again replaces the block instead of
    // adding to it.
    protein.removeRemark(700);
    for (char const* line : {"", "SHEET", "DETERMINATION METHOD: VARN", "", "KINKS", "STRD SHET FRONT RES   BACK RES"})
        protein.addRemarkLine(700, line);
    for (auto const& entry : protein.getChains()) {
        // Sheet numbers restart at 1 in each chain and strand numbers at 1 in each sheet,
        // following the stored order.
        unsigned long sheetNumber = 0;
        for (auto const& sheet : entry.second->getSheets()) {
            ++sheetNumber;
            unsigned long strandNumber = 0;
            for (Protein::Strand const* strand : sheet->getStrands()) {
                ++strandNumber;
                for (Protein::Kink const& kink : strand->getKinks()) {
                    std::ostringstream line;
                    line << std::right << std::setw(4) << strandNumber << ' ' << std::setw(4) << sheetNumber << ' '
                         << kink.getFrontResidue() << ' ' << kink.getBackResidue();
                    protein.addRemarkLine(700, line.str());
                }
            }
        }
    }
}

} // namespace Schemes::VARN::Classifier::Sheet::Queued
