/*
 * Checks how the two turn-category schemes, Main and the second one built as Base with extra
 * settings, turn contact tables into turn records. Each test fills TableCriterion tables for
 * normal, reverse and open contacts. It then builds a chain from fixture residues, missing
 * residues and broken backbones, and compares the records as "category:front-back" strings.
 * Finders are rebuilt for each call from a Criteria. Lower-level members are also called directly:
 * region splitting, the per-front offset limits and the three contact-removal rules. This pins
 * down the rules that full classification relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TurnFixtures.h"
#include "schemes/travo/classifier/turn/Categories.h"
#include "schemes/varn/classifier/turn/Categories.h"

using Protein::Atom;
using TurnFixtures::TableCriterion;
using Base = Schemes::TRAVO::Classifier::Turn::Categories;
using Main = Schemes::VARN::Classifier::Turn::Categories;
using Record = Base::Turn;

namespace {

// The tables a finder is built from. Normal contacts run from a front O to a back H. Reverse
// contacts run from a back O to a front H. Open contacts join two CA atoms.
struct Criteria {
    TableCriterion normal;
    TableCriterion reverse;
    TableCriterion open;
};

// Builds the main scheme's finder; it takes only the three tables.
std::unique_ptr<Base> mainFinder(Criteria const& c) {
    return std::make_unique<Main>(std::make_unique<TableCriterion>(c.normal), std::make_unique<TableCriterion>(c.reverse),
                                  std::make_unique<TableCriterion>(c.open));
}

// Builds the second scheme's finder. keepWeak and the ignored residue names are the settings the
// tests vary; -2.0 and 0.3 are passed unchanged to every instance.
std::unique_ptr<Base> secondFinder(Criteria const& c, bool keepWeak = false,
                                   std::unordered_set<std::string> const& ignored = Base::ignoredResidueNamesDefault) {
    return std::make_unique<Base>(keepWeak, -2.0, 0.3, std::make_unique<TableCriterion>(c.normal),
                                  std::make_unique<TableCriterion>(c.reverse), std::make_unique<TableCriterion>(c.open),
                                  ignored);
}

// "category:front-back" for every record, in order.
std::vector<std::string> spans(std::vector<Record> const& records) {
    std::vector<std::string> out;
    for (Record const& r : records)
        out.push_back(std::to_string(r.category) + ":" + std::to_string(r.frontResidueId) + "-" +
                      std::to_string(r.backResidueId));
    return out;
}

// Runs a finder over the whole chain and returns what it appends to an empty vector.
std::vector<Record> classify(Base const& finder, Protein::Chain const& chain) {
    std::vector<Record> records;
    finder.classify(records, chain);
    return records;
}

// Appends a GLY with no atoms, numbered one past the current size, so residue numbers stay
// consecutive; the region test shows such a residue splits regions.
void addMissing(Protein::Chain& chain) { chain.addResidue("GLY", static_cast<int>(chain.size()) + 1, ' '); }

// Present, but its third atom is not C: its backbone is not valid.
void addBrokenBackbone(Protein::Chain& chain) {
    // Only N, CA and O are added, in that order. With no C in third place, the region test shows
    // this residue cut out of every region.
    Protein::Residue& r = chain.addResidue("SER", static_cast<int>(chain.size()) + 1, ' ');
    double const x = 3.8 * static_cast<double>(r.getResidueId());
    r.addAtom(x, 0, 0, "N", 1.0);
    r.addAtom(x + 1, 0.5, 0, "CA", 1.0);
    r.addAtom(x + 2, -1.2, 0, "O", 1.0);
}

} // namespace

// Residues by index: 0-1 valid, 2 missing, 3 valid, 4 broken, 5-6 valid, 7 HOH, 8-9 valid. Regions
// are inclusive index pairs. With the default ignored names HOH stays inside 5-9; listing HOH
// splits that run into 5-6 and 8-9.
TEST(TurnCategories, RegionsAreRunsOfUsableResidues) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 2);
    addMissing(chain);
    TurnFixtures::addResidues(chain, 1);
    addBrokenBackbone(chain);
    TurnFixtures::addResidues(chain, 2);
    TurnFixtures::addResidues(chain, 1, "HOH");
    TurnFixtures::addResidues(chain, 2);
    using Regions = std::vector<Base::Region>;
    Regions regions;
    secondFinder({})->determineClassificationRegions(regions, chain);
    EXPECT_EQ(regions, (Regions{{0, 1}, {3, 3}, {5, 9}}));
    regions.clear();
    secondFinder({}, false, {"HOH"})->determineClassificationRegions(regions, chain);
    EXPECT_EQ(regions, (Regions{{0, 1}, {3, 3}, {5, 6}, {8, 9}}));

    // A chain with no usable residue yields no records, not an error.
    Protein::Chain empty('B', "test");
    addMissing(empty);
    addBrokenBackbone(empty);
    EXPECT_TRUE(classify(*mainFinder({}), empty).empty());
}

// One createAdds case: the scheme, the front index, and the pairs expected for a region from 4 to
// 14.
struct AddsCase {
    bool mainScheme;
    unsigned long front;
    std::vector<Base::OffsetRange> expected;
};

class TurnOffsets : public testing::TestWithParam<AddsCase> {};

// The result replaces the seeded {9, 9}. Each second value is min(5, 14 − front): front 4 gives 5,
// front 11 gives 3, and front 14 gives 0 everywhere. In the second scheme the pair starting with 1
// is one lower: 2 at front 11 and 0 at front 13.
TEST_P(TurnOffsets, CappedAtTheRegionEnd) {
    AddsCase const& c = GetParam();
    auto const finder = c.mainScheme ? mainFinder({}) : secondFinder({});
    std::vector<Base::OffsetRange> ranges{{9, 9}};
    finder->createAdds(ranges, {4, 14}, c.front);
    EXPECT_EQ(ranges, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TurnCategories, TurnOffsets,
    testing::Values(AddsCase{true, 4, {{2, 5}, {1, 5}, {3, 5}}}, AddsCase{true, 11, {{2, 3}, {1, 3}, {3, 3}}},
                    AddsCase{true, 14, {{2, 0}, {1, 0}, {3, 0}}}, AddsCase{false, 4, {{2, 5}, {1, 5}, {3, 5}}},
                    AddsCase{false, 11, {{2, 3}, {1, 2}, {3, 3}}}, AddsCase{false, 13, {{2, 1}, {1, 0}, {3, 1}}},
                    AddsCase{false, 14, {{2, 0}, {1, 0}, {3, 0}}}));

// Normal records come out sorted by front, then back (1-4, 1-5, 2-6), followed by all reverse and
// then all open records. Reverse records start at the H residue, so bond(5, O, 2, H) becomes 2-5
// with front atom H.
TEST(TurnCategories, MainSchemeKeepsEveryContactInCategoryOrder) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 10);
    Criteria c;
    c.normal.bond(2, Atom::O, 6, Atom::H, -1.5).bond(1, Atom::O, 5, Atom::H, -2.0).bond(1, Atom::O, 4, Atom::H, -1.0);
    c.reverse.bond(5, Atom::O, 2, Atom::H, -0.9).bond(4, Atom::O, 2, Atom::H, -0.8);
    // Open contacts identical in span to normal ones stay; offset 6 is never asked for.
    c.open.bond(1, Atom::CA, 5, Atom::CA, 5.5).bond(1, Atom::CA, 4, Atom::CA, 5.0).bond(3, Atom::CA, 8, Atom::CA, 6.0);
    c.open.bond(3, Atom::CA, 9, Atom::CA, 6.5);
    std::vector<Record> const records = classify(*mainFinder(c), chain);
    EXPECT_EQ(spans(records), (std::vector<std::string>{"0:1-4", "0:1-5", "0:2-6", "1:2-4", "1:2-5", "2:1-4", "2:1-5",
                                                         "2:3-8"}));
    // records[1] is 0:1-5. The category stage leaves classification at 0 and the comment empty.
    Record const& normal = records[1];
    EXPECT_EQ(normal.frontAtomType, Atom::O);
    EXPECT_EQ(normal.backAtomType, Atom::H);
    EXPECT_EQ(normal.energy, -2.0);
    EXPECT_EQ(normal.classification, 0u);
    EXPECT_EQ(normal.comment, "");
    Record const& reverse = records[3];
    EXPECT_EQ(reverse.frontAtomType, Atom::H);
    EXPECT_EQ(reverse.backAtomType, Atom::O);
    EXPECT_EQ(reverse.energy, -0.8);
    Record const& open = records[7];
    EXPECT_EQ(open.frontAtomType, Atom::CA);
    EXPECT_EQ(open.backAtomType, Atom::CA);
    EXPECT_EQ(open.energy, 6.0);
}

TEST(TurnCategories, ReverseFrontNeedsAUsablePredecessor) {
    // 0-2 valid, 3 broken, 4-8 valid, 9 missing, 10-13 valid.
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 3);
    addBrokenBackbone(chain);
    TurnFixtures::addResidues(chain, 5);
    addMissing(chain);
    TurnFixtures::addResidues(chain, 4);
    Criteria c;
    // Each i gives normal i→i+2, reverse i→i+1 and open i→i+3. Reverse 0-1, 4-5 and 10-11 are
    // absent because 0, 4 and 10 start their regions. Open 0-3 reaches the broken residue and
    // 11-14 runs past the chain's end, so both are dropped, while every normal contact stays.
    for (unsigned long i : {0ul, 4ul, 5ul, 10ul, 11ul}) {
        c.normal.bond(i, Atom::O, i + 2, Atom::H, -1.0);
        c.reverse.bond(i + 1, Atom::O, i, Atom::H, -1.0);
        c.open.bond(i, Atom::CA, i + 3, Atom::CA, 5.0);
    }
    // Both schemes must give the same list here.
    for (auto const& finder : {mainFinder(c), secondFinder(c)})
        EXPECT_EQ(spans(classify(*finder, chain)),
                  (std::vector<std::string>{"0:0-2", "0:4-6", "0:5-7", "0:10-12", "0:11-13", "1:5-6", "1:11-12",
                                            "2:4-7", "2:5-8", "2:10-13"}));
}

// One chain-end case: the energies of bonds from residue 5's O and OXT to residue 3's H (no bond
// when unset), whether OXT and a trailing missing residue are added, and the expected back atom
// and energy. No atom means no record is expected.
struct ChainEndCase {
    char const* name;
    std::optional<double> energyO;
    std::optional<double> energyOxt;
    bool oxt;
    bool trailingMissing;
    std::optional<Atom::backboneAtomTypes_enum> atom;
    double energy;
};

class ReverseChainEnd : public testing::TestWithParam<ChainEndCase> {};

TEST_P(ReverseChainEnd, OnlyTheLastResidueThroughItsTerminalOxygens) {
    ChainEndCase const& c = GetParam();
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 6);
    // OXT goes on residue 5, the last residue with atoms. The missing residue is appended after
    // it, so residue 5 then no longer ends the chain.
    if (c.oxt) chain.getResidues().back()->addAtom(20.0, -1.0, 0.0, "OXT", 1.0);
    if (c.trailingMissing) addMissing(chain);
    Criteria criteria;
    if (c.energyO) criteria.reverse.bond(5, Atom::O, 3, Atom::H, *c.energyO);
    if (c.energyOxt) criteria.reverse.bond(5, Atom::OXT, 3, Atom::H, *c.energyOxt);
    // The main scheme keeps the bond with the lower energy for both back atom and energy, so -1.0
    // against -1.5 gives OXT at -1.5; on a tie, O is kept.
    std::vector<Record> const records = classify(*mainFinder(criteria), chain);
    if (!c.atom) {
        EXPECT_TRUE(records.empty());
        return;
    }
    ASSERT_EQ(spans(records), std::vector<std::string>{"1:3-5"});
    EXPECT_EQ(records[0].backAtomType, *c.atom);
    EXPECT_EQ(records[0].energy, c.energy);
    // The second scheme's reverse turns end before the region's last residue.
    EXPECT_TRUE(classify(*secondFinder(criteria), chain).empty());
}

// NoOxtAtom shows that even an O bond gives nothing at the chain's end when the residue has no
// OXT. NotTheChainEnd shows that a missing residue after it also removes the record.
INSTANTIATE_TEST_SUITE_P(
    TurnCategories, ReverseChainEnd,
    testing::Values(ChainEndCase{"TieGoesToO", -1.0, -1.0, true, false, Atom::O, -1.0},
                    ChainEndCase{"StrongerOxt", -1.0, -1.5, true, false, Atom::OXT, -1.5},
                    ChainEndCase{"StrongerO", -1.5, -1.0, true, false, Atom::O, -1.5},
                    ChainEndCase{"OnlyOxt", std::nullopt, -1.2, true, false, Atom::OXT, -1.2},
                    ChainEndCase{"OnlyO", -1.2, std::nullopt, true, false, Atom::O, -1.2},
                    ChainEndCase{"NoOxtAtom", -1.2, std::nullopt, false, false, std::nullopt, 0.0},
                    ChainEndCase{"NotTheChainEnd", -1.2, -1.2, true, true, std::nullopt, 0.0}),
    [](testing::TestParamInfo<ChainEndCase> const& info) { return info.param.name; });

// With keepWeak false, three contacts go: normal 0-4 (-2.6), normal 1-3 (-1.8) and reverse 1-4
// (-2.1). With keepWeak true all seven stay, in category and then front-back order.
TEST(TurnCategories, SecondSchemeDropsWeakDoubleBonds) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 8);
    Criteria c;
    c.normal.bond(0, Atom::O, 2, Atom::H, -2.8).bond(0, Atom::O, 3, Atom::H, -3.0).bond(0, Atom::O, 4, Atom::H, -2.6);
    c.normal.bond(1, Atom::O, 3, Atom::H, -1.8).bond(1, Atom::O, 4, Atom::H, -1.9);
    c.reverse.bond(3, Atom::O, 1, Atom::H, -2.5).bond(4, Atom::O, 1, Atom::H, -2.1);
    EXPECT_EQ(spans(classify(*secondFinder(c), chain)), (std::vector<std::string>{"0:0-2", "0:0-3", "0:1-4", "1:1-3"}));
    EXPECT_EQ(spans(classify(*secondFinder(c, true), chain)),
              (std::vector<std::string>{"0:0-2", "0:0-3", "0:0-4", "0:1-3", "0:1-4", "1:1-3", "1:1-4"}));
}

// Front 0 has 0-3 and 0-5 tied at 6.0 plus 0-4 at 7.0; the tie goes to 0-3, the earlier back.
// Front 1 keeps 1-6 at 5.0 over 1-4 at 6.0, even though 1-6 spans further.
TEST(TurnCategories, SecondSchemeKeepsTheShortestOpenContactPerFront) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 10);
    Criteria c;
    c.open.bond(0, Atom::CA, 3, Atom::CA, 6.0).bond(0, Atom::CA, 4, Atom::CA, 7.0).bond(0, Atom::CA, 5, Atom::CA, 6.0);
    c.open.bond(1, Atom::CA, 4, Atom::CA, 6.0).bond(1, Atom::CA, 6, Atom::CA, 5.0);
    EXPECT_EQ(spans(classify(*secondFinder(c), chain)), (std::vector<std::string>{"2:0-3", "2:1-6"}));
}

// One normal contact tested against the fixed open contact 5-9, and whether the second scheme
// should drop that open contact.
struct CoverCase {
    unsigned long front;
    unsigned long back;
    bool removed;
};

class OpenCoveredByNormal : public testing::TestWithParam<CoverCase> {};

TEST_P(OpenCoveredByNormal, WhenInsideAndSharingAnEnd) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 14);
    Criteria c;
    // A normal span removes 5-9 when it contains it and shares at least one end: 5-10, 4-9 and 5-9
    // do. 4-10 shares no end, and 6-9 lies inside 5-9 rather than around it.
    c.normal.bond(GetParam().front, Atom::O, GetParam().back, Atom::H, -1.0);
    c.open.bond(5, Atom::CA, 9, Atom::CA, 6.0);
    std::vector<std::string> const found = spans(classify(*secondFinder(c), chain));
    // Open records come last, so the final record is 5-9 exactly when it survived.
    EXPECT_EQ(found.back() == "2:5-9", !GetParam().removed);
    // The main scheme keeps it.
    EXPECT_EQ(spans(classify(*mainFinder(c), chain)).back(), "2:5-9");
}

INSTANTIATE_TEST_SUITE_P(TurnCategories, OpenCoveredByNormal,
                         testing::Values(CoverCase{5, 10, true}, CoverCase{4, 9, true}, CoverCase{5, 9, true},
                                         CoverCase{4, 10, false}, CoverCase{6, 9, false}));

TEST(TurnCategories, RemovalOperations) {
    using Contacts = Base::Contacts;
    auto const contact = [](unsigned long front, unsigned long back) {
        return Base::Contact{front, Atom::O, back, Atom::H, -1.0};
    };
    auto const ends = [](Contacts const& contacts) {
        std::vector<std::pair<unsigned long, unsigned long>> out;
        for (auto const& c : contacts) out.emplace_back(c.frontResidueId, c.backResidueId);
        return out;
    };
    using Ends = std::vector<std::pair<unsigned long, unsigned long>>;
    // Reference spans 2-6 and 4-7, against eight targets that include 4-7 twice.
    Contacts const reference{contact(2, 6), contact(4, 7)};
    Contacts const target{contact(1, 5), contact(2, 5), contact(2, 6), contact(3, 5),
                          contact(3, 6), contact(4, 7), contact(4, 7), contact(5, 7)};
    auto const base = secondFinder({});
    auto const main = mainFinder({});

    Contacts identical = target;
    // Identical removal drops every target with a reference's exact span, including both copies of
    // 4-7.
    base->removeIdenticalContacts(reference, identical);
    EXPECT_EQ(ends(identical), (Ends{{1, 5}, {2, 5}, {3, 5}, {3, 6}, {5, 7}}));
    Contacts sameSpan = target;
    // The main scheme's covered removal matches identical removal.
    main->removeCoveredContacts(reference, sameSpan);
    EXPECT_EQ(ends(sameSpan), ends(identical));
    Contacts covered = target;
    // The second scheme also drops targets inside a reference that share one of its ends: 2-5 and
    // 3-6 inside 2-6, and 5-7 inside 4-7. 3-5 stays because it shares neither end of 2-6.
    base->removeCoveredContacts(reference, covered);
    EXPECT_EQ(ends(covered), (Ends{{1, 5}, {3, 5}}));
    Contacts included = target;
    // Included removal drops any target within a reference span, so 3-5 goes too. Only 1-5, which
    // starts before 2, is left.
    base->removeIncludedContacts(reference, included);
    EXPECT_EQ(ends(included), (Ends{{1, 5}}));
}
