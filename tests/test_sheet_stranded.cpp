// The Stranded sheet stage: sheets grown as trees of strands from seed bonds, merged across trees, trimmed, and
// written from roots with long enough children.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SheetGeometry.h"
#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/sheet/stranded/Classifier.h"

namespace {

using namespace Schemes::VARN::Classifier::Sheet::Stranded;
using Trees = Classifier::Trees;

Classifier makeClassifier(unsigned long minBonds = 2, unsigned long minStrandLength = 2) {
    return Classifier(std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0), minBonds,
                      minStrandLength);
}

// Three antiparallel strands 1-6, 9-14 and 17-22 after a lifted residue 0; with the normal turn over 0-7 no
// residue of the first strand may seed a tree, so the middle strand becomes the root.
SheetGeometry meander(bool firstStrandBarred) {
    SheetGeometry g;
    g.loop(1, 0, -SheetGeometry::rise, +1)
        .strand(0, 0.0, +1, 6, +1)
        .loop(2, 0, 6 * SheetGeometry::rise, +1)
        .strand(1, 5 * SheetGeometry::rise, -1, 6, +1)
        .loop(2, 1, -SheetGeometry::rise, -1)
        .strand(2, 0.0, +1, 6, +1);
    if (firstStrandBarred) g.getChain().addTurn(0, 7, 0, 0, -1.0, 1.0, "");
    return g;
}

struct StageCase {
    char const* name;
    std::function<SheetGeometry()> build;
    std::vector<std::string> sheets;
};

class StrandedStage : public testing::TestWithParam<StageCase> {};

