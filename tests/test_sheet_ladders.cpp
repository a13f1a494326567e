#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "SheetGeometry.h"
#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/sheet/queued/Classifier.h"
#include "schemes/varn/classifier/sheet/queued/ResidueGrid.h"

namespace {

using namespace Schemes::VARN::Classifier::Sheet::Queued;
using Graph::Edge;
using Graph::Vertex;
using Contacts = std::set<std::pair<unsigned long, unsigned long>>;
using Entries = std::map<unsigned long, std::set<Edge::Contact>>;

Classifier makeClassifier(bool split = false, unsigned long minLadderContacts = 2) {
    return Classifier(split, std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0),
                      minLadderContacts, 2, 90.0, 8.5, 2);
}

Contacts pairsOf(HydrogenContacts const& pool) {
    Contacts pairs;
    for (auto const& [donor, acceptors] : pool.getContacts())
        for (unsigned long acceptor : acceptors) pairs.emplace(donor, acceptor);
    return pairs;
}

TEST(SheetContacts, IdealGeometryBondsExactlyTheFacingPairs) {
    auto const classifier = makeClassifier();
    {
        SheetGeometry g = hairpin();
        HydrogenContacts pool;
        classifier.determineHydrogenContacts(pool, g.getChain(), 4.0);
        EXPECT_EQ(pairsOf(pool), (Contacts{{0, 13}, {2, 11}, {4, 9}, {9, 4}, {11, 2}, {13, 0}}));
    }
    {
        SheetGeometry g = parallelPair();
        HydrogenContacts pool;
        classifier.determineHydrogenContacts(pool, g.getChain(), 4.0);
        EXPECT_EQ(pairsOf(pool), (Contacts{{0, 10}, {2, 12}, {4, 14}, {6, 16}, {12, 0}, {14, 2}, {16, 4}}));
    }
}

TEST(SheetContacts, DonorsNeedHydrogenAndBackbone) {
    auto const classifier = makeClassifier();
    // No hydrogens at all: no contacts.
    SheetGeometry bare;
    bare.strand(0, 0.0, +1, 6, +1, false).strand(1, 5 * SheetGeometry::rise, -1, 6, -1, false);
    HydrogenContacts pool;
    classifier.determineHydrogenContacts(pool, bare.getChain(), 4.0);
    EXPECT_TRUE(pool.isEmpty());

    // A residue with an input hydrogen but an incomplete backbone neither donates nor accepts, and does not
    // make the criterion read atoms it lacks.
    SheetGeometry g = hairpin();
    Protein::Residue& broken = g.getChain().addResidue("GLY", 99, ' ');
    broken.addAtom(0.0, 1.5, 0.0, "H", 1.0);
    broken.addAtom(0.0, 0.5, 0.0, "N", 1.0);
    HydrogenContacts withBroken;
    ASSERT_NO_THROW(classifier.determineHydrogenContacts(withBroken, g.getChain(), 4.0));
    EXPECT_EQ(pairsOf(withBroken).size(), 6u);
}

// The cell index must give exactly the residues a scan of the chain gives, in the same order.
TEST(SheetContacts, GridMatchesScanOfTheChain) {
    Protein::Chain chain('A', "grid");
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-20.0, 20.0);
    for (int i = 0; i < 600; ++i) {
        Protein::Residue& r = chain.addResidue("ALA", i + 1, ' ');
        if (i % 50 == 7) continue; // missing
        // Snap some atoms onto cell boundaries, where rounding matters.
        auto const at = [&](double v) { return i % 3 == 0 ? std::round(v / 4.0) * 4.0 : v; };
        double const x = at(coordinate(random)), y = at(coordinate(random)), z = at(coordinate(random));
        r.addAtom(x - 1.0, y, z, "N", 1.0);
        r.addAtom(x, y, z, "CA", 1.0);
        r.addAtom(x + 1.0, y, z, i % 40 == 3 ? "X" : "C", 1.0); // some without a valid backbone
        r.addAtom(i % 97 == 5 ? 1e300 : x + 1.0, y + 1.2, z, "O", 1.0);
    }
    ResidueGrid const grid(chain, Protein::Atom::O);
    std::vector<Geometry::Point> centres;
    for (int i = 0; i < 400; ++i) centres.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    for (auto const& r : chain.getResidues())
        if (!r->isMissing()) centres.push_back(r->getAtom(Protein::Atom::O).getPoint() + Geometry::Point(0.0, 4.0, 0.0));
    centres.emplace_back(1e300, 0.0, 0.0);
    for (auto const& centre : centres) {
        for (double radius : {0.0, 4.0, 6.5}) {
            std::vector<Protein::Residue const*> expected, found;
            for (auto const& r : chain.getResidues())
                if (!r->isMissing() && r->hasValidBackbone() &&
                    r->getAtom(Protein::Atom::O).getPoint().getDistance(centre) <= radius)
                    expected.push_back(r.get());
            grid.getResiduesWithinRadius(found, centre, radius);
            ASSERT_EQ(found, expected) << centre.getX() << ' ' << centre.getY() << ' ' << centre.getZ();
        }
    }
}

