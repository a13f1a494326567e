#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "HelixChains.h"
#include "protein/Protein.h"
#include "schemes/travo/classifier/helix/Classifier.h"
#include "schemes/travo/classifier/helix/classes/Alpha.h"
#include "schemes/travo/classifier/helix/classes/Gamma.h"
#include "schemes/travo/classifier/helix/classes/Pi.h"
#include "schemes/travo/classifier/helix/classes/ThreeTen.h"

namespace {

namespace Helix = Schemes::TRAVO::Classifier::Helix;
using Classes = Helix::Classes::Classes;
using HelixRecord = Classes::Helix;
using HelixChains::HelixTuple;

// A turn set by hand: (category, length, classification) and its front residue.
struct TurnSpec {
    // category 0 is used for normal turns, 2 for open ones and 1 for the reverse turns that the
    // caps never see; classification is the turn's class, not a helix code.
    unsigned long category, length, classification, front;
};

// A normal turn of the given length and class starting at front.
TurnSpec normal(unsigned long length, unsigned long classification, unsigned long front) {
    return {0, length, classification, front};
}
// An open turn; only the cap motifs look at these.
TurnSpec open(unsigned long length, unsigned long classification, unsigned long front) {
    return {2, length, classification, front};
}
// Own turns of the four classes.
TurnSpec alpha(unsigned long front) { return normal(5, 1, front); }
// Turn classes are not helix codes: ThreeTen cores come out as helix code 5, while alpha gives 1,
// pi 3 and 2.27 turns 4.
TurnSpec threeTen(unsigned long front) { return normal(4, 1, front); }
TurnSpec piTurn(unsigned long front) { return normal(6, 2, front); }
// 2.27 turns.
TurnSpec ribbon(unsigned long front) { return normal(3, 1, front); }

// Residue i sits at x = 3.8 * i, and each turn covers front to front + length - 1; for example
// alpha(10) covers 10..14 and threeTen(10) covers 10..13.
std::unique_ptr<Protein::Chain> chainWith(unsigned long size, std::vector<TurnSpec> const& turns) {
    auto chain = std::make_unique<Protein::Chain>('A', "test");
    std::vector<double> xs;
    for (unsigned long i = 0; i < size; ++i) xs.push_back(3.8 * static_cast<double>(i));
    HelixChains::addResidues(*chain, xs);
    for (TurnSpec const& t : turns) HelixChains::addTurn(*chain, t.front, t.front + t.length - 1, t.category, t.classification);
    return chain;
}

// Marks the residues of earlier helices; both ends of each range are included, so {14, 14} marks
// residue 14 alone.
Classes::AssignedResidues assignedResidues(unsigned long size, std::vector<std::pair<unsigned long, unsigned long>> const& ranges) {
    Classes::AssignedResidues assigned(size);
    for (auto const& [first, last] : ranges)
        for (unsigned long r = first; r <= last; ++r) assigned.set(r);
    return assigned;
}

std::vector<HelixTuple> tuples(std::vector<HelixRecord> const& helices) {
    std::vector<HelixTuple> result;
    for (HelixRecord const& h : helices) result.emplace_back(h.frontResidueId, h.backResidueId, h.classification);
    return result;
}

std::vector<HelixTuple> tuples(std::set<HelixRecord> const& helices) {
    // Goes through a vector so the set's iteration order becomes the tuple order.
    return tuples(std::vector<HelixRecord>(helices.begin(), helices.end()));
}

std::vector<HelixTuple> chainHelices(Protein::Chain const& chain) {
    std::vector<HelixTuple> result;
    for (auto const& h : chain.getHelices())
        result.emplace_back(h->getFrontResidue().getResidueId(), h->getBackResidue().getResidueId(),
                            h->getClassification());
    return result;
}

// Any character other than 'a', '3' or 'p' gives Gamma; the cases use 'g'.
std::unique_ptr<Classes> makeClass(char kind) {
    switch (kind) {
    case 'a': return std::make_unique<Helix::Classes::Alpha>();
    case '3': return std::make_unique<Helix::Classes::ThreeTen>();
    case 'p': return std::make_unique<Helix::Classes::Pi>();
    default: return std::make_unique<Helix::Classes::Gamma>();
    }
}

} // namespace

