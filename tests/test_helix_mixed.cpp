/*
 * Tests the mixed helix stage end to end, from a helix's sorted classification list and its
 * printed form, through the right-handed and para classifiers' choice of a class from purities,
 * splitting at kinks and merging of core helices, to the whole stage on test proteins. Local
 * helpers build helices and cores with chosen ranges and classes. Chain and protein builders and
 * comparison helpers come from HelixChains and Lines. The stage tests check both the helices
 * placed on each chain and the REMARK 650 lines written for them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HelixChains.h"
#include "Lines.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/mixed/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/para/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/rightHanded/Classifier.h"

using namespace HelixChains;
namespace Mixed = Schemes::VARN::Classifier::Helix::Mixed;
using Mixed::Classes::TurnOverlapMap;
using TurnOverlaps = std::vector<unsigned long>;
using Classification = Mixed::Classes::Helix::Classification;

namespace {

// Gives the helix its own classification 0 and adds the listed codes in input order, so any
// ordering seen later comes from the helix itself.
Mixed::Classes::Helix helixWith(unsigned long first, unsigned long last, std::vector<Classification> const& list) {
    Mixed::Classes::Helix helix(first, last, 0);
    for (auto const& entry : list) helix.addClassification(entry.code, entry.purity);
    return helix;
}

// Flattens the classifications in the order getClassifications returns them, so a whole list
// compares with one EXPECT_EQ.
std::vector<std::pair<unsigned long, double>> entries(Mixed::Classes::Helix const& helix) {
    std::vector<std::pair<unsigned long, double>> result;
    for (auto const& entry : helix.getClassifications()) result.emplace_back(entry.code, entry.purity);
    return result;
}

// Sets the hull and extension after construction; the merge tests use front and back to mark a
// core as blocked at that end.
Mixed::Classes::CoreHelix core(Range core, Range hull, Range extension, bool front, bool back,
                               unsigned long classification) {
    Mixed::Classes::CoreHelix c(core.first, core.second, front, back, classification, 0);
    c.setHull(hull.first, hull.second);
    c.setExtension(extension.first, extension.second);
    return c;
}

} // namespace

TEST(MixedHelix, ClassificationsByPurityThenCode) {
    auto const helix = helixWith(0, 5, {{5, 0.25}, {1, 0.5}, {3, 0.25}, {8, 0.5}, {0, 0.25}});
    EXPECT_EQ(entries(helix), (std::vector<std::pair<unsigned long, double>>{
                                  {1, 0.5}, {8, 0.5}, {0, 0.25}, {3, 0.25}, {5, 0.25}}));
    auto chain = compactChain(6);
    std::ostringstream text;
    // The index stands in parentheses and the residue number follows, here one higher.
    // Classification and purity print as 0 because only the list was filled.
    helixWith(1, 4, {{1, 0.75}, {3, 0.25}}).print(text, *chain);
    EXPECT_EQ(text.str(), "(1) ALA A    2  - (4) ALA A    5  classification: 0 purity: 0 kinks: classifications: "
                          "1: 0.75 3: 0.25");
}

// One row: which classifier to use, the list fed in, and the class that must be chosen, or nullopt
// when none may be.
struct DecisionCase {
    bool para;
    std::vector<Classification> list;
    std::optional<unsigned long> expected;
};

class Decision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, LeadingCoreClassOrMixed) {
    auto const& c = GetParam();
    Mixed::Classes::RightHanded::Classifier const rightHanded(false);
    Mixed::Classes::Para::Classifier const para(false);
    // The cast gives both branches of the conditional the common base reference type, so the one
    // call below serves either classifier.
    Mixed::Classes::Classifier const& classifier =
        c.para ? static_cast<Mixed::Classes::Classifier const&>(para) : rightHanded;
    // The list goes through helixWith, so it arrives sorted as in the first test.
    EXPECT_EQ(classifier.determineHelixClassification(helixWith(0, 5, c.list).getClassifications()), c.expected);
}

// For the right-handed classifier, code 3 never decides alone: at 0.6 beside 5 at 0.3 the answer
// is 5, and a list holding only 3, or nothing, gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Mixed, Decision,
    ::testing::Values(DecisionCase{false, {{1, 0.5}, {5, 0.5}}, 0},             // tie: mixed
                      DecisionCase{false, {{1, 0.6}, {5, 0.4}}, 1},
                      DecisionCase{false, {{3, 0.6}, {5, 0.3}, {1, 0.1}}, 5},   // pi is secondary
                      DecisionCase{false, {{3, 0.5}, {1, 0.25}, {5, 0.25}}, 0},
                      DecisionCase{false, {{5, 1.0}}, 5},
                      DecisionCase{true, {{1, 0.5}, {5, 0.3}, {3, 0.2}}, 3},    // para: pi whatever alpha says
                      DecisionCase{false, {{3, 1.0}}, std::nullopt},            // no core class at all
                      DecisionCase{false, {}, std::nullopt}));

// The unkinked helix [0,1] of class 5 stays as it is. The kink (6,7) ends one piece at 6 and
// starts the next at 7, while the one-residue kink (12,12) is left out, giving [7,11] and [13,20].
TEST(MixedClassifier, SplitAtKinks) {
    Mixed::Classes::RightHanded::Classifier const classifier(true);
    std::vector<Mixed::Classes::Helix> helices{Mixed::Classes::Helix(0, 1, 5), Mixed::Classes::Helix(2, 20, 0)};
    helices.back().addKink(6, 7, 11);
    helices.back().addKink(12, 12, 15);
    auto chain = compactChain(30);
    classifier.splitKinkedHelix(helices, *chain);
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{0, 1, 5}, {2, 6, 0}, {7, 11, 0}, {13, 20, 0}}));
    for (auto const& helix : helices) EXPECT_TRUE(helix.getKinks().empty());
}

class MixedMerge : public ::testing::Test {
protected:
    // Merges into a fresh vector with the fixture's turn map and 30-residue chain; split chooses
    // whether kinked results are cut apart.
    std::vector<Mixed::Classes::Helix> merge(std::vector<Mixed::Classes::CoreHelix> const& cores, bool split = false) {
        std::vector<Mixed::Classes::Helix> helices;
        Mixed::Classes::RightHanded::Classifier(split).mergeCoreHelices(helices, cores, map, *chain);
        return helices;
    }
    std::unique_ptr<Protein::Chain> chain = compactChain(30);
    // Turn counts per residue, keyed by class code: class 1 counts 3 on every residue, classes 5
    // and 3 none. Tests overwrite entries before merging.
    TurnOverlapMap map{{1, TurnOverlaps(30, 3)}, {5, TurnOverlaps(30, 0)}, {3, TurnOverlaps(30, 0)}};
};

TEST_F(MixedMerge, OverlappingHullsAlwaysMerge) {
    // Blocked at both ends and inside the extension: merged all the same, the helix keeps the longer extension.
    auto helices = merge({core({5, 10}, {4, 11}, {2, 20}, false, true, 1), core({9, 13}, {8, 14}, {8, 14}, true, true, 5)});
    // The second extension [8,14] lies within the first's [2,20], so the single class-1 helix
    // spans [2,20].
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 20, 1}}));
    // Hulls apart, extensions overlapping: the first helix ends at its hull or core, the next starts at its hull
    // or core, whichever lies further out.
    helices = merge({core({5, 10}, {4, 12}, {2, 20}, false, false, 1), core({14, 18}, {15, 19}, {13, 22}, false, false, 1),
                     core({24, 26}, {24, 26}, {23, 27}, false, false, 1)});
    // The first core ends at its hull end 12, beyond its core end 10. The second starts at its
    // core start 14, before hull start 15. Its extension [13,22] stops short of the third's
    // [23,27], so both keep their extension ends.
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 12, 1}, {14, 22, 1}, {23, 27, 1}}));
    // With counts only for class 1, the purity list holds class 1 alone at 1.0.
    EXPECT_EQ(entries(helices[0]), (std::vector<std::pair<unsigned long, double>>{{1, 1.0}}));
}

TEST_F(MixedMerge, PiecesWithoutCoreClassAreDropped) {
    // Alpha turns only over [2, 8], pi turns (secondary) over [9, 16]. Splitting at the kink between the cores
    // leaves a piece [9, 16] with no core class: it is no right-handed helix.
    map[1].assign(30, 0);
    // The iterator ranges are half-open: alpha counts cover residues 2 to 8, pi counts cover 9 to
    // 16.
    std::fill(map[1].begin() + 2, map[1].begin() + 9, 4);
    std::fill(map[3].begin() + 9, map[3].begin() + 17, 4);
    std::vector<Mixed::Classes::CoreHelix> const cores{core({2, 8}, {2, 9}, {2, 16}, false, false, 1),
                                                       core({9, 11}, {9, 11}, {9, 16}, false, false, 5)};
    auto helices = merge(cores);
    // Without splitting, both cores become one class-1 helix with a kink between the two cores.
    ASSERT_EQ(tuples(helices), (std::vector<HelixTuple>{{2, 16, 1}}));
    EXPECT_EQ(kinks(helices[0]), (std::vector<Range>{{8, 9}}));
    // Split at that kink, the piece [9,16] has only class-3 counts, which yield no class, so only
    // [2,8] remains.
    EXPECT_EQ(tuples(merge(cores, true)), (std::vector<HelixTuple>{{2, 8, 1}}));
    // Nothing counted at all over the piece.
    map[3].assign(30, 0);
    EXPECT_EQ(tuples(merge(cores, true)), (std::vector<HelixTuple>{{2, 8, 1}}));
}

TEST(MixedStage, KinksFarEnoughInsideTheHelixAreAdded) {
    auto chain = compactChain(20);
    Mixed::Classifier const stage(false, 3, 3);
    std::vector<Mixed::Classes::Helix> helices{helixWith(0, 2, {{1, 1.0}}), helixWith(2, 12, {{5, 0.6}, {1, 0.4}})};
    helices[0].addKink(1, 1, 11);
    // Kinks starting one residue after the helix's first residue or ending one before its last are
    // not added. This drops (3,4) and (10,11) here, and (1,1) on the short first helix.
    for (Range kink : std::vector<Range>{{3, 4}, {5, 5}, {9, 10}, {10, 11}}) helices[1].addKink(kink.first, kink.second, 55);
    helices[1].setClassification(5);
    stage.addHelicesToChain(*chain, helices);
    auto const& added = chain->getHelices();
    ASSERT_EQ(added.size(), 2u);
    EXPECT_TRUE(added[0]->getKinks().empty());
    EXPECT_EQ(added[1]->getClassification(), 5u);
    // The chain helix takes the top list entry's purity, 0.6 for class 5.
    EXPECT_DOUBLE_EQ(added[1]->getPurity(), 0.6);
    std::vector<Range> found;
    for (auto const& kink : added[1]->getKinks())
        found.emplace_back(kink.getFrontResidue().getResidueId(), kink.getBackResidue().getResidueId());
    EXPECT_EQ(found, (std::vector<Range>{{5, 5}, {9, 10}}));
}

namespace {

// Written between the kink lines and the per-helix, per-class purity lines.
std::vector<std::string> const purityHeader{"", "HELIX CLASS PURITY", "HELX HELX C CLS PURITY"};

} // namespace

TEST(MixedStage, HelicesKinksPuritiesAndRemark) {
    auto protein = twoChains();
    Mixed::Classifier(false, 3, 3).classify(*protein);

    auto const& a = protein->getChain('A').getHelices();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->getFrontResidue().getResidueId(), 3u);
    EXPECT_EQ(a[0]->getBackResidue().getResidueId(), 18u);
    EXPECT_EQ(a[0]->getClassification(), 1u);
    // 58/70 ≈ 0.8286 prints as 0.829 for class 1. The remaining 12/70 ≈ 0.171 goes to class 3.
    EXPECT_DOUBLE_EQ(a[0]->getPurity(), 58.0 / 70.0);
    ASSERT_EQ(a[0]->getKinks().size(), 1u);
    EXPECT_EQ(a[0]->getKinks()[0].getFrontResidue().getResidueId(), 12u);
    EXPECT_EQ(a[0]->getKinks()[0].getClassification(), 11u);
    // The para helix is pi, written with the larger alpha purity.
    EXPECT_EQ(a[1]->getFrontResidue().getResidueId(), 5u);
    EXPECT_EQ(a[1]->getBackResidue().getResidueId(), 9u);
    EXPECT_EQ(a[1]->getClassification(), 3u);
    // 21/31 ≈ 0.677 for class 1 and 10/31 ≈ 0.323 for class 3 appear as the second helix's two
    // purity lines.
    EXPECT_DOUBLE_EQ(a[1]->getPurity(), 21.0 / 31.0);
    auto const& b = protein->getChain('B').getHelices();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->getClassification(), 6u);

    expectSameLines(protein->getRemarkLines(650),
                concatenated({remarkHeader,
                              {"   1    1 ALA A   13  ALA A   13  11"},
                              purityHeader,
                              {"   1    1 A   1 0.829", "   1    1 A   3 0.171", "   2    2 A   1 0.677",
                               "   2    2 A   3 0.323", "   1    1 B   6 1.000"}}));
}

TEST(MixedStage, SplittingKinkedHelicesLeavesNoKinks) {
    auto protein = twoChains();
    Mixed::Classifier(true, 3, 3).classify(*protein);
    for (auto const& helix : protein->getChain('A').getHelices()) EXPECT_TRUE(helix->getKinks().empty());
    // The kinked helix [3,18] is cut around kink residue 12 into [3,11] and [13,18], which drops
    // that residue. The para helix [5,9] is unchanged.
    EXPECT_EQ(elements(protein->getChain('A')), (std::vector<HelixTuple>{{3, 11, 1}, {5, 9, 3}, {13, 18, 1}}));
    auto const& lines = protein->getRemarkLines(650);
    // Only the two headers head the block: no kink line, as no kink remains.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), concatenated({remarkHeader, purityHeader}));
}

TEST(MixedStage, NoHelicesGiveTheHeaderOnly) {
    Protein::Protein protein("empty");
    addResidues(protein.addChain('A'), positionsForWindows(compactWindows(8)));
    protein.addChain('B');
    // The old line does not survive: classify rewrites the block even when neither chain yields a
    // helix.
    protein.addRemarkLine(650, "an old line");
    Mixed::Classifier(false, 3, 3).classify(protein);
    expectSameLines(protein.getRemarkLines(650), concatenated({remarkHeader, purityHeader}));
}
