/*
 * Tests the two turn classifiers against map files that each test writes into its own TempDir
 * before building a classifier, since construction reads them. The main classifier is run through
 * classify on built backbones, where it must find, classify and add turns and replace remark 750.
 * Both classifiers are also run through addTurnsToChain on hand-made records, where the base
 * classifier may drop records by class. The main classifier appends runs of alternating open turns
 * to a report file in its output directory. The records helper and the Listed values give exact
 * control over turn positions, classes and energies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ios>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MapFixtures.h"
#include "TestSupport.h"
#include "TurnFixtures.h"
#include "protein/Protein.h"
#include "schemes/travo/classifier/turn/Classifier.h"
#include "schemes/varn/classifier/turn/Classes.h"
#include "schemes/varn/classifier/turn/Classifier.h"

using MainClassifier = Schemes::VARN::Classifier::Turn::Classifier;
using BaseClassifier = Schemes::TRAVO::Classifier::Turn::Classifier;
using Categories = Schemes::TRAVO::Classifier::Turn::Categories;
using Record = Categories::Turn;
using Protein::Atom;

namespace {

// Remark 750 as the main classifier leaves it: it replaces whatever lines the protein held there
// before, and a protein without chains gets it too.
std::vector<std::string> const mainRemark{"",
                                          "TURN",
                                          "DETERMINATION METHOD: VARN",
                                          "COLUMN  68:    CATEGORY (0 NORMAL, 1 REVERSE, 2 OPEN)",
                                          "COLUMN  70:    LENGTH",
                                          "COLUMNS 72-73: CLASS",
                                          "COLUMNS 75-80: H-BOND ENERGY (NORMAL, REVERSE), CA-DISTANCE (OPEN)"};

// Prints each turn of the chain through its stream operator, one per line, so that two
// classifications can be compared as whole text.
std::string turnLines(Protein::Chain const& chain) {
    std::ostringstream out;
    for (auto const& turn : chain.getTurns()) out << *turn << '\n';
    return out.str();
}

// The jigsaw features of a normal turn of length 5 whose residues all have these torsions.
std::vector<double> normal5Features(std::string const& mapDir, TurnFixtures::Torsions const& t) {
    // One omega, then three phi, psi, omega triples: ten values in all. They pass through the same
    // jigsaw transform the classifier applies, so map points sit in its feature space. Classes
    // reads its maps from mapDir, so the map set must be written there first.
    std::vector<double> features{t.omega};
    for (int i = 0; i < 3; ++i) features.insert(features.end(), {t.phi, t.psi, t.omega});
    Schemes::VARN::Classifier::Turn::Classes(mapDir).jigsawTransformTorsionAngles(features);
    return features;
}

// Returns the message of the std::ios_base::failure thrown while constructing, or "constructed"
// when no failure is thrown; other exception types pass through.
std::string constructionFailure(std::string const& prefix, bool mainScheme) {
    try {
        if (mainScheme) MainClassifier classifier(prefix);
        else BaseClassifier classifier(prefix, true, false);
    } catch (std::ios_base::failure const& e) {
        return e.what();
    }
    return "constructed";
}

} // namespace

// The prefix is joined directly to the file name, which works because the TempDir path ends with a
// slash; both schemes name normal-3.cmx as the first file missing.
TEST(TurnClassifier, WithoutMapFilesConstructionFailsOnTheFirstFile) {
    TempDir dir;
    for (bool mainScheme : {true, false})
        EXPECT_EQ(constructionFailure(dir.str(), mainScheme), "File not found: " + dir.str() + "normal-3.cmx");
}

TEST(TurnClassifier, HelixTurnsAreFoundClassifiedAndAdded) {
    TempDir dir;
    std::string const& d = dir.str();
    // Writes the full map set first, then overwrites normal-5 with a two-point map: the strand
    // point is class 0 "beta", the helix point class 1 "alpha".
    MapFixtures::writeMapSet(d, 2);
    TurnFixtures::Torsions const helix{-57.0, -47.0, 180.0};
    TurnFixtures::Torsions const strand{-120.0, 130.0, 180.0};
    MapFixtures::writeMap(d + "normal-5",
                          {{normal5Features(d, strand), normal5Features(d, helix)}, {0, 1}, {"beta", "alpha"}});
    // The same directory serves for the maps and for the report.
    MainClassifier const classifier(d, d);

    // Chain A is twelve residues of ideal helix; chain B has only two residues, too few for any
    // turn; the old remark must be replaced.
    auto const build = [&helix](Protein::Protein& protein) {
        TurnFixtures::addBackbone(protein.addChain('A'), std::vector<TurnFixtures::Torsions>(12, helix), true);
        TurnFixtures::addResidues(protein.addChain('B'), 2);
        protein.addRemarkLine(750, "OLD TURN REMARK");
    };
    Protein::Protein protein("helix");
    build(protein);
    classifier.classify(protein);

    Protein::Chain const& chain = protein.getChain('A');
    auto const& turns = chain.getTurns();
    // Backbone O(i) to H(i + 4) along the helix, then every CA-CA window of lengths 4 to 6.
    ASSERT_EQ(turns.size(), 8u + 24u);
    // With 12 residues, O(i) to H(i + 4) holds for i = 0 to 7, giving 8 normal turns of length 5;
    // CA windows of 4, 5 and 6 residues give 9 + 8 + 7 = 24 open turns.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        Protein::Turn const& turn = *turns[i];
        EXPECT_EQ(turn.getPurity(), 1.0);
        // The normal turns come first in the list, so index i is also the front residue of the
        // i-th hydrogen-bonded turn.
        if (i >= 8) {
            EXPECT_EQ(turn.getCategory(), 2u);
            continue;
        }
        EXPECT_EQ(turn.getCategory(), 0u);
        EXPECT_EQ(turn.getFrontResidue().getResidueId(), i);
        EXPECT_EQ(turn.length(), 5u);
        // Every helical window lies nearest the helix point, so it takes class 1 and that point's
        // name in its comment.
        EXPECT_EQ(turn.getClassification(), 1u);
        EXPECT_EQ(turn.getComment(), "normal_5 alpha");
        EXPECT_LT(turn.getEnergy(), -0.5);
    }
    EXPECT_TRUE(protein.getChain('B').getTurns().empty());
    EXPECT_EQ(protein.getRemarkLines(750), mainRemark);
    // Neither the helix nor the short chain has alternating open runs.
    EXPECT_FALSE(std::filesystem::exists(classifier.getReportPath()));

    // A fresh protein built the same way must give identical turn lines, so classification keeps
    // no state between calls.
    Protein::Protein again("helix");
    build(again);
    classifier.classify(again);
    EXPECT_EQ(turnLines(again.getChain('A')), turnLines(chain));

    Protein::Protein empty("empty");
    classifier.classify(empty);
    EXPECT_EQ(empty.getRemarkLines(750), mainRemark);
}

TEST(TurnClassifier, SecondSchemeDropsNoTypeTurns) {
    TempDir dir;
    MapFixtures::writeMapSet(dir.str(), 1);
    Protein::Chain chain('A', "test");
    TurnFixtures::addResidues(chain, 10);
    std::vector<Record> const records{
        {0, Atom::O, 2, Atom::H, Categories::NORMAL, 3, -1.0, "normal_3 x"},
        {1, Atom::O, 3, Atom::H, Categories::NORMAL, 2, -1.1, "normal_3 y"},
        {2, Atom::H, 3, Atom::O, Categories::REVERSE, 10, -1.2, "reverse_2 z"},
        {3, Atom::CA, 6, Atom::CA, Categories::OPEN, 0, 5.0, "open_4 a"},
        {3, Atom::CA, 7, Atom::CA, Categories::OPEN, 1, 6.0, "open_5 b"},
        {3, Atom::CA, 8, Atom::CA, Categories::OPEN, 27, 7.0, "open_6 c"}};
    // With the first flag set, four of the six records are dropped; one normal record and one open
    // record remain, in their original order.
    BaseClassifier(dir.str(), true, false).addTurnsToChain(chain, records);
    ASSERT_EQ(chain.getTurns().size(), 2u);
    Protein::Turn const& kept = *chain.getTurns()[0];
    EXPECT_EQ(kept.getFrontResidue().getResidueId(), 1u);
    EXPECT_EQ(kept.getClassification(), 2u);
    EXPECT_EQ(kept.getEnergy(), -1.1);
    EXPECT_EQ(kept.getPurity(), 1.0);
    EXPECT_EQ(kept.getComment(), "normal_3 y");
    EXPECT_EQ(chain.getTurns()[1]->getComment(), "open_5 b");

    Protein::Chain all('B', "test");
    TurnFixtures::addResidues(all, 10);
    // With the first flag cleared, every record is added unchanged in number.
    BaseClassifier(dir.str(), false, false).addTurnsToChain(all, records);
    EXPECT_EQ(all.getTurns().size(), records.size());

    Protein::Protein protein("p");
    protein.addRemarkLine(750, "OLD");
    // The base scheme writes its own remark 750 lines, again replacing the old ones.
    BaseClassifier(dir.str(), true, false).classify(protein);
    EXPECT_EQ(protein.getRemarkLines(750),
              (std::vector<std::string>{"", "TURN", "DETERMINATION METHOD: TRAVO", "IMPLEMENTATION BY VELMARAN"}));
}

namespace {

// A turn of the report tests: category, length and class, placed one residue after the one before.
struct Listed {
    Categories::turnCategories_enum category;
    unsigned long length;
    unsigned long classification;
};

// Turn i starts at residue i and spans length residues, CA to CA, with energy 4.5 + 0.25 i. For
// example, i = 1 with length 4 spans residues 1 to 4 with 4.75, printed as 4.750 in the report.
std::vector<Record> records(std::vector<Listed> const& listed) {
    std::vector<Record> out;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Listed const& l = listed[i];
        std::string const comment = (l.category == Categories::OPEN ? "open_" : "normal_") + std::to_string(l.length);
        out.push_back({i, Atom::CA, i + l.length - 1, Atom::CA, l.category, l.classification, 4.5 + 0.25 * i, comment});
    }
    return out;
}

// X is a normal turn that never joins a run. A5 and A6 are open turns of length 4 with classes 5
// and 6, whose alternation forms the runs.
Listed const X{Categories::NORMAL, 3, 0};
Listed const A5{Categories::OPEN, 4, 5};
Listed const A6{Categories::OPEN, 4, 6};

struct ReportCase {
    char const* name;
    std::vector<Listed> turns;
    std::vector<std::pair<std::size_t, std::size_t>> runs; // first list index, run length
};

class AlternatingReport : public testing::TestWithParam<ReportCase> {};

} // namespace

// Each expected run is written as a header with the protein id and turn count, its turns as stored
// on the chain, and a blank line. When no run qualifies, no report file is made at all.
TEST_P(AlternatingReport, RunsOfMoreThanThree) {
    ReportCase const& c = GetParam();
    TempDir maps;
    MapFixtures::writeMapSet(maps.str(), 2);
    TempDir out;
    MainClassifier const classifier(maps.str(), out.str());
    // The report path is the output directory followed by alpha-sheets.txt.
    EXPECT_EQ(classifier.getReportPath(), out.str() + "alpha-sheets.txt");
    Protein::Protein protein("1abc");
    Protein::Chain& chain = protein.addChain('A');
    // Sixteen residues cover every case: the longest list has nine turns, the last ending at
    // residue 8 + 3 = 11.
    TurnFixtures::addResidues(chain, 16);
    classifier.addTurnsToChain(chain, records(c.turns));

    std::ostringstream expected;
    for (auto const& [first, count] : c.runs) {
        expected << "Protein: 1abc\nTurns: " << count << "\n";
        for (std::size_t i = first; i < first + count; ++i) expected << *chain.getTurns()[i] << "\n";
        expected << "\n";
    }
    if (c.runs.empty()) EXPECT_FALSE(std::filesystem::exists(classifier.getReportPath()));
    else EXPECT_EQ(readFile(classifier.getReportPath()), expected.str());
}

// The cases bound the rule. Four alternating members are needed, and three are not. The list's
// first turn never starts a run. A run's first member may be a normal turn with class 5 or 6, but
// later members must be open turns of length 4. Two equal classes in a row end one run, and the
// second of them may start the next.
INSTANTIATE_TEST_SUITE_P(
    TurnClassifier, AlternatingReport,
    testing::Values(ReportCase{"RunOfFour", {X, A5, A6, A5, A6}, {{1, 4}}},
                    ReportCase{"RunOfThree", {X, A5, A6, A5}, {}},
                    ReportCase{"FirstTurnNeverCounts", {A5, A6, A5, A6}, {}},
                    ReportCase{"RunInsideTheList", {X, A6, A5, A6, A5, A6, X}, {{1, 5}}},
                    ReportCase{"FirstMemberMayBeAnyTurn", {X, {Categories::NORMAL, 3, 5}, A6, A5, A6}, {{1, 4}}},
                    ReportCase{"TwoRuns", {X, A5, A6, A5, A6, A6, A5, A6, A5}, {{1, 4}, {5, 4}}},
                    ReportCase{"OnlyOpenTurnsOfLengthFour",
                               {X, A5, A6, {Categories::OPEN, 5, 5}, A6, {Categories::NORMAL, 4, 5}}, {}},
                    ReportCase{"EqualClassesBreak", {X, A5, A6, A6, A5, A6, A5}, {{3, 4}}}),
    [](testing::TestParamInfo<ReportCase> const& info) { return info.param.name; });

TEST(TurnClassifier, ReportLinesAreAppended) {
    TempDir maps;
    MapFixtures::writeMapSet(maps.str(), 2);
    TempDir out;
    // The directory may be given without its trailing slash.
    std::string directory = out.str();
    // Removing the trailing slash checks that the classifier supplies the separator itself.
    directory.pop_back();
    MainClassifier const classifier(maps.str(), directory);
    Protein::Protein protein("1abc");
    Protein::Chain& chain = protein.addChain('B');
    TurnFixtures::addResidues(chain, 10);
    std::vector<Record> listed = records({X, A5, A6, A5, A6});
    // A long comment fills the comment column. The other lines pad "open_4" to the same width,
    // before category 2, length 4, class and the energy with three decimals.
    listed[1].comment = "open_4 right-handed alpha";
    classifier.addTurnsToChain(chain, listed);
    std::string const block = "Protein: 1abc\n"
                              "Turns: 4\n"
                              "ALA B    2  ALA B    5  open_4 right-handed alpha   2 4  5  4.750\n"
                              "ALA B    3  ALA B    6  open_4                      2 4  6  5.000\n"
                              "ALA B    4  ALA B    7  open_4                      2 4  5  5.250\n"
                              "ALA B    5  ALA B    8  open_4                      2 4  6  5.500\n"
                              "\n";
    EXPECT_EQ(readFile(out.str() + "alpha-sheets.txt"), block);

    Protein::Chain& next = protein.addChain('C');
    TurnFixtures::addResidues(next, 10);
    classifier.addTurnsToChain(next, listed);
    std::string second = block;
    // The second block is the first with every " B " chain field turned to " C ", because the
    // report is appended, not rewritten.
    for (std::size_t at = second.find(" B "); at != std::string::npos; at = second.find(" B ", at)) second[at + 1] = 'C';
    EXPECT_EQ(readFile(out.str() + "alpha-sheets.txt"), block + second);

    // A report that cannot be written leaves the structure alone.
    MainClassifier const unwritable(maps.str(), out.str() + "missing/");
    Protein::Chain& last = protein.addChain('D');
    TurnFixtures::addResidues(last, 10);
    EXPECT_NO_THROW(unwritable.addTurnsToChain(last, listed));
    EXPECT_EQ(last.getTurns().size(), 5u);
}
