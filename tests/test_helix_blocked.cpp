#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "HelixChains.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/blocked/classes/leftHanded/Classes.h"
#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classes.h"
#include "schemes/varn/classifier/helix/blocked/classes/rightHanded/Classifier.h"
#include "schemes/varn/classifier/helix/blocked/classes/ribbon/Classes.h"
#include "schemes/varn/classifier/helix/cut/classes/rightHanded/Classes.h"
#include "schemes/varn/classifier/helix/mixed/classes/para/Classes.h"
#include "schemes/varn/classifier/helix/mixed/classes/ribbon/Classes.h"

using namespace HelixChains;
namespace Helix = Schemes::VARN::Classifier::Helix;
namespace Blocked = Helix::Blocked::Classes;
using Blocked::TurnOverlapMap;
using Blocked::TurnOverlaps;
using Segments = Blocked::Classes::Segments;

namespace {

// A piece as (core first, core last, front blocked, back blocked).
using Piece = std::tuple<unsigned long, unsigned long, bool, bool>;

std::vector<Piece> pieces(std::vector<Blocked::CoreHelix> const& coreHelices) {
    std::vector<Piece> result;
    for (auto const& c : coreHelices)
        result.emplace_back(c.getCore().first, c.getCore().second, c.isFrontBlocked(), c.isBackBlocked());
    return result;
}

std::vector<double> windowsWith(std::size_t residues, double base, std::vector<std::size_t> const& chosen,
                                double distance) {
    std::vector<double> windows(residues - 3, base);
    for (std::size_t w : chosen) windows[w] = distance;
    return windows;
}

Blocked::CoreHelix blockedCore(Range core, Range hull, Range extension, bool front, bool back,
                               unsigned long classification) {
    Blocked::CoreHelix c(core.first, core.second, front, back, classification, 0);
    c.setHull(hull.first, hull.second);
    c.setExtension(extension.first, extension.second);
    return c;
}

} // namespace

struct BlockCase {
    std::vector<std::size_t> stretched;
    Range core;
    std::vector<Piece> expected;
    double distance = 9.0;
};

class SplitAndBlock : public ::testing::TestWithParam<BlockCase> {};

