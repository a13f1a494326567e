/*
 * Exercises the cut layer of helix classification through a small alpha-like detector subclass and
 * the cut classifier. Chains are built with chosen distances for consecutive windows. The detector
 * widens residue ranges and splits a core helix into pieces wherever a window is stretched, and
 * cores() reduces those pieces to their core ranges for comparison. The classifier cases place
 * turn-overlap counts into a map keyed by class, then check where kinks fall, how core helices
 * merge into helices with a class and a purity, and how a helix prints.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HelixChains.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/cut/classes/Classifier.h"

using namespace HelixChains;
namespace Cut = Schemes::VARN::Classifier::Helix::Cut::Classes;
using Cut::TurnOverlapMap;
using Cut::TurnOverlaps;

namespace {

// An alpha-like detector: threshold 6.25, pieces of at least three residues.
class Detector : public Cut::Classes {
public:
    Detector() : Cut::Classes(1, 6.25, 3) {}
    using Cut::Classes::determineTurnOverlaps;
    // The using declaration above keeps the five-argument base overload visible; without it this
    // override would hide that overload and the call here would not compile. Only normal turns of
    // length 5 and class 1 are counted.
    void determineTurnOverlaps(TurnOverlaps& overlaps, Protein::Chain const& chain) const override {
        determineTurnOverlaps(overlaps, Protein::NORMAL, 5, 1, chain);
    }
    void determineCoreSegments(Segments& segments, TurnOverlaps const& overlaps,
                               Protein::Chain const& chain) const override {
        determineSegments(segments, overlaps, 2, 3, chain);
    }
};

// Starts from compact windows for the given number of residues and overwrites each listed window
// index with the distance. Indices must lie below the window count, which is 13 for sixteen
// residues.
std::vector<double> windowsStretchedAt(std::size_t residues, std::vector<std::size_t> const& stretched,
                                       double distance = 9.0) {
    std::vector<double> windows = compactWindows(residues);
    for (std::size_t w : stretched) windows[w] = distance;
    return windows;
}

std::vector<Range> cores(std::vector<CoreHelix> const& coreHelices) {
    std::vector<Range> result;
    for (auto const& c : coreHelices) result.push_back(c.getCore());
    return result;
}

} // namespace

TEST(CutDetector, WideningStopsAtChainEndsAndUnusableResidues) {
    Protein::Chain chain('A', "test");
    addResidues(chain, {0, 1, missing, 3, 4, 5, 6, 7, 8, 9});
    // Residue 2 has no atoms and this residue, index 10, gets N, CA and C but no O; widening must
    // stop before either of them.
    Protein::Residue& noOxygen = chain.addResidue("GLY", 11, ' ');
    noOxygen.addAtom(10, 0, 0, "N", 0);
    noOxygen.addAtom(10, 0, 0, "CA", 0);
    noOxygen.addAtom(10, 0, 0, "C", 0);
    addResidues(chain, {11, 12});
    Detector const detector;
    auto widened = [&](Range range, unsigned long count) {
        detector.extendResidueIdRange(range, count, chain);
        return range;
    };
    EXPECT_EQ(widened({4, 5}, 1), Range(3, 6));
    EXPECT_EQ(widened({4, 8}, 3), Range(3, 9));     // stops before the missing residue and the one without O
    EXPECT_EQ(widened({0, 12}, 1), Range(0, 12));   // chain ends
    // From [1, 11], two steps would reach -1 and 13, so the result is clamped to the chain ends 0
    // and 12. No unusable residue lies between 1 and 0 or between 11 and 12.
    EXPECT_EQ(widened({1, 11}, 2), Range(0, 12));   // at most to the chain ends
    EXPECT_EQ(widened({5, 5}, 0), Range(5, 5));
    Protein::Chain empty('B', "test");
    Range range{0, 0};
    detector.extendResidueIdRange(range, 1, empty);
    EXPECT_EQ(range, Range(0, 0));
}

struct CutSplitCase {
    std::vector<std::size_t> stretched;
    std::vector<Range> expected;
};

class CutSplit : public ::testing::TestWithParam<CutSplitCase> {};

// Sixteen residues, windows 0 to 12; a stretched window w cuts between residues w + 1 and w + 2.
TEST_P(CutSplit, PiecesBetweenStretchedWindows) {
    auto const& c = GetParam();
    auto chain = chainWithWindows(windowsStretchedAt(16, c.stretched));
    std::vector<CoreHelix> pieces;
    // Core, hull and extension all cover the whole chain, and every residue counts one overlap, so
    // only the windows decide where pieces end.
    Detector().splitAndBlockCoreHelix(pieces, coreHelix({0, 15}, {0, 15}, {0, 15}, 1), TurnOverlaps(16, 1), *chain);
    EXPECT_EQ(cores(pieces), c.expected);
}

// Pieces shorter than three residues vanish. {5, 6} leaves residue 7 alone and {5, 7} leaves [7,
// 8], and both are dropped, while {5, 8} leaves [7, 9], which is kept. {0} drops [0, 1] and {12}
// drops [14, 15].
INSTANTIATE_TEST_SUITE_P(
    Cut, CutSplit,
    ::testing::Values(CutSplitCase{{}, {{0, 15}}},
                      CutSplitCase{{5}, {{0, 6}, {7, 15}}},
                      CutSplitCase{{5, 6}, {{0, 6}, {8, 15}}},
                      CutSplitCase{{5, 7}, {{0, 6}, {9, 15}}},
                      CutSplitCase{{5, 6, 7}, {{0, 6}, {10, 15}}},
                      CutSplitCase{{5, 8}, {{0, 6}, {7, 9}, {10, 15}}},
                      CutSplitCase{{0}, {{2, 15}}},
                      CutSplitCase{{12}, {{0, 13}}}));

// Every count is 1 except 5 at residue 3, so the single piece over extension [1, 15] counts 14 × 1
// + 5 = 19: its whole range, not only the core [2, 12].
TEST(CutDetector, PiecesAreClippedToTheCoreHelixAndCountTheirWholeRange) {
    TurnOverlaps overlaps(16, 1);
    overlaps[3] = 5;
    // A window at exactly the threshold does not cut; just above it does.
    auto chain = chainWithWindows(windowsStretchedAt(16, {0}, 6.25));
    std::vector<CoreHelix> pieces;
    Detector().splitAndBlockCoreHelix(pieces, coreHelix({2, 12}, {1, 14}, {1, 15}, 1), overlaps, *chain);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].getCore(), Range(2, 12));
    EXPECT_EQ(pieces[0].getTurnOverlapCount(), 19u);
    // Window 0 just above 6.25 cuts between residues 1 and 2, so the piece [1, 1] is dropped and
    // the hull now starts at 2.
    chain = chainWithWindows(windowsStretchedAt(16, {0}, 6.2500001));
    pieces.clear();
    Detector().splitAndBlockCoreHelix(pieces, coreHelix({2, 12}, {1, 14}, {1, 15}, 1), overlaps, *chain);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].getHull(), Range(2, 14));

    // The piece before the cut misses the core and disappears.
    chain = chainWithWindows(windowsStretchedAt(16, {5}));
    pieces.clear();
    // Window 5 cuts between residues 6 and 7, and the piece [0, 6] lies wholly before core [9,
    // 12]. The kept extension is clipped to [7, 15], whose nine residues count 1 each, giving 9.
    Detector().splitAndBlockCoreHelix(pieces, coreHelix({9, 12}, {8, 14}, {0, 15}, 1), overlaps, *chain);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].getCore(), Range(9, 12));
    EXPECT_EQ(pieces[0].getHull(), Range(8, 14));
    EXPECT_EQ(pieces[0].getExtension(), Range(7, 15));
    EXPECT_EQ(pieces[0].getTurnOverlapCount(), 9u);
}

TEST(CutDetector, ShortSpansAndMissingResidues) {
    // A span of three residues between missing ones cannot be tested: no core helix.
    Protein::Chain chain('A', "test");
    addResidues(chain, {0, 1.5, 3, 4.5, missing, 7.5, 9, 10.5, missing, 13.5});
    std::vector<CoreHelix> pieces;
    Detector().splitAndBlockCoreHelix(pieces, coreHelix({5, 7}, {5, 7}, {5, 7}, 1), TurnOverlaps(10, 2), chain);
    EXPECT_TRUE(pieces.empty());

    // A residue without atoms inside a span breaks the helix there instead of failing the structure.
    std::vector<double> xs = positionsForWindows(compactWindows(16));
    xs[8] = missing;
    Protein::Chain gapped('A', "test");
    addResidues(gapped, xs);
    Detector().splitAndBlockCoreHelix(pieces, coreHelix({0, 15}, {0, 15}, {0, 15}, 1), TurnOverlaps(16, 2), gapped);
    EXPECT_EQ(cores(pieces), (std::vector<Range>{{0, 7}, {9, 15}}));
}

struct DepthCase {
    std::vector<TurnOverlaps> classes; // counts of each class from id 10 on
    std::vector<Range> expected;
};

class KinkDepth : public ::testing::TestWithParam<DepthCase> {};

// The cases fit a depth of 2 below a top capped at 5. {5, 3, 3, 3, 5} falls by 2 and gives a kink,
// {3, 2, 3} falls by 1 and gives none, and {9, 4, 9} reads as 5 over 4 and gives none.
TEST_P(KinkDepth, ValleysAtLeastTheDepthBelowTheCappedTop) {
    auto const& c = GetParam();
    auto chain = compactChain(30);
    TurnOverlapMap map;
    unsigned long code = 1;
    for (auto const& values : c.classes) {
        TurnOverlaps& overlaps = map[code++];
        overlaps.assign(30, 9);
        std::copy(values.begin(), values.end(), overlaps.begin() + 10);
    }
    Cut::Helix helix(0, 29, 1, 0.0);
    // Only ids 10 to 10 + size - 1 are examined. The surrounding 9s must not count, or {3, 2, 3}
    // would show a kink.
    Cut::Classifier(2).determineKinksByDifferenceToMax(helix, map, 10, c.classes[0].size(), 11, *chain);
    EXPECT_EQ(kinks(helix), c.expected);
}

// In {1, 0, 1}, 1 - 2 would go below zero, so the threshold stays 0 and the 0 still counts. The
// last case sums {3, 1, 3} and {2, 1, 2} into {5, 2, 5}.
INSTANTIATE_TEST_SUITE_P(
    Cut, KinkDepth,
    ::testing::Values(DepthCase{{{5, 5, 2, 2, 5}}, {{13, 13}}},
                      DepthCase{{{5, 2, 5}}, {{11, 12}}},
                      DepthCase{{{3, 2, 3}}, {}},
                      DepthCase{{{5, 3, 3, 3, 5}}, {{12, 13}}},
                      DepthCase{{{9, 9, 3, 9}}, {{12, 13}}}, // the top counts as 5
                      DepthCase{{{9, 4, 9}}, {}},
                      DepthCase{{{5, 2, 2}}, {}},            // no rise after the descent
                      DepthCase{{{1, 0, 1}}, {{11, 12}}},    // the threshold never drops below 0
                      DepthCase{{{5}}, {}},
                      DepthCase{{{5, 1, 5, 5, 1, 1, 5}}, {{11, 12}, {15, 15}}},
                      DepthCase{{{3, 1, 3}, {2, 1, 2}}, {{11, 12}}})); // summed over the classes

TEST(CutClassifier, SimpleMinimumAndKinksBetweenCores) {
    auto chain = compactChain(30);
    TurnOverlapMap map{{1, TurnOverlaps(30, 5)}};
    map[1][11] = map[1][12] = 1;
    map[1][13] = 4;
    Cut::Classifier const classifier(2);
    Cut::Helix helix(0, 29, 1, 0.0);
    // Ids 10 to 13 read 5, 1, 1, 4, so the run of minimum counts at 11 and 12 becomes the kink.
    classifier.determineKinksBySimpleMinimum(helix, map, 10, 4, 7, *chain);
    EXPECT_EQ(kinks(helix), (std::vector<Range>{{11, 12}}));

    // Adjacent cores: the kink joins them directly, with the classes before and after.
    Cut::Helix between(0, 29, 0, 0.0);
    // Kink codes here read as 10 × before + after: classes 1 then 5 give 15, and 5 then 1 give 51.
    // The second kink falls among the counts 5, 1, 1, 4 at ids 10 to 13, between cores ending at 9
    // and starting at 14.
    classifier.determineKinksInHull(between, coreHelix({2, 6}, {2, 6}, {2, 6}, 1), coreHelix({7, 9}, {7, 9}, {7, 9}, 5),
                                    map, *chain);
    classifier.determineKinksInHull(between, coreHelix({2, 9}, {2, 9}, {2, 9}, 5),
                                    coreHelix({14, 20}, {14, 20}, {14, 20}, 1), map, *chain);
    EXPECT_EQ(kinks(between), (std::vector<Range>{{6, 7}, {12, 12}}));
    EXPECT_EQ(between.getKinks()[0].getClassification(), 15u);
    EXPECT_EQ(between.getKinks()[1].getClassification(), 51u);
}

class CutMerge : public ::testing::Test {
protected:
    std::vector<Cut::Helix> merge(std::vector<CoreHelix> const& coreHelices) {
        std::vector<Cut::Helix> helices;
        Cut::Classifier(2).mergeCoreHelices(helices, coreHelices, map, *chain);
        return helices;
    }
    std::unique_ptr<Protein::Chain> chain = compactChain(30);
    TurnOverlapMap map{{1, TurnOverlaps(30, 3)}, {5, TurnOverlaps(30, 1)}};
};

TEST_F(CutMerge, PurityOfTheCoveredClasses) {
    // One covered class: purity 1, whatever other turns lie over the helix; overlapping cores give no kinks.
    auto helices = merge({coreHelix({2, 6}, {1, 7}, {0, 8}, 1), coreHelix({5, 9}, {4, 10}, {4, 12}, 1)});
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{0, 12, 1}}));
    EXPECT_EQ(helices[0].getPurity(), 1.0);
    EXPECT_TRUE(helices[0].getKinks().empty());
    // The class with the most covered residues, with its share of the counts over the helix.
    helices = merge({coreHelix({2, 8}, {2, 8}, {2, 8}, 1), coreHelix({6, 9}, {6, 9}, {6, 9}, 5)});
    // Class 1 covers seven core residues against class 5's four and wins. Over the eight residues
    // of [2, 9], its share is 24 / (24 + 8) = 0.75.
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 9, 1}}));
    EXPECT_DOUBLE_EQ(helices[0].getPurity(), 0.75);
    // Tied on residues and on counts: one helix per class, kinks and purity alike.
    map[5] = TurnOverlaps(30, 3);
    // Each class has four core residues and counts of 3, so neither wins. Both helices get purity
    // 3 / 6 = 0.5 and the kink (5, 6) between the adjacent cores.
    helices = merge({coreHelix({2, 5}, {2, 7}, {2, 7}, 1), coreHelix({6, 9}, {5, 9}, {5, 9}, 5)});
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 9, 1}, {2, 9, 5}}));
    for (auto const& helix : helices) {
        EXPECT_DOUBLE_EQ(helix.getPurity(), 0.5);
        EXPECT_EQ(kinks(helix), (std::vector<Range>{{5, 6}}));
    }
}

TEST_F(CutMerge, HullsApartEndAtTheCoreAndStartTheNextAtItsHull) {
    // The first two extensions overlap, but their hulls [1, 6] and [8, 13] do not. The first helix
    // therefore ends at core end 5 and the next starts at hull start 8. The third extension stands
    // apart and keeps [19, 24].
    auto helices = merge({coreHelix({2, 5}, {1, 6}, {0, 10}, 1), coreHelix({9, 12}, {8, 13}, {7, 15}, 1),
                          coreHelix({20, 22}, {20, 23}, {19, 24}, 1)});
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{0, 5, 1}, {8, 15, 1}, {19, 24, 1}}));
}

TEST(CutClassifier, DescribesItsHelices) {
    auto chain = compactChain(6);
    Cut::Helix helix(1, 4, 5, 0.25);
    std::ostringstream text;
    helix.print(text, *chain);
    EXPECT_EQ(text.str(), "(1) ALA A    2  - (4) ALA A    5  classification: 5 purity: 0.25 kinks:");
}