struct WalkCase {
    char const* name;
    bool parallel;
    Contacts bonds;              // the pool
    unsigned long n, m;          // the seed
    Contacts a, b;               // the expected sets
    Contacts left;               // bonds still in the pool afterwards (seed included: it leaves later)
};

class SheetWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(SheetWalk, FollowsTheLadder) {
    WalkCase const& c = GetParam();
    SheetGeometry g;
    g.strand(0, 0.0, +1, 30, +1); // thirty residues; only their number matters to the walk
    HydrogenContacts pool;
    for (auto const& [d, a] : c.bonds) pool.addContact(d, a);
    Classifier::Bonds a, b;
    makeClassifier().classifyStrand(a, b, c.n, c.m, c.parallel, pool, g.getChain());
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(pairsOf(pool), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetWalk,
    testing::Values(
        // Antiparallel, donor before acceptor: the forward walk stops before i reaches j.
        WalkCase{"AntiparallelConverging", false,
                 {{2, 13}, {13, 2}, {4, 11}, {11, 4}, {6, 9}, {9, 6}, {8, 7}, {7, 8}, {0, 15}, {15, 0}},
                 2, 13,
                 {{0, 15}, {2, 13}, {4, 11}, {6, 9}},
                 {{15, 0}, {13, 2}, {11, 4}, {9, 6}},
                 {{8, 7}, {7, 8}}},
        // Antiparallel hairpin seeded from its later strand: the backward walk stops before i drops to j.
        WalkCase{"AntiparallelHairpinFromBehind", false,
                 {{13, 2}, {2, 13}, {11, 4}, {4, 11}, {9, 6}, {6, 9}, {7, 8}, {15, 0}, {0, 15}},
                 13, 2,
                 {{13, 2}, {15, 0}, {11, 4}, {9, 6}},
                 {{2, 13}, {0, 15}, {4, 11}, {6, 9}},
                 {{7, 8}}},
        // Walks stop at the first missing bond in each direction; the second bond of a pair is optional.
        WalkCase{"AntiparallelOpenEnds", false,
                 {{10, 20}, {20, 10}, {22, 8}, {6, 24}, {24, 6}, {12, 18}},
                 10, 20,
                 {{10, 20}, {12, 18}},
                 {{20, 10}, {22, 8}},
                 {{6, 24}, {24, 6}}},
        // H(n)->O(m), H(m+2)->O(n): the smallest parallel ladder.
        WalkCase{"ParallelTwoBonds", true, {{4, 10}, {12, 4}}, 4, 10, {{4, 10}}, {{12, 4}}, {{4, 10}}},
        // Backwards H(m)->O(n-2), H(n-2)->O(m-2); forwards H(m+2)->O(n), H(n+2)->O(m+2), H(m+4)->O(n+2).
        WalkCase{"ParallelBothWays", true,
                 {{10, 20}, {20, 8}, {8, 18}, {18, 6}, {22, 10}, {12, 22}, {24, 12}, {14, 26}},
                 10, 20,
                 {{10, 20}, {8, 18}, {12, 22}},
                 {{20, 8}, {18, 6}, {22, 10}, {24, 12}},
                 {{10, 20}, {14, 26}}},
        // Near the chain start the backward walk ends when an index would drop below 0.
        WalkCase{"ParallelAtChainStart", true, {{2, 1}, {1, 0}, {0, 0}}, 2, 1, {{2, 1}}, {{1, 0}}, {{2, 1}, {0, 0}}},
        // Near the chain end the forward walk ends at the chain size.
        WalkCase{"ParallelAtChainEnd", true, {{26, 27}, {29, 26}, {28, 29}}, 26, 27, {{26, 27}, {28, 29}},
                 {{29, 26}}, {{26, 27}}}),
    [](testing::TestParamInfo<WalkCase> const& info) { return std::string(info.param.name); });

TEST(SheetLadders, HairpinAndParallelPairBecomeTwoVerticesEach) {
    auto const classifier = makeClassifier();
    struct Case {
        SheetGeometry geometry;
        bool parallel;
        Entries a, b;
    };
    Case cases[] = {
        {hairpin(), false,
         {{0, {{13, Edge::DONOR}, {13, Edge::ACCEPTOR}}}, {2, {{11, Edge::DONOR}, {11, Edge::ACCEPTOR}}},
          {4, {{9, Edge::DONOR}, {9, Edge::ACCEPTOR}}}},
         {{9, {{4, Edge::DONOR}, {4, Edge::ACCEPTOR}}}, {11, {{2, Edge::DONOR}, {2, Edge::ACCEPTOR}}},
          {13, {{0, Edge::DONOR}, {0, Edge::ACCEPTOR}}}}},
        {parallelPair(), true,
         {{0, {{10, Edge::DONOR}, {12, Edge::ACCEPTOR}}}, {2, {{12, Edge::DONOR}, {14, Edge::ACCEPTOR}}},
          {4, {{14, Edge::DONOR}, {16, Edge::ACCEPTOR}}}, {6, {{16, Edge::DONOR}}}},
         {{10, {{0, Edge::ACCEPTOR}}}, {12, {{0, Edge::DONOR}, {2, Edge::ACCEPTOR}}},
          {14, {{2, Edge::DONOR}, {4, Edge::ACCEPTOR}}}, {16, {{4, Edge::DONOR}, {6, Edge::ACCEPTOR}}}}},
    };
    for (Case& c : cases) {
        HydrogenContacts pool;
        classifier.determineHydrogenContacts(pool, c.geometry.getChain(), 4.0);
        Graph::Graph graph;
        classifier.classifyStrands(graph, pool, c.geometry.getChain());
        EXPECT_TRUE(pool.isEmpty());
        ASSERT_EQ(graph.size(), 2u);
        Vertex* const a = graph.getVertices().at(0).get();
        Vertex* const b = graph.getVertices().at(1).get();
        EXPECT_EQ(a->getEdge(b).isParallel(), c.parallel);
        EXPECT_EQ(b->getEdge(a).isParallel(), c.parallel);
        EXPECT_EQ(a->getEdge(b).getContacts(), c.a);
        EXPECT_EQ(b->getEdge(a).getContacts(), c.b);
    }
}

TEST(SheetLadders, ShortLaddersAndBrokenSeedsMakeNoVertices) {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 20, +1);
    g.missing(1); // residue 20
    auto const classifier = makeClassifier();
    HydrogenContacts pool;
    pool.addContact(3, 12);   // a lone bond
    pool.addContact(5, 20);   // acceptor without backbone: dropped without a walk
    pool.addContact(20, 5);
    Graph::Graph graph;
    classifier.classifyStrands(graph, pool, g.getChain());
    EXPECT_EQ(graph.size(), 0u);
    EXPECT_TRUE(pool.isEmpty());

