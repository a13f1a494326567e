// The per-type detectors of the kinked and cut layers at and around their thresholds: the turns they count, how
// dense and long a core must be, and where the cut layer's detectors split their core helices.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HelixChains.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/cut/classes/leftHanded/Classes.h"
#include "schemes/varn/classifier/helix/cut/classes/ribbon/Classes.h"
#include "schemes/varn/classifier/helix/cut/classes/rightHanded/Classes.h"
#include "schemes/varn/classifier/helix/kinked/classes/leftHanded/Classes.h"
#include "schemes/varn/classifier/helix/kinked/classes/rightHanded/Classes.h"

using namespace HelixChains;
namespace Helix = Schemes::VARN::Classifier::Helix;
namespace Kinked = Helix::Kinked::Classes;
namespace Cut = Helix::Cut::Classes;
using Kinked::TurnOverlaps;
using Segments = Kinked::Classes::Segments;
using Triple = Kinked::Classes::TurnTriple;

namespace {

// One row per detector: a name for the test suffix and a factory so every call gets a fresh
// detector. It also holds the classification getClassification must return, the turn triple
// counted, and the core minimums the thresholds test probes.
struct DetectorCase {
    char const* name;
    std::function<std::unique_ptr<Kinked::Classes>()> create;
    unsigned long code;
    Triple turns;
    unsigned long minCount;
    unsigned long minLength;
};

// Wraps the default constructor, so each call of the returned function builds a new detector and
// no state carries from one case to the next.
template <typename Detector>
std::function<std::unique_ptr<Kinked::Classes>()> make() {
    return [] { return std::make_unique<Detector>(); };
}

// Kinked and cut detectors of the same kind share code and triple here, except for the
// right-handed extensions. The kinked one counts open turns of length 6 and class 4; the cut one
// counts length 4 and class 2.
std::vector<DetectorCase> const detectors{
    {"KinkedAlpha", make<Kinked::RightHanded::Classes::Alpha>(), 1, {Protein::NORMAL, 5, 1}, 2, 3},
    {"KinkedThreeTen", make<Kinked::RightHanded::Classes::ThreeTen>(), 5, {Protein::NORMAL, 4, 1}, 2, 2},
    {"KinkedPi", make<Kinked::RightHanded::Classes::Pi>(), 3, {Protein::NORMAL, 6, 2}, 2, 5},
    {"KinkedGamma", make<Kinked::RightHanded::Classes::Gamma>(), 4, {Protein::NORMAL, 3, 1}, 2, 2},
    {"KinkedRightExtension", make<Kinked::RightHanded::Classes::Extension>(), 0, {Protein::OPEN, 6, 4}, 3, 1},
    {"KinkedLeftAlpha", make<Kinked::LeftHanded::Classes::Alpha>(), 6, {Protein::NORMAL, 5, 9}, 2, 2},
    {"KinkedLeftThreeTen", make<Kinked::LeftHanded::Classes::ThreeTen>(), 11, {Protein::NORMAL, 4, 3}, 2, 2},
    {"KinkedLeftExtension", make<Kinked::LeftHanded::Classes::Extension>(), 0, {Protein::OPEN, 5, 46}, 2, 2},
    {"CutAlpha", make<Cut::RightHanded::Classes::Alpha>(), 1, {Protein::NORMAL, 5, 1}, 2, 3},
    {"CutThreeTen", make<Cut::RightHanded::Classes::ThreeTen>(), 5, {Protein::NORMAL, 4, 1}, 2, 2},
    {"CutPi", make<Cut::RightHanded::Classes::Pi>(), 3, {Protein::NORMAL, 6, 2}, 2, 5},
    {"CutRightExtension", make<Cut::RightHanded::Classes::Extension>(), 0, {Protein::OPEN, 4, 2}, 3, 1},
    {"CutLeftAlpha", make<Cut::LeftHanded::Classes::Alpha>(), 6, {Protein::NORMAL, 5, 9}, 2, 2},
    {"CutLeftThreeTen", make<Cut::LeftHanded::Classes::ThreeTen>(), 11, {Protein::NORMAL, 4, 3}, 2, 2},
    {"CutTwoPointTwoSeven", make<Cut::Ribbon::Classes::TwoPointTwoSeven>(), 4, {Protein::NORMAL, 3, 1}, 2, 2},
    {"CutPolyprolineTwo", make<Cut::Ribbon::Classes::PolyprolineTwo>(), 10, {Protein::OPEN, 4, 9}, 2, 4},
};

class DetectorThresholds : public ::testing::TestWithParam<DetectorCase> {
protected:
    // The core segments of a chain of 30 residues with turns of the detector's kind stacked at residue 10.
    Segments cores(unsigned long count, unsigned long length, Triple const& turns) const {
        auto chain = compactChain(30);
        addStackedTurns(*chain, 10, count, length, turns.category, turns.length, turns.classification);
        // Each call uses a new detector and an empty overlap vector. Segments are found from the
        // counts just filled, so the two calls below must stay in this order.
        auto const detector = GetParam().create();
        TurnOverlaps overlaps;
        detector->determineTurnOverlaps(overlaps, *chain);
        Segments segments;
        detector->determineCoreSegments(segments, overlaps, *chain);
        return segments;
    }
};

TEST_P(DetectorThresholds, CoresNeedTheMinimumCountOverTheMinimumLength) {
    auto const& c = GetParam();
    EXPECT_EQ(c.create()->getClassification(), c.code);
    unsigned long const below = c.minCount - 1;
    Segments found = cores(below, c.minLength, c.turns);
    ASSERT_EQ(found.size(), 1u);
    // The one core ends at the last residue of the stacked turns. For alpha this is 10 + 5 - 3 =
    // 12 to 10 + 5 - 1 = 14.
    EXPECT_EQ(found[0].first, 10 + c.turns.length - c.minLength);
    EXPECT_EQ(found[0].last, 10 + c.turns.length - 1);
    // For a minimum length of 1, the shorter run would be the zero case checked next.
    if (c.minLength > 1) {
        EXPECT_TRUE(cores(below, c.minLength - 1, c.turns).empty());
    }
    EXPECT_TRUE(cores(below, 0, c.turns).empty());
    // Turns of the same kind but another class, length or category count for nothing.
    for (Triple other : {Triple{c.turns.category, c.turns.length, c.turns.classification + 1},
                         Triple{c.turns.category, c.turns.length + 1, c.turns.classification},
                         Triple{c.turns.category == Protein::OPEN ? Protein::NORMAL : Protein::OPEN, c.turns.length,
                                c.turns.classification}}) {
        // Even the full minimum count stacked over the turn's whole length finds no core when one
        // field of the triple differs.
        EXPECT_TRUE(cores(c.minCount, c.turns.length, other).empty());
    }
}

// gtest names each instance from the row's name field, so names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Helix, DetectorThresholds, ::testing::ValuesIn(detectors),
                         [](auto const& info) { return std::string(info.param.name); });