// Twenty residues; the span is [4, 15], so windows 3 to 13 are tested, window 2 decides the front flag and
// window 14 the back flag.
TEST_P(SplitAndBlock, PiecesAndTheirBlockedEnds) {
    auto const& c = GetParam();
    auto chain = chainWithWindows(windowsWith(20, 5.0, c.stretched, c.distance));
    std::vector<Blocked::CoreHelix> out;
    Blocked::RightHanded::Classes::Alpha().splitAndBlockCoreHelix(out, coreHelix(c.core, {4, 15}, {4, 15}, 1),
                                                                 TurnOverlaps(20, 1), *chain);
    EXPECT_EQ(pieces(out), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocked, SplitAndBlock,
    ::testing::Values(BlockCase{{}, {4, 15}, {{4, 15, false, false}}},
                      BlockCase{{2}, {4, 15}, {{4, 15, true, false}}},
                      BlockCase{{14}, {4, 15}, {{4, 15, false, true}}},
                      BlockCase{{8}, {4, 15}, {{4, 9, false, true}, {10, 15, true, false}}},
                      // Cuts in neighbouring windows leave the residue between them out.
                      BlockCase{{8, 9}, {4, 15}, {{4, 9, false, true}, {11, 15, true, false}}},
                      BlockCase{{8, 10}, {4, 15}, {{4, 9, false, true}, {12, 15, true, false}}},
                      BlockCase{{8, 11}, {4, 15}, {{4, 9, false, true}, {10, 12, true, true}, {13, 15, true, false}}},
                      // A piece too short or outside the core is dropped; the ones around it stay.
                      BlockCase{{3}, {4, 15}, {{5, 15, true, false}}},
                      BlockCase{{8}, {11, 15}, {{11, 15, true, false}}},
                      BlockCase{{2, 8, 14}, {4, 15}, {{4, 9, true, true}, {10, 15, true, true}}}));

namespace {

// A piece in full: core, hull, extension, turn overlap count, and the flags of a blocked piece (false for a cut one).
using FullPiece = std::tuple<Range, Range, Range, unsigned long, bool, bool>;

FullPiece full(CoreHelix const& c) {
    return {c.getCore(), c.getHull(), c.getExtension(), c.getTurnOverlapCount(), false, false};
}

FullPiece full(Blocked::CoreHelix const& c) {
    return {c.getCore(), c.getHull(), c.getExtension(), c.getTurnOverlapCount(), c.isFrontBlocked(),
            c.isBackBlocked()};
}

// The pieces of a core helix with the given core, as its hull too, and the whole chain as its extension.
template <typename Piece, typename Detector>
std::vector<FullPiece> splitInChainLongSpan(Detector const& detector, Range core, Protein::Chain const& chain) {
    std::vector<Piece> out;
    detector.splitAndBlockCoreHelix(out, coreHelix(core, core, {0, chain.size() - 1}, 1),
                                    TurnOverlaps(chain.size(), 1), chain);
    std::vector<FullPiece> pieces;
    for (auto const& piece : out) pieces.push_back(full(piece));
    return pieces;
}

// Every short core keeps those pieces of the whole chain's core that share a residue with it, core and hull clipped
// to it: where the cuts fall does not depend on the core.
template <typename Piece, typename Detector>
void expectPiecesOfTheWholeChain(Detector const& detector, Protein::Chain const& chain) {
    unsigned long const n = chain.size();
    std::vector<FullPiece> const all = splitInChainLongSpan<Piece>(detector, {0, n - 1}, chain);
    for (unsigned long first = 0; first < n; ++first) {
        for (unsigned long length : {1, 2, 3, 5}) {
            Range const core{first, std::min(first + length, n) - 1};
            std::vector<FullPiece> expected;
            for (FullPiece piece : all) {
                Range& pieceCore = std::get<0>(piece);
                if (pieceCore.second < core.first || pieceCore.first > core.second) continue;
                pieceCore = {std::max(pieceCore.first, core.first), std::min(pieceCore.second, core.second)};
                std::get<1>(piece) = pieceCore;
                expected.push_back(piece);
            }
            EXPECT_EQ(splitInChainLongSpan<Piece>(detector, core, chain), expected)
                << "core " << core.first << "-" << core.second;
        }
    }
}

} // namespace

// A short core inside an extension that spans the whole chain: its pieces are those of the whole chain, whatever
// part of the span the split looks at. Runs of neighbouring stretched windows, cuts right before and after cores,
// none, and all but the end windows.
TEST(SplitDetectors, ShortCoresInAChainLongSpanKeepThePiecesOfTheWholeChain) {
    std::vector<std::vector<std::size_t>> const stretchedWindows{
        {}, {3, 4, 5, 9, 13, 14, 16, 17, 18}, {2, 4, 5, 6, 10, 12, 13, 17}, {5, 8, 11, 14, 17}, {0, 1, 20},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}};
    for (auto const& stretched : stretchedWindows) {
        SCOPED_TRACE(::testing::PrintToString(stretched));
        auto chain = chainWithWindows(windowsWith(24, 5.0, stretched, 9.0));
        expectPiecesOfTheWholeChain<CoreHelix>(Helix::Cut::Classes::RightHanded::Classes::Alpha(), *chain);
        expectPiecesOfTheWholeChain<Blocked::CoreHelix>(Blocked::RightHanded::Classes::Alpha(), *chain);
    }
}