    // With a threshold of one bond the lone bond is a ladder.
    pool.addContact(3, 12);
    makeClassifier(false, 1).classifyStrands(graph, pool, g.getChain());
    EXPECT_EQ(graph.size(), 2u);
}

TEST(SheetLadders, ParallelTestUsesNeighboursWhereTheyHaveBackbones) {
    auto const classifier = makeClassifier();
    SheetGeometry g = parallelPair();
    EXPECT_TRUE(classifier.isParallelGeometrically(g.getChain(), 0, 10));   // residue 0 uses its own N
    EXPECT_TRUE(classifier.isParallelGeometrically(g.getChain(), 4, 17));   // the last residue its own C
    SheetGeometry h = hairpin();
    EXPECT_FALSE(classifier.isParallelGeometrically(h.getChain(), 0, 13));
    // A missing neighbour is replaced by the residue itself.
    SheetGeometry gap;
    gap.strand(0, 0.0, +1, 3, +1).missing(1).strand(1, 0.0, +1, 3, -1);
    EXPECT_TRUE(classifier.isParallelGeometrically(gap.getChain(), 1, 4));
    EXPECT_FALSE(classifier.isParallelGeometrically(h.getChain(), 13, 0));
}

// ------------------------------------------------------------------------------------------------------ graph

// Two vertices joined by one ladder with one bond, own residues as given.
std::pair<Edge*, Edge*> link(Vertex* a, Vertex* b, unsigned long ra, unsigned long rb, bool parallel = false) {
    Edge* const ea = a->addNeighbor(b, parallel).first;
    Edge* const eb = b->addNeighbor(a, parallel).first;
    ea->addContact(ra, rb, Edge::DONOR);
    eb->addContact(rb, ra, Edge::ACCEPTOR);
    return {ea, eb};
}