std::vector<Range> cores(std::vector<CoreHelix> const& coreHelices) {
    std::vector<Range> result;
    for (auto const& c : coreHelices) result.push_back(c.getCore());
    return result;
}

// window0 is the distance of window 0 and others the distance of windows 1 to 12; expected lists
// the cores left after splitting.
struct SplitCase {
    char const* name;
    std::function<std::unique_ptr<Cut::Classes>()> create;
    double window0;
    double others;
    std::vector<Range> expected;
};

// Like make, but typed as the cut base, since the split cases call its splitAndBlockCoreHelix.
template <typename Detector>
std::function<std::unique_ptr<Cut::Classes>()> makeCut() {
    return [] { return std::make_unique<Detector>(); };
}

class CutSplitThresholds : public ::testing::TestWithParam<SplitCase> {};

// Sixteen residues, a core helix over [1, 12]; its widened span starts at residue 0, so window 0, the only exact
// one, is the first tested: a cut there leaves a piece [1, 1], too short to keep.
TEST_P(CutSplitThresholds, WindowsAtTheThresholdDoNotCut) {
    auto const& c = GetParam();
    // Thirteen windows give sixteen residues, matching the sixteen overlap counts passed below.
    std::vector<double> windows(13, c.others);
    windows[0] = c.window0;
    auto chain = chainWithWindows(windows);
    std::vector<CoreHelix> out;
    c.create()->splitAndBlockCoreHelix(out, coreHelix({1, 12}, {1, 12}, {1, 12}, 1), TurnOverlaps(16, 1), *chain);
    EXPECT_EQ(cores(out), c.expected);
}