TEST_P(StrandedStage, AssignsStrandsAndSheets) {
    SheetGeometry g = GetParam().build();
    g.getProtein().addRemarkLine(700, "kept");
    makeClassifier().classify(g.getProtein());
    EXPECT_EQ(describe(g.getChain()), GetParam().sheets);
    EXPECT_EQ(g.getProtein().getRemarkLines(700), std::vector<std::string>{"kept"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrandedStage,
    testing::Values(// Registrations name O on the child's residue and H on its parent's, at the seed bond.
                    StageCase{"Hairpin", hairpin, {"0-4 | 9-13 O13 H0 -1"}},
                    // The seed residue 10 is trimmed off the written strand and still registers it.
                    StageCase{"Parallel", parallelPair, {"0-5 | 11-16 O10 H0 1"}},
                    StageCase{"Gap", brokenHairpin, {"0-4 | 21-25 O25 H0 -1", "8-10 | 15-17 O17 H8 -1"}},
                    // From the first strand, the third is a grandchild and stays out of the sheet; from the middle strand
                    // both others are children.
                    StageCase{"MeanderFirstStrandRoot", [] { return meander(false); }, {"1-5 | 9-14 O14 H1 -1"}},
                    StageCase{"MeanderMiddleStrandRoot", [] { return meander(true); },
                              {"9-14 | 18-22 O22 H9 -1 | 1-5 O5 H10 -1"}},
                    StageCase{"LonePair", lonePair, {}}),
    [](testing::TestParamInfo<StageCase> const& info) { return std::string(info.param.name); });

// A lone bond makes a child of one bond, discarded; the bond stays recorded on the parent and out of the pool.
TEST(StrandedTrees, ChildrenWithTooFewBondsAreDiscarded) {
    SheetGeometry g = hairpin();
    Schemes::VARN::Classifier::Sheet::Queued::HydrogenContacts bonds;
    for (auto const& [d, a] : std::vector<std::pair<unsigned long, unsigned long>>{
             {0, 13}, {13, 0}, {2, 11}, {11, 2}, {1, 12}})
        bonds.addContact(d, a);
    Fingerprint::Fingerprint<bool> seeds(g.getChain().size());
    Trees trees;
    unsigned long serial = 0;
    makeClassifier().addSheets(trees, seeds, bonds, g.getChain(), serial);
    EXPECT_TRUE(bonds.isEmpty());
    ASSERT_EQ(trees.size(), 1u);
    Strand const& top = *trees.begin()->second;
    ASSERT_EQ(top.getChildren().size(), 1u);
    EXPECT_EQ(top.getChildren().begin()->second->countHydrogenBonds(), 4u);
    EXPECT_EQ(top.countHydrogenBonds(1), 1u);
    EXPECT_EQ(top.getBackResidueId(), 2u);

    // With nothing but the lone bond the root keeps no child and is not kept either.
    bonds.addContact(1, 12);
    Trees none;
    makeClassifier().addSheets(none, seeds, bonds, g.getChain(), serial);
    EXPECT_TRUE(none.empty());
}

using Range = std::pair<unsigned long, unsigned long>;

// A child of parent whose residues front and back bond to the parent's residues p and p + 2.
Strand* child(Strand& parent, unsigned long& serial, Range const& range, unsigned long p) {
    Strand* const made = parent.addChild(serial++, p, range.first, Strand::OXYGEN, false);
    made->addHydrogenContact(p + 2, range.second, Strand::HYDROGEN);
    return made;
}

Strand* root(Trees& trees, unsigned long& serial) {
    auto made = std::make_unique<Strand>(serial);
    return trees.emplace(serial++, std::move(made)).first->second.get();
}

// A straight chain of 80 residues with one-residue normal turns on the blocked residues.
SheetGeometry chainBlockedAt(std::vector<unsigned long> const& blocked) {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 80, +1);
    for (unsigned long r : blocked) g.getChain().addTurn(r, r, 0, 0, -1.0, 1.0, "");
    return g;
}

std::vector<Strand*> strandsOf(Trees const& trees) {
    std::vector<Strand*> strands;
    makeClassifier().getStrandVector(strands, trees);
    return strands;
}

struct MergeCase {
    char const* name;
    Range x, y;
    std::vector<unsigned long> blocked;
    bool merged;
};

class StrandedMerge : public testing::TestWithParam<MergeCase> {};

// x and y are children of two trees whose roots lie far away.
TEST_P(StrandedMerge, MergesNearStrandsOfDifferentTrees) {
    MergeCase const& c = GetParam();
    SheetGeometry g = chainBlockedAt(c.blocked);
    Trees trees;
    unsigned long serial = 0;
    Strand* const x = child(*root(trees, serial), serial, c.x, 40);
    Strand* const y = child(*root(trees, serial), serial, c.y, 60);
    makeClassifier().mergeStrands(trees, g.getChain());
    ASSERT_EQ(trees.size(), 2u);
    if (!c.merged) {
        EXPECT_EQ(strandsOf(trees).size(), 4u);
        return;
    }
    EXPECT_EQ(strandsOf(trees).size(), 3u);
    EXPECT_TRUE(trees.at(0)->getChildren().empty()); // x went to y
    ASSERT_EQ(trees.at(2)->getChildren().size(), 1u);
    EXPECT_EQ(trees.at(2)->getChildren().begin()->second.get(), y);
    EXPECT_EQ(y->getFrontResidueId(), std::min(c.x.first, c.y.first));
    EXPECT_EQ(y->getBackResidueId(), std::max(c.x.second, c.y.second));
    (void)x;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrandedMerge,
    testing::Values(MergeCase{"Overlap", {10, 14}, {12, 18}, {}, true},
                    // Adjacent strands merge whatever blocks their ends.
                    MergeCase{"AdjacentBlocked", {10, 14}, {15, 18}, {14, 15}, true},
                    MergeCase{"OneBetween", {10, 14}, {16, 18}, {}, true},
                    MergeCase{"OneBetweenBlockedBack", {10, 14}, {16, 18}, {14}, false},
                    MergeCase{"OneBetweenBlockedBetween", {10, 14}, {16, 18}, {15}, false},
                    MergeCase{"OneBetweenBlockedFront", {10, 14}, {16, 18}, {16}, false},
                    MergeCase{"OneBetweenBlockedElsewhere", {10, 14}, {16, 18}, {13, 17}, true},
                    MergeCase{"TwoBetween", {10, 14}, {17, 18}, {}, false}),
    [](testing::TestParamInfo<MergeCase> const& info) { return std::string(info.param.name); });

TEST(StrandedMergeSurvivor, RootsAndAncestorsNeverGiveWay) {
    SheetGeometry g = chainBlockedAt({});
    {
        // A root keeps its place and takes over the later strand of another tree.
        Trees trees;
        unsigned long serial = 0;
        Strand* const first = root(trees, serial);
        child(*first, serial, {40, 42}, 10);
        Strand* const second = root(trees, serial);
        child(*second, serial, {13, 18}, 60);
        makeClassifier().mergeStrands(trees, g.getChain());
        ASSERT_EQ(trees.size(), 2u);
        EXPECT_EQ(first->getBackResidueId(), 18u);
        EXPECT_EQ(first->getChildren().size(), 1u);
        EXPECT_TRUE(second->getChildren().empty());
    }
    {
        // A strand overlapping its own child: the parent takes the child over, so no strand is hung below itself
        // and nothing is lost.
        Trees trees;
        unsigned long serial = 0;
        Strand* const top = root(trees, serial);
        Strand* const parent = child(*top, serial, {10, 14}, 40);
        Strand* const own = child(*parent, serial, {13, 18}, 10);
        child(*own, serial, {30, 32}, 13);
        child(*root(trees, serial), serial, {70, 72}, 60);
        makeClassifier().mergeStrands(trees, g.getChain());
        std::vector<Strand*> const strands = strandsOf(trees);
        ASSERT_EQ(strands.size(), 5u);
        EXPECT_EQ(strands[1], parent);
        EXPECT_EQ(parent->getParent(), top);
        EXPECT_EQ(parent->getFrontResidueId(), 10u);
        EXPECT_EQ(parent->getBackResidueId(), 18u);
        EXPECT_EQ(strands[2]->getParent(), parent); // the grandchild moved up
    }
    {
        // A single tree is never merged.
        Trees trees;
        unsigned long serial = 0;
        Strand* const top = root(trees, serial);
        child(*top, serial, {10, 14}, 40);
        child(*top, serial, {12, 18}, 42);
        makeClassifier().mergeStrands(trees, g.getChain());
        EXPECT_EQ(strandsOf(trees).size(), 3u);
    }
}

TEST(StrandedTrim, SingleBondEndsLoseAResidue) {
    Trees trees;
    unsigned long serial = 0;
    Strand* const top = root(trees, serial);
    Strand* const trimmed = child(*top, serial, {20, 30}, 50);
    trimmed->addHydrogenContact(51, 25, Strand::OXYGEN);
    trimmed->addHydrogenContact(52, 25, Strand::OXYGEN);
    trimmed->addHydrogenContact(53, 30, Strand::OXYGEN); // two bonds at 30
    Strand* const single = top->addChild(serial++, 60, 5, Strand::OXYGEN, false);
    Strand* const atStart = top->addChild(serial++, 62, 0, Strand::OXYGEN, false);
    makeClassifier().shrinkStrands(trees);
    EXPECT_EQ(trimmed->getRange(), Strand::Range(21, 30));
    // One residue with one bond, also residue 0: ranges whose back lies before their front, never written.
    EXPECT_EQ(single->getRange(), Strand::Range(6, 4));
    EXPECT_EQ(atStart->getRange(), Strand::Range(1, -1));
    EXPECT_LT(atStart->getRangeLength(), 1);
}

TEST(StrandedSheets, RootsWithLongChildrenBecomeSheets) {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 100, +1);
    Protein::Chain& chain = g.getChain();
    Trees trees;
    unsigned long serial = 0;
    auto const set = [](Strand* s, long front, long back) {
        s->setRange({front, back});
        return s;
    };
    // A root with a long child (whose own child stays out) and a short child, whose long child starts a sheet
    // with its own long child.
    Strand* const r1 = set(root(trees, serial), 0, 5);
    Strand* const longChild = set(r1->addChild(serial++, 1, 11, Strand::OXYGEN, true), 10, 15);
    set(longChild->addChild(serial++, 12, 51, Strand::OXYGEN, false), 50, 55);
    Strand* const shortChild = set(r1->addChild(serial++, 3, 20, Strand::OXYGEN, false), 20, 20);
    Strand* const grandchild = set(shortChild->addChild(serial++, 20, 31, Strand::OXYGEN, false), 30, 35);
    set(grandchild->addChild(serial++, 32, 41, Strand::OXYGEN, false), 40, 45);
    // A root whose children are all short, and a short root with a long child: no sheets.
    Strand* const r2 = set(root(trees, serial), 60, 65);
    Strand* const shortOnly = set(r2->addChild(serial++, 61, 70, Strand::OXYGEN, false), 70, 70);
    set(shortOnly->addChild(serial++, 70, 75, Strand::OXYGEN, false), 75, 79);
    Strand* const shortRoot = set(root(trees, serial), 1, 0);
    set(shortRoot->addChild(serial++, 0, 85, Strand::OXYGEN, false), 85, 90);
    std::vector<Strand*> roots;
    for (auto const& tree : trees) roots.push_back(tree.second.get());
    makeClassifier().sheetsToChain(chain, roots);
    EXPECT_EQ(describe(chain), (std::vector<std::string>{"0-5 | 10-15 O11 H1 1", "30-35 | 40-45 O41 H32 -1"}));
    EXPECT_EQ(chain.getStrands().size(), 4u);
}

} // namespace