TEST(BlockedDetector, EndsAtChainEndsAndGapsAreNotBlocked) {
    Blocked::RightHanded::Classes::Alpha const alpha;
    // Every window stretched, but the span starts at residue 1 and ends at the chain's last residue but one.
    auto chain = chainWithWindows(windowsWith(12, 9.0, {}, 0));
    std::vector<Blocked::CoreHelix> out;
    alpha.splitAndBlockCoreHelix(out, coreHelix({1, 3}, {1, 3}, {1, 3}, 1), TurnOverlaps(12, 1), *chain);
    alpha.splitAndBlockCoreHelix(out, coreHelix({8, 10}, {8, 10}, {8, 10}, 1), TurnOverlaps(12, 1), *chain);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{}));

    // Residues F - 2 and B + 2 missing: the end windows cannot be measured.
    std::vector<double> xs = positionsForWindows(windowsWith(14, 5.0, {1, 9}, 9.0));
    xs[1] = xs[12] = missing;
    Protein::Chain gapped('A', "test");
    addResidues(gapped, xs);
    out.clear();
    alpha.splitAndBlockCoreHelix(out, coreHelix({3, 10}, {3, 10}, {3, 10}, 1), TurnOverlaps(14, 1), gapped);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{{3, 10, false, false}}));

    // A missing residue inside the span breaks the helix on both sides of it.
    xs = positionsForWindows(compactWindows(20));
    xs[9] = missing;
    Protein::Chain broken('A', "test");
    addResidues(broken, xs);
    out.clear();
    alpha.splitAndBlockCoreHelix(out, coreHelix({4, 15}, {4, 15}, {4, 15}, 1), TurnOverlaps(20, 1), broken);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{{4, 8, false, true}, {10, 15, true, false}}));
}

TEST(BlockedDetector, ClassesThatAreNotCut) {
    // Left-handed alpha: no hull and no split, even across stretched windows.
    auto chain = chainWithWindows(windowsWith(16, 9.0, {}, 0));
    addTurnRun(*chain, 3, 7, 5, Protein::NORMAL, 9);
    TurnOverlapMap map;
    std::vector<Blocked::CoreHelix> out;
    Blocked::LeftHanded::Classes::Alpha().classify(out, map, Segments{{0, 4, 1}}, *chain);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{{4, 10, false, false}}));
    EXPECT_EQ(out[0].getHull(), Range(4, 10));
    EXPECT_EQ(out[0].getExtension(), Range(0, 10));

    // A two-residue 2.27 core passes unchanged. Three-residue normal turns of class 1 are 2.27 helices of code 4
    // in the blocked ribbon detector and of code 8 in the default stage's.
    addTurn(*chain, 4, 6, Protein::NORMAL, 1);
    addTurn(*chain, 5, 7, Protein::NORMAL, 1);
    out.clear();
    Blocked::Ribbon::Classes::TwoPointTwoSeven().classify(out, map, Segments(), *chain);
    Helix::Mixed::Classes::Ribbon::Classes::LeftHanded::TwoPointTwoSeven().classify(out, map, Segments(), *chain);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{{5, 6, false, false}, {5, 6, false, false}}));
    EXPECT_EQ(out[0].getClassification(), 4u);
    EXPECT_EQ(out[1].getClassification(), 8u);
    EXPECT_EQ(out[0].getHull(), Range(4, 7));
}

TEST(BlockedDetector, PiIsExtendedOnlyInTheParaClassifier) {
    auto chain = compactChain(20);
    addTurnRun(*chain, 4, 8, 6, Protein::NORMAL, 2);
    Segments const extensions{{2, 6, 3}};
    TurnOverlapMap blockedMap;
    TurnOverlapMap paraMap;
    std::vector<Blocked::CoreHelix> out;
    Blocked::RightHanded::Classes::Pi().classify(out, blockedMap, extensions, *chain);
    Helix::Mixed::Classes::Para::Classes::Pi().classify(out, paraMap, extensions, *chain);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].getCore(), Range(5, 12));
    EXPECT_EQ(out[0].getExtension(), Range(5, 12));
    EXPECT_EQ(out[1].getCore(), Range(5, 12));
    EXPECT_EQ(out[1].getExtension(), Range(2, 12));
}

