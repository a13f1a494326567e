/*
 * Tests the queued sheet classifier one step at a time and then as a whole stage. The clean-up
 * tests build a Graph::Graph of strand vertices by hand, joined through ladder(), run one step
 * (blocking fingerprint, deleting blocked or short strands, merging, shrinking) and check the
 * graph size and residue ranges. The assembly tests feed such graphs or kink lists to
 * addSheetsToChain, determineKinks and splitAndAddKinkedStrandToSheet and read the chain back
 * through describe and kinksOf. The stage tests run classify on SheetGeometry proteins and compare
 * sheets, kinks and REMARK 700 lines, and two golden tests compare written PDB text with reference
 * files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SheetGeometry.h"
#include "TempDirectory.h"
#include "criteria/HBondCriterion.h"
#include "criteria/HAtomCriterion.h"
#include "protein/parser/PDB.h"
#include "protein/writer/PDB.h"
#include "schemes/varn/classifier/sheet/queued/Classifier.h"

namespace {

using namespace Schemes::VARN::Classifier::Sheet::Queued;
using Graph::Edge;
using Graph::Vertex;
using Range = Classifier::Range;

// Every test builds its classifier here, so only the split flag and the minimum strand length vary
// between tests; all other constructor arguments stay as given.
Classifier makeClassifier(bool split = false, unsigned long minStrandLength = 2) {
    return Classifier(split, std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0), 2,
                      minStrandLength, 90.0, 8.5, 2);
}

// A straight strand of count residues; only residue ids and CA positions matter here.
SheetGeometry straight(int count) {
    // Residues 0 to count-1 form one straight strand; calls made afterwards, such as missing(2),
    // append residues after them.
    SheetGeometry g;
    g.strand(0, 0.0, +1, count, +1);
    return g;
}

// One ladder: every (own, partner) pair bonds both ways, as in an antiparallel ladder.
void ladder(Vertex* a, Vertex* b, std::vector<std::pair<unsigned long, unsigned long>> const& pairs,
            bool parallel = false) {
    // Each vertex gets its own Edge toward the other, and the contacts are then recorded on both,
    // so either side can be read alone.
    Edge* const ea = a->addNeighbor(b, parallel).first;
    Edge* const eb = b->addNeighbor(a, parallel).first;
    for (auto const& [ra, rb] : pairs) {
        // Each pair is entered twice per edge, once as DONOR and once as ACCEPTOR, so each own
        // residue of a one-pair ladder ends with two entries, which the too-short test relies on.
        for (auto direction : {Edge::DONOR, Edge::ACCEPTOR}) {
            ea->addContact(ra, rb, direction);
            // The mirrored edge swaps own and partner residues and the direction: a DONOR contact
            // seen from a is an ACCEPTOR contact seen from b.
            eb->addContact(rb, ra, direction == Edge::DONOR ? Edge::ACCEPTOR : Edge::DONOR);
        }
    }
}

// Collects the kinks of all strands in strand order as "front-back" residue ids, so an empty
// result means no strand carries a kink.
std::vector<std::string> kinksOf(Protein::Chain const& chain) {
    std::vector<std::string> kinks;
    for (auto const& strand : chain.getStrands())
        for (auto const& kink : strand->getKinks())
            kinks.push_back(std::to_string(kink.getFrontResidue().getResidueId()) + "-" +
                            std::to_string(kink.getBackResidue().getResidueId()));
    return kinks;
}

// ------------------------------------------------------------------------------------------------- clean-up

TEST(SheetCleanUp, ShortNormalAndReverseTurnsAndMissingResiduesBlock) {
    SheetGeometry g = straight(30);
    g.missing(2); // 30, 31
    Protein::Chain& chain = g.getChain();
    chain.addTurn(2, 5, 0, 0, -1.0, 1.0, "");   // normal, length 4
    chain.addTurn(10, 12, 1, 0, -1.0, 1.0, ""); // reverse, length 3
    chain.addTurn(15, 19, 0, 0, -1.0, 1.0, ""); // normal, length 5: no
    chain.addTurn(20, 23, 2, 0, 6.0, 1.0, "");  // open: no
    // Sized from chain.size(), which is 32 here: the 30 strand residues plus the two missing ones,
    // one flag each.
    Fingerprint::Fingerprint<bool> blocked(chain.size());
    makeClassifier().createMergeBlockingFingerprint(blocked, chain);
    std::string bits;
    for (std::size_t r = 0; r < blocked.size(); ++r) bits += blocked.get(r) ? '1' : '0';
    // Reading the bits: 2-5 come from the four-residue normal turn, 10-12 from the three-residue
    // reverse turn and 30-31 from the missing residues; the five-residue turn at 15-19 and the
    // open turn at 20-23 leave zeros.
    EXPECT_EQ(bits, "00111100001110000000000000000011");
    EXPECT_TRUE(makeClassifier().isEntirelyBlocked({3, 2}, blocked));
    // Residue 5 is blocked but 6 is not, so the range 5-6 is not entirely blocked.
    EXPECT_FALSE(makeClassifier().isEntirelyBlocked({5, 6}, blocked));
}

TEST(SheetCleanUp, StrandsEntirelyOnBlockedResiduesGoWithTheirLadders) {
    SheetGeometry g = straight(40);
    Fingerprint::Fingerprint<bool> blocked(40);
    // Residues 10-13 are blocked, which covers all own residues of inTurn (11, 13) and of inTurn2
    // (12) but none of middle's.
    for (unsigned long r = 10; r <= 13; ++r) blocked.set(r);
    Graph::Graph graph;
    Vertex* const inTurn = graph.addVertex();
    Vertex* const partner = graph.addVertex(); // loses its only ladder
    Vertex* const middle = graph.addVertex();  // keeps a second ladder
    Vertex* const other = graph.addVertex();
    Vertex* const inTurn2 = graph.addVertex();
    ladder(inTurn, partner, {{11, 20}, {13, 18}});
    ladder(middle, other, {{30, 36}});
    ladder(middle, inTurn2, {{28, 12}});
    // Trace: inTurn and inTurn2 go with their ladders; partner then has no ladder left and goes
    // too; middle loses its residue 28 contact but keeps the ladder to other, leaving middle and
    // other.
    makeClassifier().deleteEntirelyBlockedStrands(graph, blocked, g.getChain());
    ASSERT_EQ(graph.size(), 2u);
    EXPECT_EQ(graph.findVertex(middle->getSerial()), middle);
    // The range follows the remaining contacts: with the 28-12 ladder gone, middle's only own
    // residue is 30.
    EXPECT_EQ(middle->getResidueIdRange(), Range(30, 30));
}

// x and y are own-residue ranges of two strands, blocked lists the residue ids flagged in the
// fingerprint, and merged is the expected outcome.
struct MergeCase {
    char const* name;
    Range x, y;
    std::vector<unsigned long> blocked;
    bool merged;
};

class SheetMerge : public testing::TestWithParam<MergeCase> {};

// Strands x and y, each in a ladder with a partner of its own far away.
TEST_P(SheetMerge, MergesNearStrandsUnlessBlocked) {
    MergeCase const& c = GetParam();
    SheetGeometry g = straight(80);
    Fingerprint::Fingerprint<bool> blocked(80);
    for (unsigned long r : c.blocked) blocked.set(r);
    Graph::Graph graph;
    Vertex* const x = graph.addVertex();
    Vertex* const px = graph.addVertex();
    Vertex* const y = graph.addVertex();
    Vertex* const py = graph.addVertex();
    // Each strand's range comes from its two contact residues, so x spans c.x.first to c.x.second;
    // the partners sit at 40-42 and 60-62, too far from x and y to merge with them.
    ladder(x, px, {{c.x.first, 40}, {c.x.second, 42}});
    ladder(y, py, {{c.y.first, 60}, {c.y.second, 62}});
    makeClassifier().mergeStrands(graph, blocked, g.getChain());
    if (c.merged) {
        ASSERT_EQ(graph.size(), 3u);
        // The vertex with the smaller range, compared by front then by back, survives, and with
        // equal ranges x is kept; its range becomes the union, so 10-16 and 12-20 give 10-20.
        Vertex* const kept = c.x <= c.y ? x : y;
        EXPECT_EQ(kept->getResidueIdRange(), Range(std::min(c.x.first, c.y.first), std::max(c.x.second, c.y.second)));
        EXPECT_EQ(kept->countNeighbors(), 2u);
        // Both partners now point at the kept vertex, so the merge moved the absorbed strand's
        // ladder onto it rather than dropping it.
        EXPECT_EQ(px->getNeighbors().begin()->first, kept);
        EXPECT_EQ(py->getNeighbors().begin()->first, kept);
    } else {
        EXPECT_EQ(graph.size(), 4u);
    }
}

// In the gap cases the name is y's front minus x's back: differences of one and two merge unless
// x's back, y's front or a residue between them is blocked, as GapOneBlockedElsewhere shows for
// blocked residues outside that span; a difference of four does not merge even unblocked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetMerge,
    testing::Values(MergeCase{"Overlap", {10, 16}, {12, 20}, {}, true},
                    MergeCase{"Contained", {5, 20}, {8, 12}, {}, true},
                    MergeCase{"SameRange", {10, 16}, {10, 16}, {}, true},
                    // A shared or overlapping residue joins the strands even where a turn blocks it.
                    MergeCase{"SharedResidueBlocked", {10, 16}, {16, 22}, {15, 16, 17}, true},
                    MergeCase{"OverlapBlocked", {10, 16}, {14, 22}, {14, 15, 16}, true},
                    MergeCase{"GapOne", {10, 16}, {17, 22}, {}, true},
                    MergeCase{"GapOneBlockedBack", {10, 16}, {17, 22}, {16}, false},
                    MergeCase{"GapOneBlockedFront", {10, 16}, {17, 22}, {17}, false},
                    MergeCase{"GapOneBlockedElsewhere", {10, 16}, {17, 22}, {15, 18}, true},
                    MergeCase{"GapTwo", {10, 16}, {18, 22}, {}, true},
                    MergeCase{"GapTwoBlockedBetween", {10, 16}, {18, 22}, {17}, false},
                    MergeCase{"GapTwoBlockedFront", {10, 16}, {18, 22}, {18}, false},
                    MergeCase{"GapFour", {10, 16}, {20, 25}, {}, false}),
    [](testing::TestParamInfo<MergeCase> const& info) { return std::string(info.param.name); });

TEST(SheetCleanUp, MergingRepeatsUntilNothingIsNear) {
    SheetGeometry g = straight(80);
    Fingerprint::Fingerprint<bool> blocked(80);
    Graph::Graph graph;
    // A tight hairpin: the two strands of one ladder merge and the ladder disappears.
    Vertex* const up = graph.addVertex();
    Vertex* const down = graph.addVertex();
    // Up's residue 5 and down's residue 7 are two apart, so the two strands of this one ladder
    // merge into up.
    ladder(up, down, {{5, 7}});
    // A chain of three strand pieces merging step by step: 30-33, 34-36 and 38-40.
    Vertex* const a = graph.addVertex();
    Vertex* const b = graph.addVertex();
    Vertex* const c = graph.addVertex();
    Vertex* const pa = graph.addVertex();
    Vertex* const pb = graph.addVertex();
    Vertex* const pc = graph.addVertex();
    // a ends at 33 and b starts at 34, a difference of one; b ends at 36 and c starts at 38, a
    // difference of two.
    ladder(a, pa, {{30, 50}, {33, 48}});
    ladder(b, pb, {{34, 60}, {36, 58}});
    ladder(c, pc, {{38, 70}, {40, 68}});
    // Trace: a and b merge into a as 30-36, which then lies two residues from c, so a further pass
    // merges c to give 30-40; down, b and c are absorbed, leaving five of the eight vertices.
    makeClassifier().mergeStrands(graph, blocked, g.getChain());
    EXPECT_TRUE(up->isIsolated());
    EXPECT_EQ(a->getResidueIdRange(), Range(30, 40));
    EXPECT_EQ(graph.size(), 5u); // up (isolated, removed later), a, pa, pb, pc
}

TEST(SheetCleanUp, ShrinkingTrimsWeaklyBondedEnds) {
    SheetGeometry g = straight(40);
    auto const classifier = makeClassifier();
    struct Case {
        std::vector<std::pair<unsigned long, int>> counts; // own residue, number of entries
        Range shrunk;
    };
    // In every case an end residue with a single entry moves one residue inward, not to the next
    // contact residue: front 20 with one entry gives 21 rather than 25, back 30 with one entry
    // gives 29, and a two-entry end stays.
    Case const cases[] = {
        {{{20, 1}, {25, 2}, {30, 3}}, {21, 30}},
        {{{20, 2}, {30, 1}}, {20, 29}},
        {{{20, 1}, {22, 1}}, {21, 21}},  // the trims cross
        {{{0, 1}, {2, 2}}, {1, 2}},
        {{{0, 1}}, {0, 0}},              // a lone weak residue stays itself
        {{{5, 2}}, {5, 5}},
    };
    for (Case const& c : cases) {
        Graph::Graph graph;
        Vertex* const v = graph.addVertex();
        Vertex* const w = graph.addVertex();
        Edge* const e = v->addNeighbor(w, false).first;
        // Partner residues count down from 39 so every entry has a partner residue of its own.
        unsigned long partner = 39;
        for (auto const& [own, count] : c.counts)
            for (int k = 0; k < count; ++k) e->addContact(own, partner--, Edge::DONOR);
        // The streamed first own residue identifies which case failed.
        EXPECT_EQ(classifier.getShrinkedRange(*v, g.getChain()), c.shrunk) << c.counts.front().first;
    }
}

TEST(SheetCleanUp, TooShortStrandsGoAndTakeTheirLaddersAlong) {
    SheetGeometry g = straight(40);
    Graph::Graph graph;
    Vertex* const a = graph.addVertex(); // creation number 0
    Vertex* const b = graph.addVertex();
    Vertex* const c = graph.addVertex(); // creation number 2
    Vertex* const d = graph.addVertex();
    // a's only own residue is 5 and b's is 20, single residues below the minimum length of two, so
    // both go along with their ladder.
    ladder(a, b, {{5, 20}}); // an antiparallel two-bond ladder: single residues with two entries each
    ladder(c, d, {{10, 30}, {12, 28}});
    makeClassifier().deleteTooSmallShrinkedStrands(graph, g.getChain());
    EXPECT_EQ(graph.size(), 2u);
    // Serials follow creation order here, so serial 0 is a and serial 2 is c.
    EXPECT_EQ(graph.findVertex(0), nullptr);
    EXPECT_EQ(graph.findVertex(2), c);
    // c spans 10-12 and d 28-30, three residues each, enough for a minimum of two but not four, so
    // the second pass empties the graph.
    makeClassifier(false, 4).deleteTooSmallShrinkedStrands(graph, g.getChain());
    EXPECT_EQ(graph.size(), 0u);
}

// ---------------------------------------------------------------------------------------------------- sheets

TEST(SheetAssembly, ConnectedStrandsFormSheetsInDepthFirstOrder) {
    SheetGeometry g = straight(80);
    Protein::Chain& chain = g.getChain();
    Graph::Graph graph;
    // Y earliest, paired with X and Z; a separate ladder P-Q later in the chain; W pairs with Z only.
    Vertex* const x = graph.addVertex();
    Vertex* const z = graph.addVertex();
    Vertex* const y = graph.addVertex();
    Vertex* const w = graph.addVertex();
    Vertex* const q = graph.addVertex();
    Vertex* const p = graph.addVertex();
    ladder(y, x, {{2, 24}, {4, 22}, {6, 20}});
    ladder(y, z, {{3, 37}, {5, 35}}, true);
    // z's range 34-37 takes residues from both of its ladders: 35 and 37 from y, 34 and 36 from w.
    ladder(z, w, {{36, 45}, {34, 47}});
    ladder(p, q, {{60, 75}, {62, 73}});
    makeClassifier().addSheetsToChain(chain, graph);
    // The sheet starts at y, the strand with the earliest residues, then visits x and z and
    // reaches w only through z; the P-Q ladder forms a second sheet.
    EXPECT_EQ(describe(chain),
              (std::vector<std::string>{"2-6 | 20-24 N20 O6 -1 | 34-37 N35 O5 1 | 45-47 N45 O36 -1",
                                        "60-62 | 73-75 N73 O62 -1"}));
    ASSERT_EQ(chain.getStrands().size(), 6u);
    // Strands are added to the chain in sheet order y, x, z, w, p, q, so index 3 is w, starting at
    // 45.
    EXPECT_EQ(chain.getStrands()[3]->getFrontResidue().getResidueId(), 45u);
}

TEST(SheetAssembly, BentWindowsBecomeKinks) {
    auto const classifier = makeClassifier();
    auto const kinks = [&](SheetGeometry& g, unsigned long front, unsigned long back) {
        Classifier::Kinks found;
        // determineKinks appends to found the kinks it sees between residues front and back of the
        // chain; the lambda turns them into id ranges.
        classifier.determineKinks(found, front, back, g.getChain());
        std::vector<Range> ranges;
        for (auto const& k : found) ranges.emplace_back(k.getFrontResidueId(), k.getBackResidueId());
        return ranges;
    };
    SheetGeometry flat = straight(14);
    EXPECT_TRUE(kinks(flat, 0, 13).empty());
    // Folded at residue 6's CA: windows 4 and 5 are bent, the kink is residue 6 alone.
    SheetGeometry atResidue;
    atResidue.foldAt(6 * SheetGeometry::rise, 90.0).strand(0, 0.0, +1, 14, +1);
    EXPECT_EQ(kinks(atResidue, 0, 13), (std::vector<Range>{{6, 6}}));
    EXPECT_TRUE(kinks(atResidue, 5, 7).empty()); // shorter than four residues
    // 0-2 is also three residues long and lies away from the fold.
    EXPECT_TRUE(kinks(atResidue, 0, 2).empty());
    // Folded between residues 6 and 7: one bent window, a kink over both.
    SheetGeometry between;
    between.foldAt(6.5 * SheetGeometry::rise, 90.0).strand(0, 0.0, +1, 14, +1);
    EXPECT_EQ(kinks(between, 0, 13), (std::vector<Range>{{6, 7}}));
    // With residue 7 missing, window 4 is no longer bent: window 5 alone gives a kink over 6 and 7.
    SheetGeometry gap;
    gap.foldAt(6 * SheetGeometry::rise, 90.0).strand(0, 0.0, +1, 7, +1).missing(1).strand(0, 8 * SheetGeometry::rise,
                                                                                           +1, 6, -1);
    EXPECT_EQ(kinks(gap, 0, 13), (std::vector<Range>{{6, 7}}));
}

// Fills and returns the graph passed in; the tests reach the strand as vertex 0.
Graph::Graph& splitFixture(Graph::Graph& graph) {
    // Strand vertex 0 with even own residues 10-20; its partner is vertex 1.
    Vertex* const v = graph.addVertex();
    Vertex* const w = graph.addVertex();
    // The partner's own residues span 30-40, matching the 30-40 strand that stands for it in the
    // cases with a given sheet.
    ladder(v, w, {{10, 40}, {12, 38}, {14, 36}, {16, 34}, {18, 32}, {20, 30}});
    return graph;
}

TEST(SheetAssembly, SplittingCutsAtKinksAndRegistersEveryPiece) {
    struct Case {
        char const* name;
        Range range;
        std::vector<Range> kinks;
        bool withSheet;
        std::string sheet;
    };
    // A one-residue kink is dropped from both pieces (17 lies in neither 10-16 nor 18-25), while a
    // two-residue kink 17-18 is shared out, 17 ending the first piece and 18 starting the second.
    Case const cases[] = {
        {"OneResidueKink", {10, 25}, {{17, 17}}, false, "10-16 | 18-25 N18 O32 -1"},
        {"TwoResidueKink", {10, 25}, {{17, 18}}, false, "10-17 | 18-25 N18 O32 -1"},
        {"RegisteredInAGivenSheet", {10, 25}, {{17, 17}}, true, "30-40 | 10-16 N10 O40 -1 | 18-25 N18 O32 -1"},
        // A piece between two kinks on unbonded residue 13 stays in the sheet, tied to the piece before it.
        {"UnbondedMiddlePiece", {10, 20}, {{12, 12}, {14, 14}}, false, "10-11 | 13-13 N13 C11 1 | 15-20 N16 O34 -1"},
        // An unbonded first piece of a strand reached from another is tied to the piece after it.
        {"UnbondedFirstPiece", {9, 20}, {{10, 10}}, true, "30-40 | 9-9 C9 N11 1 | 11-20 N12 O38 -1"},
    };
    for (Case const& c : cases) {
        SheetGeometry g = straight(45);
        Protein::Chain& chain = g.getChain();
        Graph::Graph graph;
        splitFixture(graph);
        Protein::Sheet* sheet = nullptr;
        // The given sheet starts from a strand 30-40 standing for the partner side; the pieces are
        // then registered into that sheet rather than a new one.
        if (c.withSheet) sheet = &chain.addSheet(chain.addStrand(30, 40, 0, 1.0, ""));
        Classifier::Kinks kinks;
        for (Range const& k : c.kinks) kinks.emplace_back(k.first, k.second);
        // The returned sheet must be the chain's last one, whether it was passed in or newly
        // created.
        Protein::Sheet& result = makeClassifier(true).splitAndAddKinkedStrandToSheet(
            chain, sheet, *graph.getVertices().at(0), c.range.first, c.range.second, kinks);
        EXPECT_EQ(&result, chain.getSheets().back().get()) << c.name;
        EXPECT_EQ(describe(chain), std::vector<std::string>{c.sheet}) << c.name;
        // Kinks used as cut points are not stored on the pieces.
        EXPECT_TRUE(kinksOf(chain).empty()) << c.name;
    }
}

TEST(SheetAssembly, RemarkListsStrandKinksPerChainSheet) {
    Protein::Protein protein("remark");
    protein.addRemarkLine(700, "old line");
    protein.addRemarkLine(650, "kept");
    // Chain B is added before A, yet the expected rows list A first.
    for (char id : {'B', 'A'}) {
        Protein::Chain& chain = protein.addChain(id);
        char const* names[] = {"GLY", "THR", "VAL", "SER", "ILE", "LYS"};
        // Residues are numbered 44 to 49 and the last gets insertion code A, which shows up as
        // "49A" in the rows.
        for (int i = 0; i < 6; ++i) chain.addResidue(names[i], 44 + i, i == 5 ? 'A' : ' ');
        // A one-residue strand in sheet 1 makes the kinked strand's sheet number 2.
        chain.addSheet(chain.addStrand(0, 0, 0, 1.0, ""));
        Protein::Strand& first = chain.addStrand(0, 2, 0, 1.0, "");
        Protein::Sheet& sheet = chain.addSheet(first);
        Protein::Strand& second = chain.addStrand(1, 5, 0, 1.0, "");
        sheet.addStrand(second, *chain.getResidues()[1], Protein::Atom::N, *chain.getResidues()[0], Protein::Atom::O,
                        false);
        // Kink 1-2 is THR 45 to VAL 46; the extra kink in chain B covers residues 4-5, ILE 48 to
        // LYS 49A.
        second.addKink(*chain.getResidues()[1], *chain.getResidues()[2], 0, "");
        if (id == 'B') second.addKink(*chain.getResidues()[4], *chain.getResidues()[5], 0, "");
    }
    makeClassifier().addRemarks(protein);
    // STRD 2 is second's place in sheet 2, not its place among the chain's three strands; the old
    // REMARK 700 line is gone while REMARK 650 stays.
    EXPECT_EQ(protein.getRemarkLines(700),
              (std::vector<std::string>{"", "SHEET", "DETERMINATION METHOD: VARN", "", "KINKS",
                                        "STRD SHET FRONT RES   BACK RES", "   2    2 THR A   45  VAL A   46 ",
                                        "   2    2 THR B   45  VAL B   46 ", "   2    2 ILE B   48  LYS B   49A"}));
    EXPECT_EQ(protein.getRemarkLines(650), std::vector<std::string>{"kept"});
}

// ---------------------------------------------------------------------------------------------- whole stage

struct StageCase {
    char const* name;
    std::function<SheetGeometry()> build;
    bool split;
    std::vector<std::string> sheets;
    std::vector<std::string> kinks;
    std::vector<std::string> remarks; // after the six fixed lines
};

class SheetStage : public testing::TestWithParam<StageCase> {};

TEST_P(SheetStage, AssignsStrandsAndSheets) {
    StageCase const& c = GetParam();
    SheetGeometry g = c.build();
    makeClassifier(c.split).classify(g.getProtein());
    Protein::Chain const& chain = g.getChain();
    EXPECT_EQ(describe(chain), c.sheets);
    EXPECT_EQ(kinksOf(chain), c.kinks);
    // Every strand belongs to a sheet.
    std::size_t inSheets = 0;
    // Summing sheet sizes and comparing with the strand count checks that no strand is left
    // outside a sheet.
    for (auto const& sheet : chain.getSheets()) inSheets += sheet->size();
    EXPECT_EQ(inSheets, chain.getStrands().size());
    auto const& lines = g.getProtein().getRemarkLines(700);
    // The six fixed lines are the header (blank, SHEET, DETERMINATION METHOD, blank, KINKS, column
    // titles); this check also keeps begin() + 6 in range.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), c.remarks);
}

SheetGeometry foldedHairpin() {
    // Strands 0-11 and 14-25, folded across both at the CA of residue 6 (and 19).
    SheetGeometry g;
    g.foldAt(6 * SheetGeometry::rise, 90.0)
        .strand(0, 0.0, +1, 12, +1)
        .loop(2, 0, 12 * SheetGeometry::rise, +1)
        .strand(1, 11 * SheetGeometry::rise, -1, 12, +1);
    return g;
}

// Without splitting, the kinks stay on the two strands and appear in REMARK 700; with splitting
// they become cut points, leaving four strand pieces and no kinks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetStage,
    testing::Values(
        StageCase{"Hairpin", hairpin, false, {"0-4 | 9-13 N9 O4 -1"}, {}, {}},
        StageCase{"Parallel", parallelPair, false, {"0-5 | 11-16 N12 O0 1"}, {}, {}},
        StageCase{"ThreeStrands", threeStrands, false, {"0-4 | 8-13 N9 O4 -1 | 17-21 N17 O12 -1"}, {}, {}},
        StageCase{"KinkedHairpin", foldedHairpin, false, {"0-10 | 15-25 N15 O10 -1"}, {"6-6", "19-19"},
                  {"   1    1 VAL A    7  VAL A    7 ", "   2    1 VAL A   20  VAL A   20 "}},
        StageCase{"KinkedHairpinSplit", foldedHairpin, true,
                  {"0-5 | 7-10 N8 O17 -1 | 15-18 N15 O10 -1 | 20-25 N21 O4 -1"}, {}, {}},
        StageCase{"Gap", brokenHairpin, false, {"0-4 | 21-25 N21 O4 -1", "8-10 | 15-17 N15 O10 -1"}, {}, {}},
        // Without hydrogens nothing bonds.
        StageCase{"NoHydrogens",
                  [] {
                      // Expected for this case: no sheets, no kinks and nothing after the six
                      // fixed REMARK 700 lines.
                      SheetGeometry g;
                      g.strand(0, 0.0, +1, 6, +1, false).strand(1, 5 * SheetGeometry::rise, -1, 6, +1, false);
                      return g;
                  },
                  false, {}, {}, {}}),
    [](testing::TestParamInfo<StageCase> const& info) { return std::string(info.param.name); });

// Compares a text with a reference file line by line and names the first line that differs.
void expectSameLines(std::string const& text, std::string const& referencePath) {
    // ASSERT_* in this void helper returns from the helper only, so a failure stops the comparison
    // but not the calling test.
    std::ifstream expected(referencePath);
    ASSERT_TRUE(expected.good()) << referencePath;
    std::istringstream actual(text);
    std::string a, e;
    for (int line = 1;; ++line) {
        // Both streams are read each turn; if one ends before the other, the next check reports
        // that line instead of comparing texts.
        bool const moreActual = static_cast<bool>(std::getline(actual, a));
        bool const moreExpected = static_cast<bool>(std::getline(expected, e));
        ASSERT_EQ(moreActual, moreExpected) << referencePath << " line " << line;
        if (!moreActual) break;
        ASSERT_EQ(a, e) << referencePath << " line " << line;
    }
}

// The SHEET records of a three-stranded sheet as the PDB writer prints them.
TEST(SheetStage, GoldenSheetRecords) {
    SheetGeometry g = threeStrands();
    makeClassifier().classify(g.getProtein());
    TempDirectory dir;
    Protein::Writer::PDB(false, false, true, true, true).write(dir.file("out.pdb"), g.getProtein());
    expectSameLines(readFile(dir.file("out.pdb")), std::string(VARN_TEST_DATA) + "/sheet_three_strands.pdb");
}

// A real structure with missing residues at its chain end: SHEET records and REMARK 700, whole and split.
TEST(SheetStage, GoldenRealStructure) {
    for (bool split : {false, true}) {
        Protein::Parser::PDB reader(false, false, true, true, std::make_unique<HAtomCriterion::McDonald>(4.0),
                                    {"HELIX ", "STRAND ", "TURN  "}, {650, 700, 750},
                                    Protein::Parser::PDB::noHydrogenResidueNamesDefault,
                                    Protein::Parser::PDB::setToMissingResidueNamesDefault);
        // Each pass parses the file afresh, since classify changes the protein it is given.
        auto protein = reader.parse(std::string(VARN_TEST_DATA) + "/sheet_1ljo.pdb");
        ASSERT_TRUE(protein);
        makeClassifier(split).classify(*protein);
        TempDirectory dir;
        Protein::Writer::PDB(false, false, true, true, true).write(dir.file("out.pdb"), *protein);
        std::string text = readFile(dir.file("out.pdb"));
        // The REMARK 700 lines are appended to the written text with their record prefix, so one
        // reference file covers both the SHEET records and the remarks.
        for (auto const& line : protein->getRemarkLines(700)) text += "REMARK 700 " + line + "\n";
        expectSameLines(text, std::string(VARN_TEST_DATA) + (split ? "/sheet_1ljo_split.txt" : "/sheet_1ljo.txt"));
    }
}

TEST(SheetStage, TurnsBlockTightHairpinStrands) {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 6, +1).loop(2, 0, 6 * SheetGeometry::rise, +1).strand(1, 5 * SheetGeometry::rise, -1, 6, +1);
    // Normal turns over both strands' bonded residues leave nothing.
    g.getChain().addTurn(0, 3, 0, 0, -1.0, 1.0, "");
    g.getChain().addTurn(4, 4, 0, 0, -1.0, 1.0, "");
    makeClassifier().classify(g.getProtein());
    // With every bonded residue blocked no strand survives, yet the six header lines of REMARK 700
    // are still written.
    EXPECT_TRUE(g.getChain().getStrands().empty());
    EXPECT_EQ(g.getProtein().getRemarkLines(700).size(), 6u);
}

} // namespace
