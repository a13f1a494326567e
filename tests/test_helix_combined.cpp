// The combined helix stage: cores per class from hand-set turns, groups of overlapping cores, the class of a group.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HelixChains.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/combined/Classifier.h"
#include "schemes/varn/classifier/helix/combined/classes/leftHanded/Classes.h"
#include "schemes/varn/classifier/helix/combined/classes/rightHanded/Classes.h"
#include "schemes/varn/classifier/helix/combined/classes/rightHanded/Classifier.h"

using namespace HelixChains;
namespace Combined = Schemes::VARN::Classifier::Helix::Combined;
using Core = Combined::Classes::Classes::Helix;

namespace {

struct Triple {
    unsigned long category, length, classification;
};

struct ClassCase {
    char const* name;
    std::function<std::unique_ptr<Combined::Classes::Classes>()> create;
    unsigned long code;
    Triple turns;
    unsigned long minCount;
    unsigned long minLength;
};

template <typename Class>
std::function<std::unique_ptr<Combined::Classes::Classes>()> make() {
    return [] { return std::make_unique<Class>(); };
}

namespace RightHanded = Combined::Classes::RightHanded::Classes;
namespace LeftHanded = Combined::Classes::LeftHanded::Classes;

std::vector<ClassCase> const classCases{
    {"Alpha", make<RightHanded::Alpha>(), 1, {Protein::NORMAL, 5, 1}, 3, 1},
    {"ThreeTen", make<RightHanded::ThreeTen>(), 5, {Protein::NORMAL, 4, 1}, 2, 2},
    {"Pi", make<RightHanded::Pi>(), 3, {Protein::NORMAL, 6, 2}, 2, 5},
    {"Gamma", make<RightHanded::Gamma>(), 4, {Protein::NORMAL, 3, 1}, 2, 2},
    {"RightExtension", make<RightHanded::Extension>(), 0, {Protein::OPEN, 5, 1}, 4, 1},
    {"LeftAlpha", make<LeftHanded::Alpha>(), 6, {Protein::NORMAL, 5, 9}, 3, 1},
    {"LeftThreeTen", make<LeftHanded::ThreeTen>(), 11, {Protein::NORMAL, 4, 3}, 2, 2},
    {"LeftExtension", make<LeftHanded::Extension>(), 0, {Protein::OPEN, 5, 46}, 4, 1},
};

class CombinedThresholds : public ::testing::TestWithParam<ClassCase> {
protected:
    // The cores of a chain of 30 residues with turns of the class's kind stacked at residue 10.
    std::vector<Core> cores(unsigned long count, unsigned long length, Triple const& turns) const {
        auto chain = compactChain(30);
        addStackedTurns(*chain, 10, count, length, turns.category, turns.length, turns.classification);
        auto const type = GetParam().create();
        Combined::Classes::Classes::Counts counts(30, 0);
        type->determineTurnPositions(counts, *chain);
        std::vector<Core> found;
        type->classify(found, counts, *chain);
        return found;
    }
};

TEST_P(CombinedThresholds, CoresNeedTheMinimumCountOverTheMinimumLength) {
    auto const& c = GetParam();
    unsigned long const below = c.minCount - 1;
    std::vector<Core> found = cores(below, c.minLength, c.turns);
    ASSERT_EQ(found.size(), 1u);
    unsigned long const front = 10 + c.turns.length - c.minLength;
    EXPECT_EQ(found[0].front, front);
    EXPECT_EQ(found[0].back, 10 + c.turns.length - 1);
    EXPECT_EQ(found[0].classification, c.code);
    EXPECT_EQ(found[0].overlapSum, c.minCount * c.minLength);
    if (c.minLength > 1) {
        EXPECT_TRUE(cores(below, c.minLength - 1, c.turns).empty());
    }
    EXPECT_TRUE(cores(below, 0, c.turns).empty());
    EXPECT_TRUE(cores(c.minCount, c.turns.length, {c.turns.category, c.turns.length, c.turns.classification + 1}).empty());
    EXPECT_TRUE(cores(c.minCount, c.turns.length, {c.turns.category, c.turns.length + 1, c.turns.classification}).empty());
}

INSTANTIATE_TEST_SUITE_P(Combined, CombinedThresholds, ::testing::ValuesIn(classCases),
                         [](auto const& info) { return std::string(info.param.name); });

// Helices of a chain after the stage, as (first, last, classification).
std::vector<HelixTuple> helicesOf(Protein::Chain& chain, unsigned long minHelixLength = 3) {
    Combined::Classifier(minHelixLength).classify(chain);
    return elements(chain);
}

// Alpha turns whose counts reach 3 over [4, 11], eight residues.
void addAlphaCore(Protein::Chain& chain, unsigned long classification = 1) {
    addTurnRun(chain, 2, 9, 5, Protein::NORMAL, classification);
}

} // namespace

TEST(CombinedStage, ChainWithoutTurnsGetsNoHelices) {
    auto chain = compactChain(30);
    EXPECT_TRUE(helicesOf(*chain).empty());
}