TEST(BlockedDetector, ThresholdsAreStrict) {
    // Window 0 decides the front flag of a span starting at residue 2, and is the polyproline II span's first
    // compact window when the span starts at residue 1.
    Blocked::RightHanded::Classes::Alpha const alpha;
    Blocked::Ribbon::Classes::PolyprolineTwo const ppII;
    auto run = [](Blocked::Classes const& detector, double window0, double others, Range span) {
        auto chain = chainWithWindows(windowsWith(16, others, {0}, window0));
        std::vector<Blocked::CoreHelix> out;
        detector.splitAndBlockCoreHelix(out, coreHelix(span, span, span, 1), TurnOverlaps(16, 1), *chain);
        return pieces(out);
    };
    EXPECT_EQ(run(alpha, 6.25, 5.0, {2, 12}), (std::vector<Piece>{{2, 12, false, false}}));
    EXPECT_EQ(run(alpha, 6.2500001, 5.0, {2, 12}), (std::vector<Piece>{{2, 12, true, false}}));
    EXPECT_EQ(run(ppII, 7.45, 9.0, {1, 12}), (std::vector<Piece>{{1, 12, false, false}}));
    EXPECT_EQ(run(ppII, 7.4499999, 9.0, {1, 12}), (std::vector<Piece>{{3, 12, false, false}}));
}

struct PolyprolineCase {
    std::vector<std::size_t> compact;
    std::vector<Range> strands;
    std::vector<Range> expected;
};

class Polyproline : public ::testing::TestWithParam<PolyprolineCase> {};

// Twenty extended residues, span [2, 15]; compact windows and strands cut the span.
TEST_P(Polyproline, CutOutOfCompactWindowsAndStrands) {
    auto const& c = GetParam();
    auto chain = chainWithWindows(windowsWith(20, 9.0, c.compact, 5.0));
    for (auto const& s : c.strands) chain->addStrand(s.first, s.second, 0, 1.0, "");
    std::vector<Blocked::CoreHelix> out;
    Blocked::Ribbon::Classes::PolyprolineTwo().splitAndBlockCoreHelix(out, coreHelix({3, 14}, {2, 15}, {2, 15}, 10),
                                                                       TurnOverlaps(20, 1), *chain);
    std::vector<Range> found;
    for (auto const& piece : out) {
        EXPECT_FALSE(piece.isFrontBlocked() || piece.isBackBlocked());
        found.push_back(piece.getCore());
    }
    EXPECT_EQ(found, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocked, Polyproline,
    ::testing::Values(PolyprolineCase{{}, {}, {{3, 14}}},
                      PolyprolineCase{{6}, {}, {{3, 6}, {9, 14}}},
                      PolyprolineCase{{1}, {}, {{4, 14}}},           // the widened range's first window
                      PolyprolineCase{{}, {{0, 4}}, {{5, 14}}},      // a strand starting before the span
                      PolyprolineCase{{}, {{10, 11}}, {{3, 9}, {12, 14}}},
                      PolyprolineCase{{}, {{0, 19}}, {}},
                      PolyprolineCase{{}, {{2, 12}}, {{13, 14}}} /* too short */,
                      PolyprolineCase{{}, {{16, 18}, {17, 19}}, {{3, 14}}}));

TEST(BlockedDetector, PolyprolineSpanTooShortToTestIsCutOnlyAtStrandsAndGaps) {
    // Compact, but the span [5, 7] cannot be widened over the missing residues around it.
    std::vector<double> xs = positionsForWindows(compactWindows(14));
    xs[4] = xs[8] = missing;
    Protein::Chain chain('A', "test");
    addResidues(chain, xs);
    Blocked::Ribbon::Classes::PolyprolineTwo const ppII;
    std::vector<Blocked::CoreHelix> out;
    ppII.splitAndBlockCoreHelix(out, coreHelix({5, 7}, {5, 7}, {5, 7}, 10), TurnOverlaps(14, 1), chain);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{{5, 7, false, false}}));
    // A missing residue inside the span is no part of any piece.
    xs = positionsForWindows(windowsWith(20, 9.0, {}, 0));
    xs[9] = missing;
    Protein::Chain gapped('A', "test");
    addResidues(gapped, xs);
    out.clear();
    ppII.splitAndBlockCoreHelix(out, coreHelix({2, 15}, {2, 15}, {2, 15}, 10), TurnOverlaps(20, 1), gapped);
    EXPECT_EQ(pieces(out), (std::vector<Piece>{{2, 8, false, false}, {10, 15, false, false}}));
}

