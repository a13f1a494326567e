// The Linked sheet stage: ladders kept as residue ranges and one bond table, ranges merged and trimmed, strands
// linked by residue membership into sheets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SheetGeometry.h"
#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/sheet/linked/Classifier.h"

namespace {

using namespace Schemes::VARN::Classifier::Sheet::Linked;
using Ranges = Classifier::Ranges;
namespace Queued = Schemes::VARN::Classifier::Sheet::Queued;

Classifier makeClassifier(unsigned long minStrandLength = 2) {
    return Classifier(std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0), minStrandLength,
                      90.0);
}

struct StageCase {
    char const* name;
    std::function<SheetGeometry()> build;
    std::vector<std::string> sheets;
};

class LinkedStage : public testing::TestWithParam<StageCase> {};

TEST_P(LinkedStage, AssignsStrandsAndSheets) {
    SheetGeometry g = GetParam().build();
    g.getProtein().addRemarkLine(700, "kept");
    makeClassifier().classify(g.getProtein());
    EXPECT_EQ(describe(g.getChain()), GetParam().sheets);
    EXPECT_TRUE(g.getChain().getStrands().size() >= 2 * g.getChain().getSheets().size());
    EXPECT_EQ(g.getProtein().getRemarkLines(700), std::vector<std::string>{"kept"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedStage,
    testing::Values(StageCase{"Hairpin", hairpin, {"0-4 | 9-13 O13 N0 -1"}},
                    // Residue 10 loses its one contact to the trim, so the first contact of the ladder in
                    // reach registers the strand.
                    StageCase{"Parallel", parallelPair, {"0-5 | 11-16 N12 O0 1"}},
                    StageCase{"ThreeStrands", threeStrands, {"0-4 | 8-13 O13 N0 -1 | 17-21 O21 N8 -1"}},
                    StageCase{"Gap", brokenHairpin, {"0-4 | 21-25 O25 N0 -1", "8-10 | 15-17 O17 N8 -1"}},
                    // One pair of bonds makes strands of one residue, too short to keep.
                    StageCase{"LonePair", lonePair, {}},
                    StageCase{"NoHydrogens",
                              [] {
                                  SheetGeometry g;
                                  g.strand(0, 0.0, +1, 6, +1, false).strand(1, 5 * SheetGeometry::rise, -1, 6, +1,
                                                                            false);
                                  return g;
                              },
                              {}}),
    [](testing::TestParamInfo<StageCase> const& info) { return std::string(info.param.name); });

// A donor inside a normal turn seeds no ladder, but its bonds still join a ladder seeded elsewhere.
TEST(LinkedLadders, TurnInteriorsSeedNothingButJoinLadders) {
    SheetGeometry g = hairpin();
    Protein::Chain& chain = g.getChain();
    chain.addTurn(1, 4, 0, 0, -1.0, 1.0, ""); // interior 2 and 3
    chain.addTurn(9, 13, 2, 0, 6.0, 1.0, ""); // open: no effect
    auto const classifier = makeClassifier();
    Fingerprint::Fingerprint<bool> seeds(chain.size());
    classifier.createSeedFingerprint(seeds, chain);
    for (unsigned long r : {2ul, 3ul}) EXPECT_TRUE(seeds.get(r));
    for (unsigned long r : {0ul, 1ul, 4ul, 9ul, 12ul}) EXPECT_FALSE(seeds.get(r));

    Queued::HydrogenContacts bonds;
    classifier.determineHydrogenContacts(bonds, chain, 4.0);
    Contacts contacts;
    Ranges ranges;
    classifier.determineStrandHydrogenAtomContacts(contacts, ranges, seeds, bonds, chain);
    EXPECT_EQ(ranges, (Ranges{{0, 4}, {9, 13}})); // seeded at 0; the walk took 2's bonds along
    EXPECT_EQ(contacts.countContacts(2), 2u);
    EXPECT_TRUE(bonds.isEmpty());

    // With every donor of the first strand barred, the second strand seeds the ladder itself.
    for (unsigned long r = 0; r < 6; ++r) seeds.set(r);
    Queued::HydrogenContacts again;
    classifier.determineHydrogenContacts(again, chain, 4.0);
    Contacts fromBehind;
    Ranges reversed;
    classifier.determineStrandHydrogenAtomContacts(fromBehind, reversed, seeds, again, chain);
    EXPECT_EQ(reversed, (Ranges{{9, 13}, {0, 4}}));
}

struct MergeCase {
    char const* name;
    Ranges ranges;
    std::vector<unsigned long> blocked;
    Ranges merged;
};

class LinkedMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(LinkedMerge, JoinsNearRangesAndDropsBlockedOnes) {
    Fingerprint::Fingerprint<bool> blocked(40);
    for (unsigned long r : GetParam().blocked) blocked.set(r);
    Ranges ranges = GetParam().ranges;
    makeClassifier().mergeStrandRanges(ranges, blocked);
    EXPECT_EQ(ranges, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedMerge,
    testing::Values(MergeCase{"Sorted", {{20, 25}, {10, 16}}, {}, {{10, 16}, {20, 25}}},
                    MergeCase{"Identical", {{10, 16}, {10, 16}}, {}, {{10, 16}}},
                    MergeCase{"SharedResidueBlocked", {{10, 16}, {16, 22}}, {16}, {{10, 22}}},
                    MergeCase{"Contained", {{5, 20}, {8, 12}}, {}, {{5, 20}}},
                    MergeCase{"GapOne", {{10, 16}, {17, 22}}, {}, {{10, 22}}},
                    MergeCase{"GapOneBlocked", {{10, 16}, {17, 22}}, {17}, {{10, 16}, {17, 22}}},
                    MergeCase{"GapTwo", {{10, 16}, {18, 22}}, {}, {{10, 22}}},
                    MergeCase{"GapTwoBlocked", {{10, 16}, {18, 22}}, {17}, {{10, 16}, {18, 22}}},
                    MergeCase{"GapFour", {{10, 16}, {20, 25}}, {}, {{10, 16}, {20, 25}}},
                    // Entirely blocked ranges go before they can join; one that only touches a turn stays.
                    MergeCase{"EntirelyBlocked", {{2, 5}, {6, 9}}, {2, 3, 4, 5}, {{6, 9}}},
                    MergeCase{"TouchesTurn", {{4, 8}}, {2, 3, 4, 5}, {{4, 8}}},
                    // A range absorbed into another is not tested for blocking itself.
                    MergeCase{"AbsorbedBlocked", {{10, 14}, {15, 16}}, {16}, {{10, 16}}},
                    // The merged range goes on joining the ranges after it.
                    MergeCase{"Chain", {{1, 4}, {5, 8}, {10, 12}}, {}, {{1, 12}}}),
    [](testing::TestParamInfo<MergeCase> const& info) { return std::string(info.param.name); });

TEST(LinkedTrim, EndsWithOneContactLoseAResidue) {
    Contacts contacts;
    contacts.add(20, 35, false); // 20 and 35 one entry each
    contacts.add(30, 36, false);
    contacts.add(36, 30, false); // 30 two entries
    contacts.add(0, 38, false);  // residue 0 one entry
    contacts.add(7, 39, true);
    contacts.add(7, 39, false);  // an entry already present stays as it is
    EXPECT_EQ(contacts.countContacts(7), 1u);
    EXPECT_TRUE(contacts.getContacts().at(7).at(39).at(Protein::Atom::O));
    Ranges ranges{{20, 30}, {30, 36}, {0, 0}, {0, 3}, {7, 7}, {20, 21}};
    makeClassifier().shrinkStrandRanges(ranges, contacts);
    // (0, 0) with its one contact would end at residue -1: it goes, as do (7, 7) and (20, 21), trimmed to 21-21.
    EXPECT_EQ(ranges, (Ranges{{21, 30}, {30, 36}, {1, 3}}));
    Ranges longer{{20, 30}, {1, 3}};
    makeClassifier(4).shrinkStrandRanges(longer, contacts);
    EXPECT_EQ(longer, (Ranges{{21, 30}}));
}

TEST(LinkedSheets, StrandsLinkedByTheirResiduesFormSheetsDepthFirst) {
    SheetGeometry g;
    g.strand(0, 0.0, +1, 60, +1);
    Protein::Chain& chain = g.getChain();
    auto const classifier = makeClassifier();
    Contacts contacts;
    contacts.add(2, 22, false); // X 0-5 with Y 20-25
    contacts.add(24, 42, true); // Y with Z 40-45
    contacts.add(12, 14, false); // inside W 10-15: W linked to itself
    contacts.add(50, 30, false); // 30 lies outside every strand: no link
    Graph graph;
    classifier.createGraph(graph, {{0, 5}, {10, 15}, {20, 25}, {40, 45}, {50, 55}}, contacts);
    classifier.graphToChain(chain, graph);
    EXPECT_EQ(graph.size(), 0u);
    EXPECT_EQ(describe(chain), (std::vector<std::string>{"0-5 | 20-25 O22 N2 -1 | 40-45 O42 N24 1", "10-15"}));
    EXPECT_EQ(chain.getStrands().size(), 4u); // 50-55 has no partner
}

} // namespace