TEST(CombinedStage, SmallestCores) {
    // Three alpha turns that meet at one residue: a one-residue alpha core.
    auto chain = compactChain(30);
    for (unsigned long first : {2, 4, 6}) addTurn(*chain, first, first + 4, Protein::NORMAL, 1);
    std::vector<Core> cores;
    Combined::Classes::RightHanded::Classifier().determineCoreHelices(cores, *chain);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_EQ(cores[0].front, 6u);
    EXPECT_EQ(cores[0].back, 6u);
    EXPECT_EQ(cores[0].overlapSum, 3u);
    EXPECT_EQ(helicesOf(*chain, 1), (std::vector<HelixTuple>{{6, 6, 1}}));
    // A pi core needs five residues counted twice.
    chain = compactChain(30);
    addTurn(*chain, 2, 7, Protein::NORMAL, 2);
    addTurn(*chain, 3, 8, Protein::NORMAL, 2);
    EXPECT_EQ(helicesOf(*chain), (std::vector<HelixTuple>{{3, 7, 3}}));
    chain = compactChain(30);
    addTurn(*chain, 2, 7, Protein::NORMAL, 2);
    addTurn(*chain, 4, 9, Protein::NORMAL, 2);
    EXPECT_TRUE(helicesOf(*chain).empty());
}

TEST(CombinedStage, OverlappingCoresMakeOneHelixOfTheLongestClass) {
    // An alpha core [4, 11] and a 3-10 core [11, 15]: one alpha helix over both.
    auto chain = compactChain(30);
    addAlphaCore(*chain);
    addTurnRun(*chain, 10, 13, 4, Protein::NORMAL, 1);
    EXPECT_EQ(helicesOf(*chain), (std::vector<HelixTuple>{{4, 15, 1}}));
    // A 3-10 core [12, 16] only adjacent to the alpha core: two helices.
    chain = compactChain(30);
    addAlphaCore(*chain);
    addTurnRun(*chain, 11, 14, 4, Protein::NORMAL, 1);
    EXPECT_EQ(helicesOf(*chain), (std::vector<HelixTuple>{{4, 11, 1}, {12, 16, 5}}));
}

TEST(CombinedStage, ExtensionCoresWidenHelicesButMakeNone) {
    auto chain = compactChain(30);
    for (int k = 0; k < 4; ++k) addTurn(*chain, 20, 24, Protein::OPEN, 1);
    EXPECT_TRUE(helicesOf(*chain).empty());
    for (int k = 0; k < 4; ++k) addTurn(*chain, 1, 5, Protein::OPEN, 1);
    addAlphaCore(*chain);
    EXPECT_EQ(helicesOf(*chain), (std::vector<HelixTuple>{{1, 11, 1}}));
}

TEST(CombinedStage, BothHandsOverTheSameResiduesAreKept) {
    auto chain = compactChain(30);
    addAlphaCore(*chain, 9);
    addAlphaCore(*chain, 1);
    EXPECT_EQ(helicesOf(*chain), (std::vector<HelixTuple>{{4, 11, 1}, {4, 11, 6}}));
    // Too short for a minimum of nine.
    chain = compactChain(30);
    addAlphaCore(*chain);
    EXPECT_TRUE(helicesOf(*chain, 9).empty());
    EXPECT_EQ(helicesOf(*chain, 8), (std::vector<HelixTuple>{{4, 11, 1}}));
}

struct GroupCase {
    std::vector<Core> cores;
    std::vector<unsigned long> expected; // classes of the helices over [2, 9]
};

class CombinedGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CombinedGroup, ClassOfTheLongestCoresThenOfTheLargestOverlaps) {
    auto const& c = GetParam();
    auto chain = compactChain(30);
    std::vector<Core> helices;
    Combined::Classes::RightHanded::Classifier().combineCoreHelices(helices, c.cores, 0, c.cores.size() - 1, 2, 9,
                                                                    *chain);
    std::vector<unsigned long> classes;
    for (Core const& helix : helices) {
        EXPECT_EQ(helix.front, 2u);
        EXPECT_EQ(helix.back, 9u);
        EXPECT_EQ(helix.overlapSum, 0u);
        classes.push_back(helix.classification);
    }
    EXPECT_EQ(classes, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Combined, CombinedGroup,
    ::testing::Values(
        // Summed lengths decide, however large the other class's overlaps: 8 for alpha over 5 for 3-10, also
        // when the 8 come from two cores and the 3-10 core is longer than each.
        GroupCase{{{2, 9, 1, 4}, {4, 8, 5, 50}}, {1}},
        GroupCase{{{2, 5, 1, 4}, {3, 8, 5, 50}, {6, 9, 1, 4}}, {1}},
        // Equal lengths: the larger summed overlap.
        GroupCase{{{2, 6, 1, 10}, {5, 9, 5, 12}}, {5}},
        // Equal again: one helix per class.
        GroupCase{{{2, 6, 1, 10}, {5, 9, 5, 10}}, {1, 5}},
        // The overlap step weighs every core, so a tie can go to a class that was not tied: to pi, shorter, or
        // to the extension cores, class 0.
        GroupCase{{{2, 6, 1, 5}, {4, 6, 3, 20}, {5, 9, 5, 5}}, {3}},
        GroupCase{{{2, 9, 0, 30}, {2, 6, 1, 10}, {5, 9, 5, 12}}, {0}},
        // Extension cores alone give nothing.
        GroupCase{{{2, 9, 0, 30}}, {}}));