TEST(SheetGraph, MergingTakesOverLaddersInAllThreeWays) {
    Graph::Graph graph;
    Vertex* const keep = graph.addVertex();
    Vertex* const gone = graph.addVertex();
    Vertex* const shared = graph.addVertex(); // partner of both
    Vertex* const own = graph.addVertex();    // partner of gone only
    link(keep, gone, 10, 12);
    link(keep, shared, 10, 30);
    link(gone, shared, 12, 32);
    link(gone, own, 14, 40, true);

    graph.mergeVertices(keep, gone);
    EXPECT_EQ(graph.size(), 3u);
    EXPECT_EQ(keep->countNeighbors(), 2u); // the ladder between the two is gone
    EXPECT_THROW(keep->getEdge(keep), std::out_of_range);
    EXPECT_EQ(keep->getEdge(shared).getContacts(),
              (Entries{{10, {{30, Edge::DONOR}}}, {12, {{32, Edge::DONOR}}}}));
    EXPECT_EQ(shared->getEdge(keep).getContacts(),
              (Entries{{30, {{10, Edge::ACCEPTOR}}}, {32, {{12, Edge::ACCEPTOR}}}}));
    EXPECT_EQ(shared->countNeighbors(), 1u);
    EXPECT_TRUE(keep->getEdge(own).isParallel());
    EXPECT_EQ(own->getEdge(keep).getContacts(), (Entries{{40, {{14, Edge::ACCEPTOR}}}}));
    EXPECT_EQ(own->countNeighbors(), 1u);
    EXPECT_EQ(keep->getResidueIdRange(), std::make_pair(10ul, 14ul));
    EXPECT_EQ(keep->countContacts(), 3u);
    EXPECT_EQ(keep->countContacts(12), 1u);
    EXPECT_EQ(keep->length(), 5u);

    // Deleting a vertex removes its ladders on both sides.
    graph.deleteVertex(keep);
    EXPECT_TRUE(shared->isIsolated());
    EXPECT_TRUE(own->isIsolated());
    graph.deleteIsolatedVertices();
    EXPECT_EQ(graph.size(), 0u);
}

TEST(SheetGraph, EdgeAndVertexHousekeeping) {
    Graph::Graph graph;
    Vertex* const a = graph.addVertex();
    Vertex* const b = graph.addVertex();
    Vertex* const c = graph.addVertex();
    auto const [ab, ba] = link(a, b, 1, 5);
    ab->addContact(1, 5, Edge::DONOR); // not duplicated
    ab->addContact(3, 7, Edge::ACCEPTOR);
    EXPECT_EQ(ab->countContacts(), 2u);
    EXPECT_EQ(ab->countContacts(2), 0u);
    auto const again = a->addNeighbor(b, true);
    EXPECT_EQ(again.first, ab);
    EXPECT_FALSE(again.second);
    EXPECT_FALSE(ab->isParallel());
    link(a, c, 9, 20);

    graph.deleteEdgesWithFewerContactsThan(2); // only a's edge to b has two; the others' partners keep theirs
    EXPECT_EQ(a->countNeighbors(), 1u);
    EXPECT_TRUE(b->isIsolated());
    EXPECT_TRUE(c->isIsolated());
    a->removeNeighbor(b);
    link(a, c, 9, 20);
    link(a, b, 1, 5);
    a->isolate();
    EXPECT_TRUE(a->isIsolated());
    EXPECT_TRUE(b->isIsolated());
    EXPECT_TRUE(c->isIsolated());
    EXPECT_THROW(a->getResidueIdRange(), std::out_of_range);

    HydrogenContacts pool;
    pool.addContact(4, 9);
    pool.addContact(4, 9);
    pool.addContact(4, 2);
    EXPECT_EQ(pool.size(), 2u);
    pool.removeContact(4, 9);
    pool.removeContact(4, 2);
    pool.removeContact(8, 1);
    EXPECT_TRUE(pool.isEmpty());
}

// Backbones stacked onto each other bond every amide to every carbonyl; the structure is refused with a message
// rather than growing its ladders with the square of the chain.
TEST(SheetLadders, StackedBackbonesAreRefused) {
    Protein::Chain chain('A', "stack");
    for (int i = 0; i < 40; ++i) {
        Protein::Residue& residue = chain.addResidue("ALA", i + 1, ' ');
        residue.addAtom(0.0, 0.0, 0.0, "N", 0);
        residue.addAtom(-1.0, 1.2, 0.0, "CA", 0);
        residue.addAtom(4.1, 1.0, 0.0, "C", 0);
        residue.addAtom(2.9, 0.0, 0.0, "O", 0);
        residue.addAtom(1.0, 0.0, 0.0, "H", 0);
    }
    HydrogenContacts contacts;
    try {
        makeClassifier().determineHydrogenContacts(contacts, chain, 4.0);
        FAIL() << "stacked backbones accepted";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ(e.what(), "Implausible backbone: the amide hydrogen of ALA A    1  bonds to more than 16 carbonyl "
                               "groups");
    }
}

} // namespace