class BlockedClassifier : public ::testing::Test {
protected:
    std::vector<Helix::Cut::Classes::Helix> merge(std::vector<Blocked::CoreHelix> const& cores) {
        std::vector<Helix::Cut::Classes::Helix> helices;
        classifier.mergeCoreHelices(helices, cores, map, *chain);
        return helices;
    }
    Blocked::RightHanded::Classifier const classifier;
    std::unique_ptr<Protein::Chain> chain = compactChain(30);
    TurnOverlapMap map{{1, TurnOverlaps(30, 3)}, {5, TurnOverlaps(30, 1)}};
};

TEST_F(BlockedClassifier, ImpureCoreHelicesAreDeleted) {
    map[5].assign(30, 0);
    std::fill(map[5].begin() + 4, map[5].begin() + 11, 3);
    std::vector<Blocked::CoreHelix> cores{blockedCore({2, 8}, {2, 8}, {2, 8}, false, false, 1),
                                          blockedCore({4, 10}, {4, 10}, {4, 10}, false, false, 5),
                                          blockedCore({4, 10}, {4, 10}, {4, 10}, false, false, 1)};
    // Over [4, 10] the two classes tie: both survive. Over [2, 8] class 1 leads.
    classifier.deleteImpureCoreHelices(cores, map, *chain);
    EXPECT_EQ(cores.size(), 3u);
    // Class 5 now outnumbers class 1 over [2, 8] and [4, 10].
    std::fill(map[5].begin(), map[5].end(), 4);
    classifier.deleteImpureCoreHelices(cores, map, *chain);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_EQ(cores[0].getClassification(), 5u);
}

TEST_F(BlockedClassifier, MergedPairTakesEachEndFromTheCoreHelixReachingFurther) {
    Blocked::CoreHelix const a = blockedCore({2, 6}, {1, 7}, {0, 9}, true, false, 1);
    Blocked::CoreHelix const b = blockedCore({4, 9}, {3, 12}, {2, 11}, false, true, 5);
    Blocked::CoreHelix merged = classifier.mergeCoreHelices(a, b, *chain);
    EXPECT_EQ(pieces({merged}), (std::vector<Piece>{{2, 9, true, true}}));
    EXPECT_EQ(merged.getClassification(), 5u);
    EXPECT_EQ(merged.getHull(), Range(1, 12));
    EXPECT_EQ(merged.getExtension(), Range(0, 11));
    // Equal core ends stay with the first.
    merged = classifier.mergeCoreHelices(a, blockedCore({2, 6}, {2, 6}, {2, 6}, false, true, 5), *chain);
    EXPECT_EQ(pieces({merged}), (std::vector<Piece>{{2, 6, true, false}}));
    EXPECT_EQ(merged.getClassification(), 1u);
}

struct MergeCase {
    Blocked::CoreHelix next;
    bool currentBackBlocked;
    std::vector<HelixTuple> expected;
};

class BlockedMerge : public BlockedClassifier, public ::testing::WithParamInterface<MergeCase> {};

