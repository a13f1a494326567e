/*
 * Tests the PDB text reader by writing small PDB texts to temporary files, parsing them, and
 * comparing what comes back. The reader is built from a Settings bundle that each test may vary.
 * Helpers write fixed-column ATOM/HETATM lines and five-atom residues, so each input is a
 * concatenation of strings. summary folds a chain into one line of names, positions, insertion
 * codes and markers, and most expectations compare that line. Some tests parse real files from the
 * VARN_TEST_DATA directory instead. Parameterised suites cover ids, alternate locations, backbone
 * order, amide hydrogens and malformed files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "criteria/HAtomCriterion.h"
#include "protein/parser/PDB.h"
#include "TempDirectory.h"

namespace {

using Protein::Parser::PDB;

// Directory of the real PDB files (1tos, 1a8o, 4oz7, 1orc) that some tests parse.
std::string const dataDir = VARN_TEST_DATA;

// A file holding the given text in a fresh directory, removed at the end of the test.
struct TempFile {
    // The name may contain a subdirectory, as in "dir.v2/structure", so the parent is created
    // before writing. The body reads directory.path, which is set up when the member is
    // constructed before the body runs.
    explicit TempFile(std::string const& text, std::string const& name = "input.pdb") {
        std::filesystem::path const file = directory.path / name;
        std::filesystem::create_directories(file.parent_path());
        path = file.string();
        writeFile(path, text);
    }
    TempDirectory directory;
    std::string path;
};

// Defaults used by parseText when a test passes no settings. Hydrogens are computed rather than
// read, SEQRES is not validated, and non-atom lines are kept.
struct Settings {
    bool inputHydrogens = false;
    bool validateSequence = false;
    bool keepPDBLines = true;
    // The default drop sets are empty (checked in PDBTables), so by default no record or REMARK
    // number is dropped.
    std::unordered_set<std::string> dropLinePrefixes = PDB::dropLinePrefixesDefault;
    std::unordered_set<unsigned long> dropRemarkLineNumbers = PDB::dropRemarkLineNumbersDefault;
};

// The settings of the main scheme.
Settings mainScheme() {
    // Drops three secondary-structure records by their line prefix and REMARK numbers 650, 700 and
    // 750. KeepsLinesAndRemarksExceptTheDroppedOnes shows SHEET lines still kept under this
    // scheme.
    Settings settings;
    settings.dropLinePrefixes = {"HELIX ", "STRAND ", "TURN  "};
    settings.dropRemarkLineNumbers = {650, 700, 750};
    return settings;
}

PDB reader(Settings const& settings = {}) {
    // Only the Settings fields vary between tests. The fourth argument, the McDonald criterion
    // with 4.0 and both residue-name tables are the same for every reader built here.
    return PDB(settings.inputHydrogens, settings.validateSequence, settings.keepPDBLines, true,
               std::make_unique<HAtomCriterion::McDonald>(4.0), settings.dropLinePrefixes,
               settings.dropRemarkLineNumbers, PDB::noHydrogenResidueNamesDefault,
               PDB::setToMissingResidueNamesDefault);
}

// The temporary file is removed when this returns, so the returned Protein must already hold
// everything the tests later read from it.
std::unique_ptr<Protein::Protein> parseText(std::string const& text, Settings const& settings = {}) {
    TempFile file(text);
    return reader(settings).parse(file.path);
}

struct AtomSpec {
    std::string name;
    double x, y, z;
    char altLoc = ' ';
    double occupancy = 1.0;
};

std::string atomLine(std::string const& record, AtomSpec const& atom, std::string const& residue, char chain,
                     int number, char code = ' ') {
    // Builds a fixed-column line: record in 1-6 and serial 1 in 7-11. The name starts at column
    // 14, followed by altLoc 17, residue 18-20, chain 22, sequence number 23-26 and insertion code
    // 27. Then come x/y/z in 31-54, occupancy 55-60, B factor 15.5 in 61-66 and the name's first
    // letter in 78. That is 78 characters plus the line feed.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%-6s%5d  %-3s%c%-3s %c%4d%c   %8.3f%8.3f%8.3f%6.2f%6.2f           %c",
                  record.c_str(), 1, atom.name.c_str(), atom.altLoc, residue.c_str(), chain, number, code, atom.x,
                  atom.y, atom.z, atom.occupancy, 15.5, atom.name[0]);
    return std::string(buffer) + "\n";
}

// The lines of one residue with a regular backbone, placed along x by its sequence position.
std::string residueText(std::string const& residue, char chain, int number, char code = ' ',
                        std::string const& record = "ATOM") {
    // Residues sit 3.8 apart along x, and each insertion letter adds 1.0. For example, residue 5
    // code 'A' starts at 19.0 + 1.0 = 20.0, while residue 5 without a code starts at 19.0.
    double const x = 3.8 * number + (code == ' ' ? 0.0 : 1.0 * (code - 'A' + 1));
    std::string text;
    for (AtomSpec const& atom : {AtomSpec{"N", x, 0.0, 0.0}, AtomSpec{"CA", x + 1.46, 0.0, 0.0},
                                 AtomSpec{"C", x + 2.0, 1.4, 0.0}, AtomSpec{"O", x + 1.4, 2.4, 0.0},
                                 AtomSpec{"CB", x + 1.9, -0.8, 1.2}})
        text += atomLine(record, atom, residue, chain, number, code);
    return text;
}

// Names in stored order, used to check sorting of the backbone and the place of a computed H.
std::vector<std::string> atomNames(Protein::Residue const& residue) {
    std::vector<std::string> names;
    for (auto const& atom : residue.getAtoms()) names.push_back(atom.getName());
    return names;
}

// Residue names, sequence numbers and codes of a chain, with "-" for residues without atoms and "+H" for a hydrogen.
std::string summary(Protein::Chain const& chain) {
    std::string text;
    for (auto const& residue : chain.getResidues()) {
        if (!text.empty()) text += ' ';
        // The fields are appended as name, position, code, then '-' and "+H". For example, a
        // missing LYS 10A gives "LYS10A-" and a GLY 2 with a hydrogen gives "GLY2+H".
        text += residue->getName() + std::to_string(residue->getSequencePosition());
        if (residue->getInsertionCode() != ' ') text += residue->getInsertionCode();
        if (residue->isMissing()) text += '-';
        if (residue->hasHydrogen()) text += "+H";
    }
    return text;
}

// Column header of the REMARK 465 table. Most tests that list missing residues put it before their
// entries.
std::string const missingHeader = "REMARK 465   M RES C SSSEQI\n";

// ---------------------------------------------------------------------------------------------------------------
// Residue-name tables

TEST(PDBTables, HoldTheirEntries) {
    // Sizes of the built-in tables. The drop sets are empty, so the Settings defaults drop
    // nothing.
    EXPECT_EQ(PDB::noHydrogenResidueNamesDefault.size(), 59u);
    EXPECT_EQ(PDB::setToMissingResidueNamesDefault.size(), 892u);
    EXPECT_EQ(PDB::postSEQRESLinePrefixes.size(), 8u);
    EXPECT_TRUE(PDB::dropLinePrefixesDefault.empty());
    EXPECT_TRUE(PDB::dropRemarkLineNumbersDefault.empty());

    // Names in the set-to-missing table are compared as three-character strings, so shorter names
    // carry blanks. Exactly 20 entries contain one.
    auto const padded = std::count_if(PDB::setToMissingResidueNamesDefault.begin(),
                                      PDB::setToMissingResidueNamesDefault.end(),
                                      [](std::string const& name) { return name.find(' ') != std::string::npos; });
    EXPECT_EQ(padded, 20);
    for (auto const& names : {PDB::noHydrogenResidueNamesDefault, PDB::setToMissingResidueNamesDefault})
        for (std::string const& name : names) EXPECT_EQ(name.size(), 3u) << '"' << name << '"';

    auto const noHydrogen = [](std::string const& name) { return PDB::noHydrogenResidueNamesDefault.count(name); };
    auto const toMissing = [](std::string const& name) { return PDB::setToMissingResidueNamesDefault.count(name); };
    EXPECT_TRUE(noHydrogen("PRO"));
    EXPECT_FALSE(noHydrogen("GLY"));
    EXPECT_FALSE(noHydrogen("ALA"));
    // "DA " is listed and " DA" is not, so lookups depend on which side the padding is on.
    EXPECT_TRUE(toMissing("NH2") && toMissing("ACE") && toMissing("NAG"));
    EXPECT_FALSE(toMissing("MSE"));
    EXPECT_TRUE(toMissing("DA "));
    EXPECT_FALSE(toMissing(" DA"));
    EXPECT_TRUE(toMissing("E  ") && toMissing("00E") && toMissing("ZZJ"));
    // A name may sit in both tables at once.
    for (char const* both : {"11Q", "MH6"}) EXPECT_TRUE(noHydrogen(both) && toMissing(both)) << both;
    for (char const* record : {"HET   ", "HETNAM", "FORMUL", "HELIX ", "SHEET ", "SITE  ", "ATOM  ", "HETATM"})
        EXPECT_TRUE(PDB::postSEQRESLinePrefixes.count(record)) << record;
}

// ---------------------------------------------------------------------------------------------------------------
// Protein id and unreadable files

struct IdCase {
    std::string directory;
    std::string name;
    std::string id;
};

class ProteinId : public testing::TestWithParam<IdCase> {};

// The id is the file name with only its last extension removed. A dot in a directory name is not
// taken as an extension.
TEST_P(ProteinId, IsTheFileNameWithoutItsExtension) {
    IdCase const& c = GetParam();
    TempFile file(residueText("ALA", 'A', 1), c.directory.empty() ? c.name : c.directory + "/" + c.name);
    EXPECT_EQ(reader().parse(file.path)->getProteinId(), c.id);
}

INSTANTIATE_TEST_SUITE_P(Paths, ProteinId,
                         testing::Values(IdCase{"", "1abc.pdb", "1abc"}, IdCase{"", "1abc.ent.pdb", "1abc.ent"},
                                         IdCase{"dir.v2", "structure", "structure"}));

// An unreadable path does not throw. It yields a protein with no chains and no kept lines, whose
// id still comes from the path.
TEST(PDBReader, IdOfAPathWithoutSlashIsItsWholeNameAndAnUnreadableFileGivesAnEmptyProtein) {
    auto const protein = reader().parse("no-such-file.pdb");
    EXPECT_EQ(protein->getProteinId(), "no-such-file");
    EXPECT_TRUE(protein->getChains().empty());
    EXPECT_TRUE(protein->getPDBLines().empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Models, chains, TER and HETATM

TEST(PDBReader, ReadsOnlyTheFirstModelButKeepsTheLinesOfAll) {
    // Only the first model's atoms enter chain A, as the coordinate check below shows. Yet the
    // kept lines count 3 × 141 ATOM lines. TRP1 lacks +H as the first residue and PRO3 as a
    // proline.
    auto const protein = reader().parse(dataDir + "/1tos.pdb");
    ASSERT_EQ(protein->getChains().size(), 1u);
    Protein::Chain const& chain = protein->getChain('A');
    EXPECT_EQ(summary(chain), "TRP1 ASN2+H PRO3 ALA4+H ASP5+H TYR6+H GLY7+H GLY8+H ILE9+H ALA10+H");
    auto const& lines = protein->getPDBLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](std::string const& l) { return l.rfind("ATOM", 0) == 0; }),
              3 * 141);
    // The first atom of model 1, not of a later model.
    EXPECT_DOUBLE_EQ(chain.getResidues()[0]->getAtom(Protein::Atom::N).getPoint().getX(), 0.158);
}

TEST(PDBReader, IgnoresAtomLinesOfATerminatedChainAndAShortTerMarksNoChain) {
    // The bare "TER" and the short "TER     123" leave chain A open, so GLY 2 still joins it. The
    // full TER line ends chain A, so HOH A 3 after it is not read, while chain B starts afresh.
    std::string const text = residueText("ALA", 'A', 1) + "TER\n" + "TER     123\n" + residueText("GLY", 'A', 2) +
                             "TER     200      GLY A   2\n" + residueText("HOH", 'A', 3) +
                             residueText("SER", 'B', 1);
    auto const protein = parseText(text);
    EXPECT_EQ(summary(protein->getChain('A')), "ALA1 GLY2+H");
    EXPECT_EQ(summary(protein->getChain('B')), "SER1");
}

// MSE 185 is a HETATM residue that the chain's SEQRES names, so it is read with a valid backbone
// and a computed hydrogen. Water at 1000 is not kept.
TEST(PDBReader, ReadsHetatmResiduesOnlyWhenTheChainSeqresListsThem) {
    auto const protein = reader().parse(dataDir + "/1a8o.pdb");
    Protein::Chain const& chain = protein->getChain('A');
    EXPECT_EQ(chain.size(), 70u);
    Protein::Residue const& mse = chain.getResidue(185, ' ');
    EXPECT_EQ(mse.getName(), "MSE");
    EXPECT_TRUE(mse.hasValidBackbone());
    EXPECT_TRUE(mse.hasHydrogen());
    EXPECT_FALSE(chain.containsResidue(1000, ' ')); // water

    // Without any SEQRES line the same HETATM MSE is left out, and only ALA remains.
    std::string const withoutSeqres = residueText("ALA", 'A', 1) + residueText("MSE", 'A', 2, ' ', "HETATM");
    EXPECT_EQ(summary(parseText(withoutSeqres)->getChain('A')), "ALA1");
}

TEST(PDBReader, ASeqresLineWithoutTrailingBlanksListsItsLastName) {
    std::string const seqres = "SEQRES   1 A    2  ALA MSE";
    std::string const text = seqres + "\n" + residueText("ALA", 'A', 1) + residueText("MSE", 'A', 2, ' ', "HETATM");
    EXPECT_EQ(summary(parseText(text)->getChain('A')), "ALA1 MSE2+H");
    // The second parse pads the SEQRES line with four blanks and keeps the rest of the text. Both
    // forms must list MSE.
    EXPECT_EQ(summary(parseText(seqres + "    \n" + text.substr(seqres.size() + 1))->getChain('A')), "ALA1 MSE2+H");
}

TEST(PDBReader, ResiduesNamedToBeMissingHaveNoAtomsAndTheirLinesAreNotRead) {
    // The ACE line is cut to 40 characters and the NH2 line stops after the sequence number. Both
    // are too short for coordinates, yet parsing succeeds, so their text is not read as atoms. The
    // residues appear with no atoms at positions 0 and 3.
    std::string const text = "SEQRES   1 A    4  ACE ALA GLY NH2          \n" +
                             atomLine("HETATM", {"C", 1.0, 1.0, 1.0}, "ACE", 'A', 0).substr(0, 40) + "\n" +
                             residueText("ALA", 'A', 1) + residueText("GLY", 'A', 2) + "HETATM    9  N   NH2 A   3\n";
    EXPECT_EQ(summary(parseText(text)->getChain('A')), "ACE0- ALA1 GLY2+H NH23-");

    // Real file: 22Q and 22W open and split each chain; the residue after each has no computed hydrogen.
    auto const protein = reader().parse(dataDir + "/4oz7.pdb");
    EXPECT_EQ(summary(protein->getChain('B')),
              "22Q1- ALA2 SER3+H CYS4+H SER5+H 22W6- GLY7 PRO8 ASN9+H CYS10+H");
}

// ---------------------------------------------------------------------------------------------------------------
// Alternate locations and backbone order

struct AlternateCase {
    std::string name;
    double firstOccupancy, secondOccupancy;
    char firstIndicator;
    double keptX; // x of the CB that stays: 1 for the first indicator's, 2 for the second's
};

class AlternateLocations : public testing::TestWithParam<AlternateCase> {};

// Both CB and OG carry each indicator. Checking OG at keptX + 2 shows that one indicator is chosen
// for the whole residue, not per atom.
TEST_P(AlternateLocations, KeepBlankLinesAndTheBestOccupiedIndicator) {
    AlternateCase const& c = GetParam();
    char const second = c.firstIndicator == 'A' ? 'B' : 'A';
    std::string text = residueText("SER", 'A', 1);
    // Removes the last line, the blank-altLoc CB, so only the alternate CBs remain.
    text.erase(text.rfind("ATOM")); // drop CB
    text += atomLine("ATOM", {"CB", 1, 1, 1, c.firstIndicator, c.firstOccupancy}, "SER", 'A', 1);
    text += atomLine("ATOM", {"CB", 2, 2, 2, second, c.secondOccupancy}, "SER", 'A', 1);
    text += atomLine("ATOM", {"OG", 3, 3, 3, c.firstIndicator, c.firstOccupancy}, "SER", 'A', 1);
    text += atomLine("ATOM", {"OG", 4, 4, 4, second, c.secondOccupancy}, "SER", 'A', 1);
    auto const protein = parseText(text);
    Protein::Residue const& residue = *protein->getChain('A').getResidues()[0];
    EXPECT_EQ(atomNames(residue), (std::vector<std::string>{"N", "CA", "C", "O", "CB", "OG"}));
    EXPECT_DOUBLE_EQ(residue.getAtoms()[4].getPoint().getX(), c.keptX);
    EXPECT_DOUBLE_EQ(residue.getAtoms()[5].getPoint().getX(), c.keptX + 2.0);
}

// TieFirstWins starts with indicator 'B'. At equal occupancy the indicator met first wins even
// when it is not 'A'.
INSTANTIATE_TEST_SUITE_P(
    Occupancies, AlternateLocations,
    testing::Values(AlternateCase{"AHigher", 0.6, 0.4, 'A', 1.0}, AlternateCase{"BHigher", 0.4, 0.6, 'A', 2.0},
                    AlternateCase{"TieFirstWins", 0.5, 0.5, 'B', 1.0}),
    [](auto const& info) { return info.param.name; });

TEST(PDBReader, AlternateLocationsOfTheRealFileAndASingleIndicatorKeepsAllLines) {
    // GLN 27 of 1orc has A and B at 0.50 each: A, met first, stays.
    auto const protein = reader().parse(dataDir + "/1orc.pdb");
    Protein::Residue const& gln = protein->getChain('A').getResidue(27, ' ');
    EXPECT_EQ(atomNames(gln), (std::vector<std::string>{"N", "CA", "C", "O", "CB", "CG", "CD", "OE1", "NE2", "H"}));
    EXPECT_DOUBLE_EQ(gln.getAtoms()[5].getPoint().getX(), 27.570);

    // Every atom carries indicator B at occupancy 0.3. With no rival indicator, all four atoms
    // stay despite the low occupancy.
    std::string text;
    for (AtomSpec atom : {AtomSpec{"N", 0, 0, 0}, AtomSpec{"CA", 1.46, 0, 0}, AtomSpec{"C", 2, 1.4, 0},
                          AtomSpec{"O", 1.4, 2.4, 0}}) {
        atom.altLoc = 'B';
        atom.occupancy = 0.3;
        text += atomLine("ATOM", atom, "GLY", 'A', 1);
    }
    EXPECT_EQ(parseText(text)->getChain('A').getResidues()[0]->getAtoms().size(), 4u);
}

struct BackboneCase {
    std::string name;
    std::vector<std::string> atoms;
    std::vector<std::string> expected;
    bool valid;
};

class Backbone : public testing::TestWithParam<BackboneCase> {};

// GLY 1 comes first so that ALA 2 has a valid predecessor. A hydrogen is then expected exactly
// when ALA 2's own backbone is valid.
TEST_P(Backbone, IsSortedWhenEachBackboneAtomOccursOnce) {
    BackboneCase const& c = GetParam();
    std::string text = residueText("GLY", 'A', 1);
    double offset = 4.0;
    for (std::string const& name : c.atoms) {
        // Atoms start at x = 8.0, y = 4.0 and step by 0.7 in both, so no two share a point.
        AtomSpec atom{name, 4.0 + offset, offset, 0.0};
        offset += 0.7;
        text += atomLine("ATOM", atom, "ALA", 'A', 2);
    }
    auto const protein = parseText(text);
    Protein::Residue const& residue = *protein->getChain('A').getResidues()[1];
    EXPECT_EQ(residue.hasValidBackbone(), c.valid);
    EXPECT_EQ(residue.hasHydrogen(), c.valid);
    std::vector<std::string> expected = c.expected;
    // A computed H is appended after all input atoms. For a valid residue, N, CA, C and O come
    // first, then the rest in input order: "Shuffled" gives CB then OXT. A residue with a backbone
    // atom twice or absent keeps its input order.
    if (c.valid) expected.push_back("H");
    EXPECT_EQ(atomNames(residue), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Backbone,
    testing::Values(BackboneCase{"InOrder", {"N", "CA", "C", "O", "CB"}, {"N", "CA", "C", "O", "CB"}, true},
                    BackboneCase{"Shuffled", {"CB", "O", "C", "N", "OXT", "CA"}, {"N", "CA", "C", "O", "CB", "OXT"},
                                 true},
                    BackboneCase{"TwoO", {"CA", "N", "C", "O", "O"}, {"CA", "N", "C", "O", "O"}, false},
                    BackboneCase{"OnlyOxt", {"CA", "N", "C", "OXT"}, {"CA", "N", "C", "OXT"}, false},
                    BackboneCase{"NoBackbone", {"CB", "CG"}, {"CB", "CG"}, false}),
    [](auto const& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------------------
// Amide hydrogens

TEST(PDBReader, ComputesHydrogensOnlyForEligibleResidues) {
    // Traced: ALA1 is first and PRO2 is a proline, so neither gets H. GLY3 and SER4 get H. GLY5 is
    // missing, so THR6 after it gets none. LEU7 lacks O and has no valid backbone, so neither LEU7
    // nor VAL8 after it gets H.
    std::string const remarks = missingHeader + "REMARK 465     GLY A     5\n";
    std::string const bad = atomLine("ATOM", {"N", 26.6, 0, 0}, "LEU", 'A', 7) +
                            atomLine("ATOM", {"CA", 28.1, 0, 0}, "LEU", 'A', 7) +
                            atomLine("ATOM", {"C", 28.6, 1.4, 0}, "LEU", 'A', 7);
    std::string const text = remarks + residueText("ALA", 'A', 1) + residueText("PRO", 'A', 2) +
                             residueText("GLY", 'A', 3) + residueText("SER", 'A', 4) + residueText("THR", 'A', 6) +
                             bad + residueText("VAL", 'A', 8);
    EXPECT_EQ(summary(parseText(text)->getChain('A')), "ALA1 PRO2 GLY3+H SER4+H GLY5- THR6 LEU7 VAL8");
}

// With input hydrogens only GLY 2, which has an H line, gets a hydrogen. SER 3 gets none, though
// it would qualify for a computed one. The H's input x of 8.5 shows the atom is taken as read.
TEST(PDBReader, InputHydrogensAreOrdinaryAtomsAndNoneIsComputed) {
    std::string const text = residueText("ALA", 'A', 1) + residueText("GLY", 'A', 2) +
                             atomLine("ATOM", {"H", 8.5, -0.9, 0.0}, "GLY", 'A', 2) + residueText("SER", 'A', 3);
    Settings settings;
    settings.inputHydrogens = true;
    auto const protein = parseText(text, settings);
    Protein::Chain const& chain = protein->getChain('A');
    EXPECT_EQ(summary(chain), "ALA1 GLY2+H SER3");
    EXPECT_DOUBLE_EQ(chain.getResidues()[1]->getHydrogen().getPoint().getX(), 8.5);
}

// An atom named "HN" or "D" is the amide hydrogen of a residue without an "H", in either order of the lines; a
// computed H takes the place of any of them.
struct AmideHydrogenCase {
    char const* name;
    // Atoms added to GLY 2, at x = 8.5, 9.5, ...
    std::vector<std::string> atoms;
    bool inputHydrogens;
    // The atom that is the residue's hydrogen; -1 for the computed one, -2 for none.
    int taken;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(AmideHydrogenCase const& c, std::ostream* out) { *out << c.name; }

class AmideHydrogens : public testing::TestWithParam<AmideHydrogenCase> {};

TEST_P(AmideHydrogens, AreTheInputsOwnWhereItHasNoH) {
    AmideHydrogenCase const& c = GetParam();
    std::string text = residueText("ALA", 'A', 1) + residueText("GLY", 'A', 2);
    for (std::size_t i = 0; i < c.atoms.size(); ++i)
        text += atomLine("ATOM", {c.atoms[i], 8.5 + static_cast<double>(i), -0.9, 0.0}, "GLY", 'A', 2);
    Settings settings;
    settings.inputHydrogens = c.inputHydrogens;
    auto const protein = parseText(text + residueText("SER", 'A', 3), settings);
    Protein::Residue const& residue = *protein->getChain('A').getResidues()[1];
    ASSERT_EQ(residue.hasHydrogen(), c.taken != -2);
    if (c.taken == -2) return;
    Protein::Atom const& hydrogen = residue.getHydrogen();
    // A computed H must be the residue's last atom, replacing the HN that was read.
    if (c.taken < 0) {
        EXPECT_EQ(hydrogen.getName(), "H");
        EXPECT_EQ(&hydrogen, &residue.getAtoms().back());
    } else {
        EXPECT_EQ(hydrogen.getName(), c.atoms[static_cast<std::size_t>(c.taken)]);
        EXPECT_DOUBLE_EQ(hydrogen.getPoint().getX(), 8.5 + c.taken);
    }
}

// "HBeforeHN" and "HAfterD" show that H is taken over HN or D whichever line comes first.
// "OtherNamesAreNone" shows that near-miss names such as HN1 or ND are not treated as the amide
// hydrogen.
INSTANTIATE_TEST_SUITE_P(
    PDBReader, AmideHydrogens,
    testing::Values(AmideHydrogenCase{"HN", {"HN"}, true, 0}, AmideHydrogenCase{"D", {"D"}, true, 0},
                    AmideHydrogenCase{"HBeforeHN", {"H", "HN"}, true, 0},
                    AmideHydrogenCase{"HAfterD", {"D", "H"}, true, 1},
                    AmideHydrogenCase{"OtherNamesAreNone", {"HA", "HN1", "DN", "ND"}, true, -2},
                    AmideHydrogenCase{"ComputedInPlaceOfHN", {"HN"}, false, -1}),
    [](auto const& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------------
// Missing residues

TEST(PDBReader, MergesMissingResiduesInSequenceOrder) {
    // ASP 4 (M column 2) and ASP 6 (M column 11) do not enter the chain, while ASP 5 with M column
    // 1 does. GLU B 1 does not create chain B because B has no atoms.
    std::string const text =
        "REMARK 465 MISSING RESIDUES\n" + missingHeader + "REMARK 465     MET A    -1\n" +
        "REMARK 465     SER A     3\n" + "REMARK 465   2 ASP A     4\n" + "REMARK 465   1 ASP A     5\n" +
        "REMARK 465  11 ASP A     6\n" + "REMARK 465     LYS A     7\n" + "REMARK 465     GLU B     1\n" +
        "REMARK 465     TRP A    10\n" + "REMARK 465     TYR A    11\n" + residueText("ALA", 'A', 1) +
        residueText("GLY", 'A', 2) + residueText("VAL", 'A', 8) + residueText("ILE", 'A', 9);
    auto const protein = parseText(text);
    EXPECT_EQ(summary(protein->getChain('A')), "MET-1- ALA1 GLY2+H SER3- ASP5- LYS7- VAL8 ILE9+H TRP10- TYR11-");
    EXPECT_FALSE(protein->containsChain('B'));
    // All 11 REMARK 465 lines are stored, including the title, the header and the skipped entries.
    // Each is stored as its text after "REMARK 465 ", so entry four is "  2 ASP A     4".
    EXPECT_EQ(protein->getRemarkLines(465).size(), 11u);
    EXPECT_EQ(protein->getRemarkLines(465)[4], "  2 ASP A     4");
}

TEST(PDBReader, MissingResiduesMeetInsertionCodesAndPresentResidues) {
    // Residue 5 precedes a first residue 5A; 9 is present and listed as missing (the present one is kept);
    // a line that ends before its insertion-code column has a blank code.
    std::string const text = missingHeader + "REMARK 465     MET A     5 \n" + "REMARK 465     HIS A     9\n" +
                             "REMARK 465     LYS A    10A\n" + "REMARK 465     GLU A    11\n" +
                             residueText("ALA", 'A', 5, 'A') + residueText("ASP", 'A', 9) +
                             residueText("GLY", 'A', 12);
    EXPECT_EQ(summary(parseText(text)->getChain('A')), "MET5- ALA5A ASP9+H LYS10A- GLU11- GLY12");

    // 1orc: two residues missing in front, insertion codes 56A-56E, five missing at the end.
    auto const protein = reader().parse(dataDir + "/1orc.pdb");
    Protein::Chain const& chain = protein->getChain('A');
    EXPECT_EQ(chain.size(), 71u);
    EXPECT_EQ(chain.getResidues()[0]->getName(), "MET");
    EXPECT_TRUE(chain.getResidues()[0]->isMissing());
    EXPECT_EQ(chain.getResidues()[56]->getInsertionCode(), 'A');
    // Residues 56A-56E sit at indices 56-60, so plain 57 has residue id 61.
    EXPECT_EQ(chain.getResidue(57, ' ').getResidueId(), 61u);
    EXPECT_FALSE(chain.getResidues()[65]->isMissing());
    EXPECT_TRUE(chain.getResidues()[66]->isMissing());
    EXPECT_EQ(chain.getResidues()[70]->getSequencePosition(), 66);
}

// ---------------------------------------------------------------------------------------------------------------
// Kept lines and REMARK lines

TEST(PDBReader, KeepsLinesAndRemarksExceptTheDroppedOnes) {
    // "REMARK   2" and the bare "REMARK" each add an empty text, under numbers 2 and 0. REMARK
    // lines are not counted among the kept PDB lines.
    std::string const text = "HEADER    TEST\n" + std::string("REMARK   2 RESOLUTION. 2.00 ANGSTROMS.\n") +
                             "REMARK   2\n" + "REMARK\n" + "REMARK 650 HELIX\n" + "REMARK 750 TURN\n" +
                             "HELIX    1   1 ALA A    1  GLY A    2  1\n" + "SHEET    1   A 2 ALA A   1  GLY A   2  0\n" +
                             "TURN     1   1 ALA A    1  GLY A    2\n" + residueText("ALA", 'A', 1) + "END\n";
    auto const protein = parseText(text, mainScheme());
    auto const& remarks = protein->getRemarks();
    ASSERT_EQ(remarks.size(), 2u);
    EXPECT_EQ(protein->getRemarkLines(2), (std::vector<std::string>{"RESOLUTION. 2.00 ANGSTROMS.", ""}));
    EXPECT_EQ(protein->getRemarkLines(0), std::vector<std::string>{""});
    auto const& lines = protein->getPDBLines();
    // Kept lines under mainScheme are HEADER, SHEET, the five ATOM lines and END, which makes 8.
    // With the defaults, HELIX and TURN are kept too, giving 10 lines, and REMARK 650 and 750 join
    // the remarks, giving 4.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "HEADER    TEST");
    EXPECT_EQ(lines[1].substr(0, 6), "SHEET ");
    EXPECT_EQ(lines[7], "END");

    Settings everything;
    auto const all = parseText(text, everything);
    EXPECT_EQ(all->getPDBLines().size(), 10u);
    EXPECT_EQ(all->getRemarks().size(), 4u);
    everything.keepPDBLines = false;
    EXPECT_TRUE(parseText(text, everything)->getPDBLines().empty());
}

TEST(PDBReader, WindowsLineEndsReadLikeUnixLineEnds) {
    std::string const unix = "SEQRES   1 A    2  ALA MSE\n" + missingHeader + "REMARK 465     GLY A     3\n" +
                             residueText("ALA", 'A', 1) + residueText("MSE", 'A', 2, ' ', "HETATM") + "TER\n" +
                             residueText("SER", 'A', 4);
    std::string windows;
    // Rewrites every line feed as CR LF, leaving all other bytes unchanged.
    for (char c : unix) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    auto const a = parseText(unix);
    auto const b = parseText(windows);
    EXPECT_EQ(summary(b->getChain('A')), summary(a->getChain('A')));
    EXPECT_EQ(summary(b->getChain('A')), "ALA1 MSE2+H GLY3- SER4");
    EXPECT_EQ(b->getPDBLines(), a->getPDBLines());
    EXPECT_EQ(b->getRemarks(), a->getRemarks());
    // The B factor sits in columns 61-66, before the trailing carriage return, and must still read
    // as 15.5.
    EXPECT_DOUBLE_EQ(b->getChain('A').getResidues()[0]->getAtoms()[4].getBFactor(), 15.5);
}

// ---------------------------------------------------------------------------------------------------------------
// Sequence validation

std::string validationOutput(std::string const& text, std::string const& name = "seq.pdb") {
    // The report goes to standard output. It names the file without its extension, so "seq.pdb"
    // appears as "seq".
    Settings settings;
    settings.validateSequence = true;
    TempFile file(text, name);
    testing::internal::CaptureStdout();
    reader(settings).parse(file.path);
    return testing::internal::GetCapturedStdout();
}

TEST(PDBReader, ValidationReportsEachDifferingChainOnceAndNeverFails) {
    std::string const chains = residueText("ALA", 'A', 1) + residueText("GLY", 'A', 2) + residueText("SER", 'B', 1);
    EXPECT_EQ(validationOutput("SEQRES   1 A    2  ALA GLY  \nSEQRES   1 B    1  SER  \n" + chains), "");
    // Chain A's SEQRES spans two lines, ALA TRP and GLY. It differs from the parsed ALA GLY and is
    // reported once.
    EXPECT_EQ(validationOutput("SEQRES   1 A    2  ALA TRP  \nSEQRES   2 A    2  GLY  \n"
                               "SEQRES   1 B    1  SER  \n" + chains),
              "Parsed sequence of chain A in seq differs: ALA GLY\n");
    // A "HET    " line follows the SEQRES section, and the chain B mismatch is still reported.
    EXPECT_EQ(validationOutput("SEQRES   1 A    2  ALA GLY  \nSEQRES   1 B    1  TRP  \nHET    \n" + chains),
              "Parsed sequence of chain B in seq differs: SER\n");
    // More names than residues, and a chain the structure lacks.
    EXPECT_EQ(validationOutput("SEQRES   1 A    3  ALA GLY VAL  \nSEQRES   1 C    1  SER  \n"
                               "SEQRES   1 B    1  SER  \n" + chains),
              "Parsed sequence of chain A in seq differs: ALA GLY\n"
              "Parsed sequence of chain C in seq differs:\n");
    // Without a record after the SEQRES section the last chain is still reported.
    Settings settings;
    settings.validateSequence = true;
    // Dropping "ATOM  " lines leaves no kept line after the SEQRES section, yet atoms are still
    // parsed and chain A is reported. The default file name gives "input".
    settings.dropLinePrefixes = {"ATOM  "};
    TempFile file("SEQRES   1 A    1  TRP  \n" + residueText("ALA", 'A', 1));
    testing::internal::CaptureStdout();
    reader(settings).parse(file.path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Parsed sequence of chain A in input differs: ALA\n");
}

// ---------------------------------------------------------------------------------------------------------------
// Failures and bad input

TEST(PDBReader, AResidueWhoseLinesAreSplitIsADuplicate) {
    // ALA A 1 reappears after GLY A 2, which counts as a second residue with a taken number, so
    // parsing throws.
    std::string const text = residueText("ALA", 'A', 1) + residueText("GLY", 'A', 2) + residueText("ALA", 'A', 1);
    try {
        parseText(text);
        FAIL() << "no exception";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Sequence number already taken for ALA A    1 : ALA A    1 ");
    }
}

struct BadInput {
    std::string name;
    std::string text;
    std::string error; // empty: the file parses
    std::string chainA; // the summary of chain A when it parses, "" for no chain A
};

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, ParseSoundlyOrThrowWithAClearText) {
    BadInput const& c = GetParam();
    // An empty error means the text must parse. Otherwise e.what() need only contain the error
    // text.
    if (!c.error.empty()) {
        try {
            parseText(c.text);
            FAIL() << "no exception";
        } catch (std::exception const& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        return;
    }
    std::unique_ptr<Protein::Protein> protein;
    ASSERT_NO_THROW(protein = parseText(c.text));
    // "" stands for a protein without chain A.
    EXPECT_EQ(protein->containsChain('A') ? summary(protein->getChain('A')) : "", c.chainA);
}

std::string const twoResidues = residueText("ALA", 'A', 1) + residueText("GLY", 'A', 2);
// Every generated line is 78 characters plus a line feed, so this is 79.
std::size_t const lineLength = twoResidues.find('\n') + 1;

std::string withCoordinates(std::string const& x) {
    std::string text = twoResidues;
    // Offset 30 with length 8 covers columns 31-38, the x coordinate of the first line (N of ALA
    // 1).
    text.replace(30, 8, x);
    return text;
}

std::string binaryGarbage() {
    std::string text;
    // 4096 bytes from a fixed formula. The test expects no exception and no chain A.
    for (int i = 0; i < 4096; ++i) text += static_cast<char>((i * 7919 + 13) % 256);
    return text;
}

// TruncatedInTheLastLine drops the final line feed and 29 more characters, so the last line keeps
// 78 − 29 = 49 characters, below the 54 needed for z. The "needed" counts match the last column
// read: chain 22, SEQRES chain 12, missing-residue number 21. NoFinalLineFeed and the 54-character
// atom line both still parse.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputs,
    testing::Values(
        BadInput{"Empty", "", "", ""}, BadInput{"OnlyLineFeeds", "\n\n\n", "", ""},
        BadInput{"BinaryGarbage", binaryGarbage(), "", ""},
        BadInput{"TruncatedInTheLastLine", twoResidues.substr(0, twoResidues.size() - 30),
                 "Line too short (49 characters, 54 needed)", ""},
        BadInput{"NoFinalLineFeed", twoResidues.substr(0, twoResidues.size() - 1), "", "ALA1 GLY2+H"},
        BadInput{"NonNumericCoordinate", withCoordinates("   abcde"), "", "ALA1 GLY2+H"},
        BadInput{"NaNCoordinate", withCoordinates("     nan"), "", "ALA1 GLY2+H"},
        BadInput{"InfiniteCoordinate", withCoordinates("1e999999"), "", "ALA1 GLY2+H"},
        BadInput{"HugeSequenceNumbers",
                 missingHeader + "REMARK 465     GLY A -9999\nREMARK 465     GLY A 99999\n" +
                     residueText("ALA", 'A', 9999) + "REMARK 0x7FFFFFFF\nREMARK 9999 TEXT\n",
                 "", "GLY-9999- ALA9999 GLY99999-"},
        BadInput{"NoBackboneAtoms",
                 atomLine("ATOM", {"CB", 1, 1, 1}, "ALA", 'A', 1) + atomLine("ATOM", {"CB", 5, 1, 1}, "ALA", 'A', 2),
                 "", "ALA1 ALA2"},
        BadInput{"AtomLineWithoutOccupancyAndBFactor", twoResidues.substr(0, 54) + "\n" + twoResidues.substr(lineLength), "",
                 "ALA1 GLY2+H"},
        BadInput{"ShortRemarkLines", "REMARK\nREMARK 465\nREMARK 4\n" + missingHeader + "REMARK 465\n" + twoResidues,
                 "", "ALA1 GLY2+H"},
        BadInput{"AtomLineWithoutCoordinates", twoResidues.substr(0, 40) + "\n" + twoResidues.substr(lineLength),
                 "Line too short (40 characters, 54 needed): ATOM", ""},
        BadInput{"AtomLineWithoutChain", "ATOM      1  N   ALA\n", "Line too short (20 characters, 22 needed)", ""},
        BadInput{"HetatmLineWithoutChain", "HETATM    1  O   HOH\n", "Line too short", ""},
        BadInput{"SeqresLineWithoutChain", "SEQRES   1\n", "Line too short (10 characters, 12 needed)", ""},
        BadInput{"MissingResidueLineWithoutNumber", missingHeader + "REMARK 465     MET A\n",
                 "Line too short (20 characters, 21 needed): REMARK 465     MET A", ""}),
    [](auto const& info) { return info.param.name; });

} // namespace