// Alpha, 3-10 and pi cut only strictly above 6.25, 6.55 and 7.0. A cut at window 0 drops the
// one-residue piece [1, 1] and leaves [2, 12]. For polyproline II, 7.4499999 removes residues 1
// and 2 and leaves [3, 12].
INSTANTIATE_TEST_SUITE_P(
    Cut, CutSplitThresholds,
    ::testing::Values(SplitCase{"AlphaAt", makeCut<Cut::RightHanded::Classes::Alpha>(), 6.25, 5.0, {{1, 12}}},
                      SplitCase{"AlphaAbove", makeCut<Cut::RightHanded::Classes::Alpha>(), 6.2500001, 5.0, {{2, 12}}},
                      SplitCase{"ThreeTenAt", makeCut<Cut::RightHanded::Classes::ThreeTen>(), 6.55, 5.0, {{1, 12}}},
                      SplitCase{"ThreeTenAbove", makeCut<Cut::RightHanded::Classes::ThreeTen>(), 6.5500001, 5.0,
                                {{2, 12}}},
                      SplitCase{"PiAt", makeCut<Cut::RightHanded::Classes::Pi>(), 7.0, 5.0, {{1, 12}}},
                      SplitCase{"PiAbove", makeCut<Cut::RightHanded::Classes::Pi>(), 7.0000001, 5.0, {{2, 12}}},
                      // Never split, whatever the windows.
                      SplitCase{"LeftAlpha", makeCut<Cut::LeftHanded::Classes::Alpha>(), 9.0, 9.0, {{1, 12}}},
                      SplitCase{"LeftThreeTen", makeCut<Cut::LeftHanded::Classes::ThreeTen>(), 9.0, 9.0, {{1, 12}}},
                      SplitCase{"TwoPointTwoSeven", makeCut<Cut::Ribbon::Classes::TwoPointTwoSeven>(), 9.0, 9.0,
                                {{1, 12}}},
                      // Polyproline II is cut out of compact windows instead: both middle residues of window 0.
                      SplitCase{"PolyprolineAt", makeCut<Cut::Ribbon::Classes::PolyprolineTwo>(), 7.45, 9.0,
                                {{1, 12}}},
                      SplitCase{"PolyprolineBelow", makeCut<Cut::Ribbon::Classes::PolyprolineTwo>(), 7.4499999, 9.0,
                                {{3, 12}}}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(CutDetectors, LeftHandedCoresKeepTheirCoreAsHullAndPiIsNotExtended) {
    // Left-handed alpha turns over stretched windows: one core helix, hull = core, widened only by extensions.
    auto chain = chainWithWindows(std::vector<double>(13, 9.0));
    addTurnRun(*chain, 3, 7, 5, Protein::NORMAL, 9);
    Kinked::TurnOverlapMap map;
    std::vector<CoreHelix> out;
    // The single extension segment [0, 4] shares residue 4 with core [4, 10], so the extension
    // widens to [0, 10] while the hull stays the core.
    Cut::LeftHanded::Classes::Alpha().classify(out, map, Segments{{0, 4, 1}}, *chain);
    ASSERT_EQ(cores(out), (std::vector<Range>{{4, 10}}));
    EXPECT_EQ(out[0].getHull(), Range(4, 10));
    EXPECT_EQ(out[0].getExtension(), Range(0, 10));

    // Pi core helices keep their extension equal to their core, next to an alpha one that is extended.
    chain = compactChain(20);
    addTurnRun(*chain, 4, 8, 6, Protein::NORMAL, 2);
    addTurnRun(*chain, 4, 8, 5, Protein::NORMAL, 1);
    out.clear();
    // Both detectors append to the same output in call order. The pi core [5, 12] ignores
    // extension segment [2, 6], while the alpha core [5, 11] takes it and starts at 2.
    Cut::RightHanded::Classes::Pi().classify(out, map, Segments{{2, 6, 3}}, *chain);
    Cut::RightHanded::Classes::Alpha().classify(out, map, Segments{{2, 6, 3}}, *chain);
    ASSERT_EQ(cores(out), (std::vector<Range>{{5, 12}, {5, 11}}));
    EXPECT_EQ(out[0].getExtension(), Range(5, 12));
    EXPECT_EQ(out[1].getExtension(), Range(2, 11));
}

// Strands as residue ranges, ids of residues left without atoms, and the cores expected after
// splitting.
struct PolyprolineCase {
    std::vector<Range> strands;
    std::vector<std::size_t> missing;
    std::vector<Range> expected;
};

class CutPolyproline : public ::testing::TestWithParam<PolyprolineCase> {};

// Twenty extended residues, a core helix [3, 14] with span [2, 15].
TEST_P(CutPolyproline, CutOutOfStrandsAndGaps) {
    auto const& c = GetParam();
    // Seventeen windows of 9.0 give twenty residues, and with no strands or gaps the core stays
    // whole, so windows alone cut nothing here.
    std::vector<double> xs = positionsForWindows(std::vector<double>(17, 9.0));
    for (std::size_t id : c.missing) xs[id] = missing;
    Protein::Chain chain('A', "test");
    addResidues(chain, xs);
    // Only each strand's first and last residue vary between cases; the other arguments are fixed.
    for (auto const& s : c.strands) chain.addStrand(s.first, s.second, 0, 1.0, "");
    std::vector<CoreHelix> out;
    Cut::Ribbon::Classes::PolyprolineTwo().splitAndBlockCoreHelix(out, coreHelix({3, 14}, {2, 15}, {2, 15}, 10),
                                                                   TurnOverlaps(20, 1), chain);
    EXPECT_EQ(cores(out), c.expected);
}

// A strand [10, 11] inside the span splits the core into [3, 9] and [12, 14]. A strand at [16,
// 18], or residues 1 and 16 without atoms, lie outside span [2, 15] and change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cut, CutPolyproline,
    ::testing::Values(PolyprolineCase{{}, {}, {{3, 14}}},
                      // Strands that start before the span block from its first residue on.
                      PolyprolineCase{{{0, 4}}, {}, {{5, 14}}},
                      PolyprolineCase{{{0, 19}}, {}, {}},
                      PolyprolineCase{{{10, 11}}, {}, {{3, 9}, {12, 14}}},
                      PolyprolineCase{{{16, 18}}, {}, {{3, 14}}},
                      // A residue without atoms breaks the helix instead of failing the structure.
                      PolyprolineCase{{}, {9}, {{3, 8}, {10, 14}}},
                      PolyprolineCase{{}, {1, 16}, {{3, 14}}}));

} // namespace