// The current core helix: core [5, 10], hull [4, 11], extension [2, 14].
TEST_P(BlockedMerge, DecisionTable) {
    auto const& c = GetParam();
    Blocked::CoreHelix const current = blockedCore({5, 10}, {4, 11}, {2, 14}, false, c.currentBackBlocked, 1);
    EXPECT_EQ(tuples(merge({current, c.next})), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocked, BlockedMerge,
    ::testing::Values(
        // Within the extension, not blocked at both ends: merge.
        MergeCase{blockedCore({9, 13}, {8, 13}, {8, 14}, true, false, 1), false, {{2, 14, 1}}},
        // Blocked at both ends with the same extension: merge.
        MergeCase{blockedCore({9, 13}, {8, 13}, {2, 14}, true, true, 1), false, {{2, 14, 1}}},
        // Blocked at both ends, extension inside another one: a separate helix after the current one.
        MergeCase{blockedCore({9, 12}, {8, 13}, {8, 13}, true, true, 5), false, {{2, 14, 1}, {8, 13, 5}}},
        // Reaching past the extension: merge unless a facing end is blocked, then trim and start the next helix
        // at the hull or core.
        MergeCase{blockedCore({9, 14}, {8, 15}, {8, 16}, false, false, 1), false, {{2, 16, 1}}},
        MergeCase{blockedCore({9, 14}, {8, 15}, {8, 16}, false, false, 1), true, {{2, 11, 1}, {8, 16, 1}}},
        MergeCase{blockedCore({9, 14}, {10, 15}, {8, 16}, true, false, 1), false, {{2, 11, 1}, {9, 16, 1}}},
        // Hulls apart: trim when the extensions overlap, else two helices from their extensions.
        MergeCase{blockedCore({14, 18}, {13, 19}, {12, 20}, false, false, 1), false, {{2, 11, 1}, {13, 20, 1}}},
        MergeCase{blockedCore({16, 18}, {15, 19}, {15, 20}, false, false, 1), false, {{2, 14, 1}, {15, 20, 1}}}));

TEST_F(BlockedClassifier, SeparateHelixHasItsOwnPurity) {
    auto helices = merge({blockedCore({5, 10}, {4, 11}, {2, 14}, false, false, 1),
                          blockedCore({9, 12}, {8, 13}, {8, 13}, true, true, 5)});
    ASSERT_EQ(helices.size(), 2u);
    EXPECT_DOUBLE_EQ(helices[0].getPurity(), 0.75); // class 1 covers more residues: 39 of 52 counts
    EXPECT_DOUBLE_EQ(helices[1].getPurity(), 0.25); // class 5 over its own range: 6 of 24 counts
}

TEST_F(BlockedClassifier, TiedClassesGiveIdenticalHelicesInCodeOrder) {
    map[5].assign(30, 3);
    auto helices = merge({blockedCore({2, 5}, {2, 7}, {2, 7}, false, false, 5),
                          blockedCore({6, 9}, {5, 9}, {5, 9}, false, false, 1),
                          blockedCore({20, 24}, {20, 24}, {20, 24}, false, false, 1)});
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 9, 1}, {2, 9, 5}, {20, 24, 1}}));
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(helices[k].getPurity(), 0.5);
        EXPECT_EQ(kinks(helices[k]), (std::vector<Range>{{5, 6}}));
        EXPECT_EQ(helices[k].getKinks()[0].getClassification(), 51u);
    }
}

TEST_F(BlockedClassifier, KinkSearchInMergedCoresStartsAfterTheHelixCores) {
    map[1].assign(30, 5);
    map[1][8] = map[1][13] = 2;
    map.erase(5);
    auto helices = merge({blockedCore({2, 10}, {2, 10}, {2, 10}, false, false, 1),
                          blockedCore({6, 16}, {6, 16}, {6, 16}, false, false, 1),
                          blockedCore({7, 9}, {7, 9}, {7, 9}, false, false, 1)});
    ASSERT_EQ(helices.size(), 1u);
    EXPECT_EQ(kinks(helices[0]), (std::vector<Range>{{8, 9}, {13, 14}}));
    EXPECT_EQ(helices[0].getKinks()[0].getClassification(), 11u);
    // Pi cores get no kinks inside them in the right-handed classifier.
    map[3] = map[1];
    helices = merge({blockedCore({2, 10}, {2, 10}, {2, 10}, false, false, 3)});
    EXPECT_TRUE(helices[0].getKinks().empty());
}

TEST(BlockedClassifierRun, ClassifiesTurnsIntoHelices) {
    // Alpha turns over [2, 14] (core [3, 13]) with a stretched window cutting after residue 9; open turns extend
    // the front to residue 2.
    auto chain = chainWithWindows(windowsWith(20, 5.0, {8}, 9.0));
    addTurnRun(*chain, 2, 10, 5, Protein::NORMAL, 1);
    addTurnRun(*chain, 0, 2, 5, Protein::OPEN, 1);
    std::vector<Helix::Cut::Classes::Helix> helices;
    Blocked::RightHanded::Classifier().classify(helices, *chain);
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 9, 1}, {10, 13, 1}}));
}