// Core scans: runs of coverage by the class's own turns.
struct ScanCase {
    char const* name;
    char kind;
    unsigned long size;
    std::vector<TurnSpec> turns;
    std::vector<std::pair<unsigned long, unsigned long>> assigned;
    std::vector<HelixTuple> cores;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(ScanCase const& c, std::ostream* out) { *out << c.name; }

class TravoScan : public testing::TestWithParam<ScanCase> {};

TEST_P(TravoScan, Cores) {
    ScanCase const& c = GetParam();
    auto const chain = chainWith(c.size, c.turns);
    auto const helixClass = makeClass(c.kind);
    Classes::TurnPositions positions;
    helixClass->determineHelixTurnPositions(positions, *chain);
    std::vector<HelixRecord> cores;
    // Cores are searched only outside the residues marked as assigned.
    helixClass->scanForHelices(cores, assignedResidues(c.size, c.assigned), positions, *chain);
    EXPECT_EQ(tuples(cores), c.cores);
}

// Coverage is the number of the class's own turns over a residue. For example, in AlphaCore,
// alpha(10), alpha(11) and alpha(12) cover 10..14, 11..15 and 12..16. Only 12, 13 and 14 lie in
// all three, so the core is 12..14 with code 1.
INSTANTIATE_TEST_SUITE_P(
    Travo, TravoScan,
    testing::Values(
        // Coverage 3 at 12..14 only.
        ScanCase{"AlphaCore", 'a', 30, {alpha(10), alpha(11), alpha(12)}, {}, {{12, 14, 1}}},
        // Turns of other classes or lengths are not the class's own.
        ScanCase{"AlphaOtherTurnsIgnored", 'a', 30, {normal(5, 2, 10), normal(5, 2, 11), normal(5, 2, 12), threeTen(11)}, {}, {}},
        ScanCase{"AlphaSideRunOfFour", 'a', 30, {alpha(10), alpha(11)}, {}, {{11, 14, 1}}},
        ScanCase{"AlphaSideRunOfThree", 'a', 30, {alpha(10), alpha(12)}, {}, {}},
        // The side run 11..13 leads into coverage 3 at 14 and is dropped; 14 starts a core of its own.
        ScanCase{"AlphaSideRunIntoCore", 'a', 30, {alpha(10), alpha(11), alpha(14)}, {}, {{14, 14, 1}}},
        // At 14 one turn ends and the next begins: the side run 10..13 is closed short of it.
        ScanCase{"AlphaSideRunClosedAtJoint", 'a', 30, {alpha(9), alpha(10), alpha(14)}, {}, {{10, 13, 1}}},
        // A ThreeTen side run of two followed by coverage 3 starts the main run.
        ScanCase{"ThreeTenSideRunStartsCore", '3', 30, {threeTen(10), threeTen(11), threeTen(13)}, {}, {{11, 13, 5}}},
        ScanCase{"ThreeTenCore", '3', 30, {threeTen(10), threeTen(11), threeTen(12)}, {}, {{12, 13, 5}}},
        // A residue of an earlier helix closes the run; two residues suffice then.
        ScanCase{"ThreeTenClosedByAssigned", '3', 30, {threeTen(10), threeTen(11), threeTen(12), threeTen(13)}, {{14, 14}}, {{12, 13, 5}}},
        ScanCase{"ThreeTenSideRunOfThree", '3', 30, {threeTen(10), threeTen(11)}, {}, {{11, 13, 5}}},
        ScanCase{"ThreeTenSideRunOfTwo", '3', 30, {threeTen(10), threeTen(12)}, {}, {}},
        ScanCase{"PiRunOfFive", 'p', 30, {piTurn(10), piTurn(11)}, {}, {{11, 15, 3}}},
        ScanCase{"PiRunOfThreeTooShort", 'p', 30, {piTurn(10), piTurn(13)}, {}, {}},
        ScanCase{"GammaRunOfThree", 'g', 30, {ribbon(10), ribbon(11), ribbon(12)}, {}, {{11, 13, 4}}},
        ScanCase{"GammaRunOfTwoTooShort", 'g', 30, {ribbon(10), ribbon(11)}, {}, {}},
        ScanCase{"GammaRunOfTwoClosedByAssigned", 'g', 30, {ribbon(10), ribbon(11), ribbon(12)}, {{13, 13}}, {{11, 12, 4}}}),
    [](testing::TestParamInfo<ScanCase> const& info) { return std::string(info.param.name); });

// A doubly covered last residue asks for the coverage of the residue after the chain: there is none, so it is 0.
TEST(TravoScan, CoverageBeyondTheChainEndIsZero) {
    // Three residues; the turn over 0..2 only gives positions entries something to point at.
    auto const chain = chainWith(3, {});
    Protein::Turn const& turn = chain->addTurn(0, 2, 0, 1, 0.0, 1.0, "");
    // One entry per residue: residue 0 has one turn, residue 1 none and residue 2, the last, two
    // turns.
    Classes::TurnPositions const positions{{&turn}, {}, {&turn, &turn}};
    // Index 3 lies past the three entries, and coverage there is 0 rather than an out-of-range
    // read.
    EXPECT_EQ(Classes::coverage(positions, 3), 0u);
    for (char kind : {'a', '3'}) {
        std::vector<HelixRecord> cores;
        // Neither scan finds a core, since no residue reaches the coverage a core needs.
        makeClass(kind)->scanForHelices(cores, Classes::AssignedResidues(3), positions, *chain);
        EXPECT_TRUE(cores.empty()) << kind;
    }
}

// Extensions along own turns, then the caps (none fire here: only own turns exist).
struct ExtensionCase {
    char const* name;
    char kind;
    unsigned long size;
    std::vector<TurnSpec> turns;
    std::pair<unsigned long, unsigned long> core;
    std::pair<unsigned long, unsigned long> extended;
};

void PrintTo(ExtensionCase const& c, std::ostream* out) { *out << c.name; }

class TravoExtension : public testing::TestWithParam<ExtensionCase> {};

TEST_P(TravoExtension, Ends) {
    ExtensionCase const& c = GetParam();
    auto const chain = chainWith(c.size, c.turns);
    auto const helixClass = makeClass(c.kind);
    Classes::TurnPositions positions;
    helixClass->determineHelixTurnPositions(positions, *chain);
    Classes::AssignedResidues const assigned(c.size);
    // The classification is left 0 because only the ends are checked.
    HelixRecord helix{c.core.first, c.core.second, 0};
    // The N-terminus is extended first, then the C-terminus, both against no assigned residues.
    helixClass->extendNTerminus(helix, assigned, positions, *chain);
    helixClass->extendCTerminus(helix, assigned, positions, *chain);
    EXPECT_EQ(std::make_pair(helix.frontResidueId, helix.backResidueId), c.extended);
}

// In the Alpha case the core 12..14 grows to 10..16: the front of alpha(10) to the back of
// alpha(12).
INSTANTIATE_TEST_SUITE_P(
    Travo, TravoExtension,
    testing::Values(
        ExtensionCase{"Alpha", 'a', 30, {alpha(10), alpha(11), alpha(12)}, {12, 14}, {10, 16}},
        // Residues 12 and 14 lie in one own turn only: no step leaves them.
        ExtensionCase{"AlphaStopsAtSingleCoverage", 'a', 30, {alpha(10)}, {12, 14}, {12, 14}},
        ExtensionCase{"ThreeTen", '3', 30, {threeTen(10), threeTen(11), threeTen(12)}, {12, 13}, {10, 15}},
        ExtensionCase{"Pi", 'p', 30, {piTurn(10), piTurn(11)}, {11, 15}, {10, 16}},
        // A pi turn that starts at residue 0 is never reached from the front.
        ExtensionCase{"PiNotOntoResidueZero", 'p', 30, {piTurn(0), piTurn(1)}, {1, 5}, {1, 6}},
        ExtensionCase{"Gamma", 'g', 30, {ribbon(10), ribbon(11), ribbon(12)}, {11, 13}, {10, 14}},
        // Five residues, all in turns: the extensions end at both ends of the chain.
        ExtensionCase{"GammaWholeShortChain", 'g', 5, {ribbon(0), ribbon(1), ribbon(2)}, {1, 3}, {0, 4}},
        ExtensionCase{"ThreeTenWholeShortChain", '3', 6, {threeTen(0), threeTen(1), threeTen(2)}, {2, 3}, {0, 5}}),
    [](testing::TestParamInfo<ExtensionCase> const& info) { return std::string(info.param.name); });

// Cap motifs on hand-set turns around one helix end.
struct CapCase {
    char const* name;
    char kind;
    std::vector<TurnSpec> turns;
    std::vector<std::pair<unsigned long, unsigned long>> assigned;
    std::pair<unsigned long, unsigned long> ends;
    std::pair<unsigned long, unsigned long> capped;
    unsigned long size = 40;
};

void PrintTo(CapCase const& c, std::ostream* out) { *out << c.name; }

class TravoCap : public testing::TestWithParam<CapCase> {};

TEST_P(TravoCap, Ends) {
    CapCase const& c = GetParam();
    auto const chain = chainWith(c.size, c.turns);
    Classes::TurnPositions positions;
    // The cap positions come from the Classifier, not from the helix class, and serve both the N
    // and the C checks.
    Helix::Classifier().determineExtCapTurnPositions(positions, *chain);
    auto const helixClass = makeClass(c.kind);
    auto const assigned = assignedResidues(c.size, c.assigned);
    // The helix starts at the given ends; each cap check may move its end outward.
    HelixRecord helix{c.ends.first, c.ends.second, 0};
    helixClass->checkNCapMotifs(helix, assigned, positions, *chain);
    helixClass->checkCCapMotifs(helix, assigned, positions, *chain);
    EXPECT_EQ(std::make_pair(helix.frontResidueId, helix.backResidueId), c.capped);
}

// For example, in AlphaNOwnTurnOneBefore an alpha turn starting at 9, just before the front 10,
// moves the front to 9. In AlphaCSixTurn a pi turn at 17..22 moves the back from 20 to 21.
INSTANTIATE_TEST_SUITE_P(
    Travo, TravoCap,
    testing::Values(
        CapCase{"AlphaNothingAround", 'a', {}, {}, {10, 20}, {10, 20}},
        CapCase{"AlphaFrontZero", 'a', {normal(4, 1, 0), open(4, 1, 0)}, {}, {0, 20}, {0, 20}},
        // Back over normal length-4 class-1 turns that start one residue before.
        CapCase{"AlphaNWalkOverShortTurns", 'a', {threeTen(9), threeTen(8)}, {}, {10, 20}, {8, 20}},
        CapCase{"AlphaNWalkOverSixTurns", 'a', {piTurn(9), piTurn(8)}, {}, {10, 20}, {8, 20}},
        CapCase{"AlphaNOneStepOverSixTurn", 'a', {piTurn(8)}, {}, {10, 20}, {9, 20}},
        CapCase{"AlphaNOwnTurnTwoBefore", 'a', {alpha(8)}, {}, {10, 20}, {8, 20}},
        CapCase{"AlphaNOwnTurnOneBefore", 'a', {alpha(9)}, {}, {10, 20}, {9, 20}},
        CapCase{"AlphaNOwnTurnsFourBefore", 'a', {alpha(6), alpha(7)}, {}, {10, 20}, {6, 20}},
        CapCase{"AlphaNOpenTurn", 'a', {open(4, 1, 9)}, {}, {10, 20}, {9, 20}},
        CapCase{"AlphaNOpenTurnAndClassFour", 'a', {open(4, 1, 9), normal(5, 4, 7)}, {}, {10, 20}, {8, 20}},
        CapCase{"AlphaNClassThreeTurn", 'a', {normal(5, 3, 8)}, {}, {10, 20}, {8, 20}},
        CapCase{"AlphaNClassThreeAndClassZero", 'a', {normal(5, 3, 8), normal(5, 0, 7)}, {}, {10, 20}, {7, 20}},
        CapCase{"AlphaNOtherFinalMotif", 'a', {normal(4, 4, 9)}, {}, {10, 20}, {9, 20}},
        // Reverse turns are never seen.
        CapCase{"AlphaReverseTurnsIgnored", 'a', {{1, 5, 1, 8}, {1, 4, 1, 18}}, {}, {10, 20}, {10, 20}},
        CapCase{"AlphaCWalkOverShortTurns", 'a', {threeTen(18)}, {}, {10, 20}, {10, 21}},
        CapCase{"AlphaCOwnTurnsAhead", 'a', {alpha(16), alpha(19), alpha(20)}, {}, {10, 20}, {10, 24}},
        CapCase{"AlphaCSixTurnRun", 'a', {piTurn(17), piTurn(18)}, {}, {10, 20}, {10, 23}},
        CapCase{"AlphaCSixTurn", 'a', {piTurn(17)}, {}, {10, 20}, {10, 21}},
        CapCase{"AlphaCSixTurnAfterOwnTurn", 'a', {piTurn(17), alpha(16)}, {}, {10, 20}, {10, 22}},
        CapCase{"AlphaCClassOneSixTurn", 'a', {normal(6, 1, 18)}, {}, {10, 20}, {10, 22}},
        CapCase{"AlphaCOpenTurn", 'a', {open(4, 1, 18)}, {}, {10, 20}, {10, 21}},
        CapCase{"AlphaCOpenTurnLongReach", 'a', {open(4, 1, 18), normal(6, 1, 20), threeTen(21)}, {}, {10, 20}, {10, 23}},
        // c = 22 is the front of three own turns: two on, then along own turns ending one past, then one more.
        CapCase{"AlphaCOwnTurnWalk", 'a', {alpha(18), alpha(20), alpha(21), alpha(22), threeTen(24)}, {}, {10, 20}, {10, 27}},
        CapCase{"AlphaCOwnTurnWalkWithoutLastStep", 'a', {alpha(18), alpha(20), alpha(21), alpha(22)}, {}, {10, 20}, {10, 26}},
        // Two residues before the end: the back is set there without the own-turn walk.
        CapCase{"AlphaCNearChainEnd", 'a', {open(4, 1, 15)}, {}, {5, 17}, {5, 18}, 20},
        // Into an alpha helix just before, one residue at a time, while alpha turns start there.
        CapCase{"ThreeTenNIntoAlpha", '3', {alpha(12)}, {{5, 12}}, {13, 20}, {12, 20}},
        CapCase{"ThreeTenNNotAfterHelix", '3', {alpha(12)}, {}, {13, 20}, {13, 20}},
        CapCase{"ThreeTenNAlphaTurnTwoBefore", '3', {alpha(8)}, {}, {10, 20}, {8, 20}},
        CapCase{"ThreeTenNShortTurn", '3', {normal(4, 3, 9)}, {}, {10, 20}, {9, 20}},
        CapCase{"ThreeTenNOpenTurn", '3', {open(4, 1, 9)}, {}, {10, 20}, {9, 20}},
        CapCase{"ThreeTenNOpenTurnAndAlpha", '3', {open(4, 1, 9), alpha(7)}, {}, {10, 20}, {7, 20}},
        CapCase{"ThreeTenCWalk", '3', {alpha(17), alpha(18)}, {}, {10, 20}, {10, 22}},
        // The walk stops short of the first residue of an earlier helix.
        CapCase{"ThreeTenCWalkStopsAtHelix", '3', {alpha(17), alpha(18)}, {{22, 30}}, {10, 20}, {10, 21}},
        CapCase{"ThreeTenCOpenTurn", '3', {open(4, 1, 18)}, {}, {10, 20}, {10, 21}},
        CapCase{"ThreeTenCAlphaTurn", '3', {alpha(18)}, {}, {10, 20}, {10, 22}},
        CapCase{"PiNoCaps", 'p', {alpha(8), alpha(18), open(4, 1, 9)}, {}, {10, 20}, {10, 20}},
        CapCase{"GammaNoCaps", 'g', {alpha(8), alpha(18), open(4, 1, 9)}, {}, {10, 20}, {10, 20}}),
    [](testing::TestParamInfo<CapCase> const& info) { return std::string(info.param.name); });

// Reconciling helices across classes.
struct ReconcileCase {
    char const* name;
    std::vector<HelixTuple> helices;
    std::vector<HelixTuple> expected;
};

void PrintTo(ReconcileCase const& c, std::ostream* out) { *out << c.name; }

class TravoReconcile : public testing::TestWithParam<ReconcileCase> {};

TEST_P(TravoReconcile, IncludedRemovedAndOverlapsCombined) {
    ReconcileCase const& c = GetParam();
    std::set<HelixRecord> helices;
    for (auto const& [front, back, classification] : c.helices) helices.insert({front, back, classification});
    auto const chain = chainWith(60, {});
    Helix::Classifier const stage;
    // removeIncludedHelices is called only when there are at least two helices.
    if (helices.size() > 1) stage.removeIncludedHelices(helices, *chain);
    stage.combineOverlappingHelices(helices);
    EXPECT_EQ(tuples(helices), c.expected);
}

// In OverlapOfThreeTakesLongerClass, 10..20 and 18..30 share residues 18, 19 and 20. They merge
// into 10..30 with code 5, since 18..30 is the longer helix (13 against 11). In
// OverlapOfTwoStaysApart they share only 19 and 20, so both stay. In EqualLengthsKeepFirstClass
// both are 11 long, so the first class, 5, is kept.
INSTANTIATE_TEST_SUITE_P(
    Travo, TravoReconcile,
    testing::Values(
        ReconcileCase{"Included", {{10, 20, 1}, {12, 18, 5}}, {{10, 20, 1}}},
        ReconcileCase{"IncludedInEarlierThanPredecessor", {{10, 30, 3}, {12, 15, 1}, {12, 20, 5}}, {{10, 30, 3}}},
        ReconcileCase{"SameFrontLongerStays", {{10, 20, 1}, {10, 25, 5}}, {{10, 25, 5}}},
        ReconcileCase{"OverlapOfThreeTakesLongerClass", {{10, 20, 1}, {18, 30, 5}}, {{10, 30, 5}}},
        ReconcileCase{"EqualLengthsKeepFirstClass", {{10, 20, 5}, {18, 28, 1}}, {{10, 28, 5}}},
        ReconcileCase{"OverlapOfTwoStaysApart", {{10, 20, 1}, {19, 30, 5}}, {{10, 20, 1}, {19, 30, 5}}},
        ReconcileCase{"GammaNeverMerges", {{10, 20, 1}, {18, 30, 4}}, {{10, 20, 1}, {18, 30, 4}}},
        // The merged helix meets the third one in the next pass.
        ReconcileCase{"MergesRepeatUntilStable", {{10, 20, 1}, {18, 30, 5}, {28, 40, 1}}, {{10, 40, 5}}}),
    [](testing::TestParamInfo<ReconcileCase> const& info) { return std::string(info.param.name); });

// The whole stage: every class gives its code; earlier classes win on equal ranges.
struct StageCase {
    char const* name;
    unsigned long size;
    std::vector<TurnSpec> turns;
    std::vector<HelixTuple> helices;
};

void PrintTo(StageCase const& c, std::ostream* out) { *out << c.name; }

class TravoStage : public testing::TestWithParam<StageCase> {};

TEST_P(TravoStage, Helices) {
    StageCase const& c = GetParam();
    auto const chain = chainWith(c.size, c.turns);
    // classify runs the whole stage on one chain and stores its helices on the chain.
    Helix::Classifier().classify(*chain);
    EXPECT_EQ(chainHelices(*chain), c.helices);
}

// In Alpha the result matches the extension case: core 12..14 grows to 10..16 with code 1. In
// AlphaWinsOverPiOnEqualEnds the pi turns alone would also give 10..16, and the alpha helix is the
// one kept.
INSTANTIATE_TEST_SUITE_P(
    Travo, TravoStage,
    testing::Values(
        StageCase{"NoTurns", 30, {}, {}},
        StageCase{"Alpha", 30, {alpha(10), alpha(11), alpha(12)}, {{10, 16, 1}}},
        StageCase{"ThreeTen", 30, {threeTen(10), threeTen(11), threeTen(12)}, {{10, 15, 5}}},
        StageCase{"Pi", 30, {piTurn(10), piTurn(11)}, {{10, 16, 3}}},
        StageCase{"Gamma", 30, {ribbon(10), ribbon(11), ribbon(12)}, {{10, 14, 4}}},
        // The pi helix has the alpha helix's ends and is dropped.
        StageCase{"AlphaWinsOverPiOnEqualEnds", 30, {alpha(10), alpha(11), alpha(12), piTurn(10), piTurn(11)}, {{10, 16, 1}}},
        // 2.27 turns inside an alpha helix: no 2.27 core on its residues.
        StageCase{"GammaKeptOffAlpha", 30, {alpha(10), alpha(11), alpha(12), ribbon(11), ribbon(12), ribbon(13)}, {{10, 16, 1}}},
        StageCase{"TwoClassesApart", 40, {alpha(5), alpha(6), alpha(7), threeTen(25), threeTen(26), threeTen(27)},
                  {{5, 11, 1}, {25, 30, 5}}},
        StageCase{"ShortChain", 5, {ribbon(0), ribbon(1), ribbon(2)}, {{0, 4, 4}}}),
    [](testing::TestParamInfo<StageCase> const& info) { return std::string(info.param.name); });

TEST(TravoStage, HelicesPureWithoutCommentAndRemarkReplaced) {
    Protein::Protein protein("test");
    Protein::Chain& chain = protein.addChain('A');
    // All thirty residues sit at x = 0; this test reads only purity, comment and REMARK lines, not
    // positions.
    HelixChains::addResidues(chain, std::vector<double>(30, 0.0));
    // Each turn covers front to front + 4 with category 0 and class 1, the same as alpha(front),
    // giving one alpha helix.
    for (unsigned long front : {10, 11, 12}) HelixChains::addTurn(chain, front, front + 4, 0, 1);
    protein.addRemarkLine(650, "OLD HELIX BLOCK");
    protein.addRemarkLine(700, "SHEET BLOCK");
    Helix::Classifier().classify(protein);
    ASSERT_EQ(chain.getHelices().size(), 1u);
    EXPECT_EQ(chain.getHelices()[0]->getPurity(), 1.0);
    EXPECT_EQ(chain.getHelices()[0]->getComment(), "");
    // The REMARK 650 block is replaced with the stage's own four lines, while REMARK 700 is left
    // unchanged.
    EXPECT_EQ(protein.getRemarkLines(650),
              (std::vector<std::string>{"", "HELIX", "DETERMINATION METHOD: TRAVO", "IMPLEMENTATION BY VELMARAN"}));
    EXPECT_EQ(protein.getRemarkLines(700), std::vector<std::string>{"SHEET BLOCK"});
}
