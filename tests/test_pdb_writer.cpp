#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "Lines.h"
#include "TempDirectory.h"
#include "argument/Arguments.h"
#include "geometry/Point.h"
#include "protein/Protein.h"
#include "protein/writer/PDB.h"
#include "schemes/varn/Scheme.h"

namespace {

using Protein::Atom;

struct ResidueEntry {
    char const* name;
    int sequenceNumber;
    char insertionCode;
    std::optional<Geometry::Point> hydrogen;
};

void addChain(Protein::Protein& protein, char chainId, std::vector<ResidueEntry> const& residues) {
    Protein::Chain& chain = protein.addChain(chainId);
    double x = 0.0;
    for (ResidueEntry const& entry : residues) {
        Protein::Residue& residue = chain.addResidue(entry.name, entry.sequenceNumber, entry.insertionCode);
        for (char const* atom : {"N", "CA", "C", "O"}) residue.addAtom(x += 1.0, 0.0, 0.0, atom, 20.0);
        if (entry.hydrogen) residue.addAtom(entry.hydrogen->getX(), entry.hydrogen->getY(), entry.hydrogen->getZ(), "H", 20.0);
    }
}

// Three chains: A with two helices, two sheets and turns of every category; B with sheets and a turn but no
// helix; C with a helix only. Numbers of five and six digits widen their fields.
std::unique_ptr<Protein::Protein> fixture(std::vector<std::string> const& lines) {
    auto protein = std::make_unique<Protein::Protein>("1tst");
    Geometry::Point const h(1, 1, 1);
    addChain(*protein, 'A',
             {{"MET", 1, ' ', std::nullopt}, {"ALA", 2, ' ', Geometry::Point(12.0, -3.25, 7.125)},
              {"PRO", 3, ' ', std::nullopt}, {"GLY", 4, ' ', Geometry::Point(-0.5, 0.0, 1234.5678)},
              {"GLY", 4, 'A', Geometry::Point(1, 2, 3)}, {"MSE", 5, ' ', Geometry::Point(21.5, -10.0, 0.25)},
              {"LEU", 6, ' ', Geometry::Point(25.5, -12.0, 2.0)}, {"VAL", 7, ' ', h}, {"ILE", 8, ' ', h},
              {"SER", 9, ' ', h}, {"THR", 10, ' ', h}, {"ASN", 100000, ' ', h}});
    addChain(*protein, 'B',
             {{"LYS", 1, ' ', std::nullopt}, {"GLU", 2, ' ', Geometry::Point(-7.75, 8.5, -9.125)},
              {"ARG", 3, ' ', h}, {"ASP", 4, ' ', h}, {"TRP", 10000, ' ', h}, {"TYR", 10001, ' ', h}});
    addChain(*protein, 'C', {{"CYS", 1, ' ', std::nullopt}, {"HIS", 2, ' ', h}, {"PHE", 3, ' ', h}});

    Protein::Chain& a = protein->getChain('A');
    a.addHelix(0, 3, 1, 1.0, "core alpha");
    a.addHelix(5, 11, 10, 1.0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    protein->getChain('C').addHelix(0, 2, 5, 1.0, "");

    auto const& ra = a.getResidues();
    Protein::Sheet& first = a.addSheet(a.addStrand(1, 3, 0, 1.0, ""));
    first.addStrand(a.addStrand(7, 9, 0, 1.0, ""), *ra[8], Atom::O, *ra[2], Atom::N, false);
    Protein::Sheet& second = a.addSheet(a.addStrand(4, 5, 0, 1.0, ""));
    second.addStrand(a.addStrand(9, 10, 0, 1.0, ""), *ra[9], Atom::H, *ra[4], Atom::CA, true);
    second.addStrand(a.addStrand(6, 7, 0, 1.0, ""), *ra[6], Atom::C, *ra[10], Atom::O, false);
    Protein::Chain& b = protein->getChain('B');
    auto const& rb = b.getResidues();
    b.addSheet(b.addStrand(1, 2, 0, 1.0, ""))
        .addStrand(b.addStrand(4, 5, 0, 1.0, ""), *rb[4], Atom::N, *rb[1], Atom::O, true);
    b.addSheet(b.addStrand(0, 0, 0, 1.0, ""));

    a.addTurn(2, 5, Protein::OPEN, 3, 6.5, 1.0, "open");
    a.addTurn(0, 3, Protein::NORMAL, 0, -1.25, 1.0, "");
    a.addTurn(7, 9, Protein::REVERSE, 12, -0.5, 1.0, "reverse turn with long comment");
    a.addTurn(4, 7, Protein::NORMAL, 1, -2.0, 1.0, "n2");
    a.addTurn(8, 11, Protein::OPEN, 2, 123.4567, 1.0, "o2");
    b.addTurn(1, 2, Protein::REVERSE, 0, -0.75, 1.0, "r");

    protein->addRemarkLine(650, "HELIX text");
    protein->addRemarkLine(650, "");
    protein->addRemarkLine(2, "RESOLUTION. 2.00 ANGSTROMS.");
    protein->addRemarkLine(750, "A remark text that is longer than sixty-nine characters, so the line grows.");
    protein->addRemarkLine(700, "SHEET");
    for (std::string const& line : lines) protein->addPDBLine(line);
    return protein;
}

// The stored input lines hold a title, HELIX, SHEET and TURN records, two models with a HETATM residue, an
// atom line of a chain the protein lacks, one cut short of its coordinates and, after ENDMDL, one of 14 columns.
std::vector<std::string> const inputLines = splitLines(readFile(VARN_TEST_DATA "/writer_input.pdb"));

struct Golden {
    char const* name;
    bool writeHydrogens, writeAllLines, helix, sheet, turn;
    char const* reference;
};

void PrintTo(Golden const& g, std::ostream* out) { *out << g.name; }

class PDBWriterGolden : public testing::TestWithParam<Golden> {};

TEST_P(PDBWriterGolden, MatchesReference) {
    Golden const& g = GetParam();
    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    Protein::Writer::PDB(g.writeHydrogens, g.writeAllLines, g.helix, g.sheet, g.turn).write(path, *fixture(inputLines));
    expectSameLines(splitLines(readFile(path)), splitLines(readFile(std::string(VARN_TEST_DATA "/") + g.reference)));
    EXPECT_EQ(readFile(path).back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    PDBWriter, PDBWriterGolden,
    testing::Values(
        // Hydrogens for the first model only; none for a short line, a foreign chain, or residues without H.
        Golden{"MainSchemeWithHydrogens", true, true, true, true, true, "writer_main.pdb"},
        // Input SHEET records are kept and follow the new HELIX records.
        Golden{"SecondScheme", false, true, true, false, true, "writer_second.pdb"},
        Golden{"RecordsOnlyIgnoreHydrogens", true, false, true, true, true, "writer_records.pdb"},
        // Records only, but the kept input SHEET records stay, between the new HELIX and SHEET records as above.
        Golden{"SecondSchemeRecordsOnly", false, false, true, false, true, "writer_second_records.pdb"}),
    [](testing::TestParamInfo<Golden> const& info) { return std::string(info.param.name); });

// Where the insertion points fall when the stored lines lack some sections.
struct Walk {
    char const* name;
    std::vector<std::string> lines;
    std::vector<std::string> expected;
};

void PrintTo(Walk const& w, std::ostream* out) { *out << w.name; }

class PDBWriterWalk : public testing::TestWithParam<Walk> {};

TEST_P(PDBWriterWalk, PlacesBlocks) {
    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    Protein::Writer::PDB(true, true, true, true, true).write(path, *fixture(GetParam().lines));
    expectSameLines(splitLines(readFile(path)), GetParam().expected);
}

// REMARK lines are padded to 80 columns.
std::string padded(std::string text) { return text.append(80 - text.size(), ' '); }

INSTANTIATE_TEST_SUITE_P(
    PDBWriter, PDBWriterWalk,
    testing::Values(
        // Title lines only: no REMARK block and no records.
        Walk{"TitleOnly", {"HEADER    X", "TITLE     Y"}, {"HEADER    X", "TITLE     Y"}},
        // Without a SHEET line or a following section no HELIX, SHEET or TURN record is written.
        Walk{"NoSecondaryStructureSection",
             {"HEADER    X", "SEQRES   1 A    1  MET", "END"},
             {"HEADER    X", padded("REMARK   2 RESOLUTION. 2.00 ANGSTROMS."), padded("REMARK 650 HELIX text"),
              padded("REMARK 650"), padded("REMARK 700 SHEET"),
              "REMARK 750 A remark text that is longer than sixty-nine characters, so the line grows.",
              "SEQRES   1 A    1  MET", "END"}}),
    [](testing::TestParamInfo<Walk> const& info) { return std::string(info.param.name); });

TEST(PDBWriter, EmptyInputGivesEmptyFile) {
    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    Protein::Writer::PDB(true, true, true, true, true).write(path, *fixture({}));
    EXPECT_EQ(readFile(path), "");
}

// Atom lines too short for a whole hydrogen line are copied without one; a line too short to name its chain
// does not fail the file. A line of exactly 54 columns gets the element symbol right after the coordinates.
TEST(PDBWriter, ShortAtomLines) {
    Protein::Protein protein("short");
    addChain(protein, 'A', {{"ALA", 1, ' ', Geometry::Point(1, 2, 3)}, {"GLY", 2, ' ', Geometry::Point(4, 5, 6)}});
    for (char const* line : {"ATOM      1  N", "ATOM      2  N   ALA A   1",
                             "ATOM      3  N   GLY A   2      10.000  20.000  30.000"})
        protein.addPDBLine(line);
    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    Protein::Writer::PDB(true, true, true, true, true).write(path, protein);
    EXPECT_EQ(readFile(path), "ATOM      1  N\n"
                              "ATOM      2  N   ALA A   1\n"
                              "ATOM      3  H   GLY A   2       4.000   5.000   6.000H  \n"
                              "ATOM      3  N   GLY A   2      10.000  20.000  30.000\n");
}

// Serial numbers, identifiers and counts that outgrow their columns start again from 0 within them, as atom serial
// numbers do, so that every record keeps its columns: chain A has 10,001 helices and 10,001 normal turns, chain B
// 1,000 sheets of one strand and a sheet of 101 strands. A helix length is no serial number: it has the five
// columns of the PDB field.
TEST(PDBWriter, NumbersThatOutgrowTheirColumnsWrapWithinThem) {
    Protein::Protein protein("wrap");
    std::vector<ResidueEntry> residues;
    for (int i = 1; i <= 1200; ++i) residues.push_back({"ALA", i, ' ', std::nullopt});
    addChain(protein, 'A', residues);
    addChain(protein, 'B', {residues.begin(), residues.begin() + 202});
    Protein::Chain& a = protein.getChain('A');
    a.addHelix(0, 1199, 1, 1.0, "");
    for (int k = 0; k < 10000; ++k) a.addHelix(0, 3, 1, 1.0, "");
    for (int k = 0; k < 10001; ++k) a.addTurn(0, 3, Protein::NORMAL, 1, -1.0, 1.0, "");
    a.addTurn(0, 2, Protein::REVERSE, 1, -1.0, 1.0, "");
    Protein::Chain& b = protein.getChain('B');
    for (int s = 0; s < 1000; ++s) b.addSheet(b.addStrand(0, 0, 0, 1.0, ""));
    auto const& rb = b.getResidues();
    Protein::Sheet& wide = b.addSheet(b.addStrand(0, 1, 0, 1.0, ""));
    for (std::size_t n = 1; n <= 100; ++n)
        wide.addStrand(b.addStrand(2 * n, 2 * n + 1, 0, 1.0, ""), *rb[2 * n], Atom::N, *rb[2 * n - 2], Atom::O, false);

    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    Protein::Writer::PDB(false, false, true, true, true).write(path, protein);
    std::vector<std::string> const lines = splitLines(readFile(path));
    ASSERT_EQ(lines.size(), 10001u + 1101u + 10002u);
    auto const longer = std::find_if(lines.begin(), lines.end(), [](auto const& line) { return line.size() != 80; });
    EXPECT_TRUE(longer == lines.end()) << "line " << longer - lines.begin() + 1 << ": " << *longer;

    // Line n of the HELIX, SHEET and TURN records, counted from 1.
    auto const helix = [&lines](std::size_t n) { return lines[n - 1]; };
    auto const sheet = [&lines](std::size_t n) { return lines[10001 + n - 1]; };
    auto const turn = [&lines](std::size_t n) { return lines[11102 + n - 1]; };
    EXPECT_EQ(helix(1), "HELIX    1   1 ALA A    1  ALA A 1200  1" + std::string(31, ' ') + " 1200    ");
    EXPECT_EQ(helix(9999).substr(0, 15), "HELIX 99999999 ");
    EXPECT_EQ(helix(10000).substr(0, 15), "HELIX    0   0 ");
    EXPECT_EQ(helix(10001).substr(0, 27), "HELIX    1   1 ALA A    1  ");
    EXPECT_EQ(sheet(999).substr(0, 22), "SHEET    1 999 1 ALA B");
    EXPECT_EQ(sheet(1000).substr(0, 22), "SHEET    1   0 1 ALA B");
    EXPECT_EQ(sheet(1001).substr(0, 22), "SHEET    1   1 1 ALA B");
    EXPECT_EQ(sheet(1101), "SHEET  101   1 1 ALA B 201  ALA B 202 -1  N  ALA B 201   O  ALA B 199           ");
    EXPECT_EQ(turn(9999).substr(0, 21), "TURN  99999999 ALA A ");
    EXPECT_EQ(turn(10000).substr(0, 21), "TURN     0   0 ALA A ");
    EXPECT_EQ(turn(10002), "TURN     2   1 ALA A    1  ALA A    3" + std::string(30, ' ') + "1 3  1 -1.000");
}

// A registration atom the residue lacks fails the write; the file written before stays as it was.
TEST(PDBWriter, FailureKeepsPreviousFile) {
    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    writeFile(path, "previous\n");
    auto protein = fixture(inputLines);
    Protein::Chain& c = protein->getChain('C');
    c.addSheet(c.addStrand(0, 0, 0, 1.0, ""))
        .addStrand(c.addStrand(2, 2, 0, 1.0, ""), *c.getResidues()[2], Atom::OXT, *c.getResidues()[0], Atom::O, true);
    EXPECT_THROW(Protein::Writer::PDB(false, true, true, true, true).write(path, *protein), std::out_of_range);
    EXPECT_EQ(readFile(path), "previous\n");
    EXPECT_EQ(dir.entries(), std::set<std::string>{"out.pdb"});
}

TEST(PDBWriter, UnwritableOutputIsAnError) {
    TempDirectory dir;
    writeFile(dir.file("plain"), "x");
    try {
        Protein::Writer::PDB(false, true, true, true, true).write(dir.file("plain") + "/out.pdb", *fixture(inputLines));
        ADD_FAILURE() << "no error";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), std::strerror(ENOTDIR));
    }
}

// Writes under a file-size limit smaller than the output; exits 3 with the error's text on standard error.
[[noreturn]] void writeUnderSizeLimit(std::string const& path, Protein::Protein const& protein) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit const limit{2048, 2048};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
        Protein::Writer::PDB(true, true, true, true, true).write(path, protein);
    } catch (std::runtime_error const& e) {
        std::fprintf(stderr, "%s\n", e.what());
        _exit(3);
    }
    _exit(0);
}

// The output grows past the file-size limit while the old file is still in place: the write fails with the
// system's reason, and the old file keeps every byte. Runs in a child process, which alone gets the limit.
TEST(PDBWriterDeathTest, WriteErrorKeepsPreviousFile) {
    TempDirectory dir;
    std::string const path = dir.file("out.pdb");
    writeFile(path, "previous\n");
    auto const protein = fixture(inputLines);
    EXPECT_EXIT(writeUnderSizeLimit(path, *protein), testing::ExitedWithCode(3), std::strerror(EFBIG));
    EXPECT_EQ(readFile(path), "previous\n");
    EXPECT_EQ(dir.entries(), std::set<std::string>{"out.pdb"});
}

// Residues 1-4 of 1a1p, an NMR structure with hydrogens, without the amide H of VAL 3, read and written by the
// main scheme with its hydrogen flags. A residue whose lines hold an amide H keeps it and gets no second one; VAL 3
// gets the computed H unless the input's hydrogens are used. ANISOU lines among the atom lines change nothing, nor
// does an H whose name starts in column 13, as other readers read it, nor amide hydrogens named "HN" or "D".
struct HydrogenCase {
    char const* name;
    bool inputHydrogens;
    bool anisou;
    bool leftAligned = false;
    // Columns 13-16 of the amide hydrogens.
    char const* amideName = " H  ";
};

void PrintTo(HydrogenCase const& c, std::ostream* out) { *out << c.name; }

class WrittenHydrogens : public testing::TestWithParam<HydrogenCase> {};

TEST_P(WrittenHydrogens, AreTheInputsOwnWhereItHasThem) {
    HydrogenCase const& c = GetParam();
    std::vector<std::string> input;
    for (std::string const& line : splitLines(readFile(VARN_TEST_DATA "/hydrogens_1a1p.pdb"))) {
        if (line.compare(0, 26, "ATOM     39  H   VAL A   3") == 0) continue;
        input.push_back(line);
        if (line.compare(0, 6, "ATOM  ") == 0 && line.compare(12, 4, " H  ") == 0) input.back().replace(12, 4, c.amideName);
        if (c.leftAligned && line.compare(0, 26, "ATOM     28  H   CYS A   2") == 0) input.back().replace(12, 4, "H   ");
        if (c.anisou && line.compare(0, 6, "ATOM  ") == 0)
            input.push_back("ANISOU" + line.substr(6, 22) + "    100    200    300      0      0      0" +
                            line.substr(70));
    }
    TempDirectory dir;
    std::string const in = dir.file("in.pdb");
    std::string const out = dir.file("out.pdb");
    std::string text;
    for (std::string const& line : input) text += line + "\n";
    writeFile(in, text);
    Argument::Arguments const arguments(std::string("varn --write-hydrogens ") +
                                        (c.inputHydrogens ? "--input-hydrogens " : "") + in + " " + out + " 1");
    Schemes::VARN::Scheme const scheme;
    scheme.writer(arguments)->write(out, *scheme.parser(arguments)->parse(in));

    std::vector<std::string> expected = input;
    if (!c.inputHydrogens) {
        auto const val3 = std::find_if(expected.begin(), expected.end(), [](std::string const& line) {
            return line.compare(0, 26, "ATOM     32  N   VAL A   3") == 0;
        });
        std::vector<std::string> const output = splitLines(readFile(out));
        std::size_t const at = static_cast<std::size_t>(val3 - expected.begin());
        ASSERT_GT(output.size(), at);
        EXPECT_EQ(output[at].substr(0, 30), "ATOM     32  H   VAL A   3    ");
        expected.insert(val3, output[at]);
    }
    expectSameLines(splitLines(readFile(out)), expected);
}

INSTANTIATE_TEST_SUITE_P(PDBWriter, WrittenHydrogens,
                         testing::Values(HydrogenCase{"Computed", false, false},
                                         HydrogenCase{"FromTheInput", true, false},
                                         HydrogenCase{"ComputedWithAnisou", false, true},
                                         HydrogenCase{"FromTheInputWithAnisou", true, true},
                                         HydrogenCase{"ComputedBesideALeftAlignedName", false, false, true},
                                         HydrogenCase{"FromTheInputBesideALeftAlignedName", true, false, true},
                                         HydrogenCase{"ComputedBesideHN", false, false, false, " HN "},
                                         HydrogenCase{"FromTheInputNamedHN", true, false, false, " HN "},
                                         HydrogenCase{"ComputedBesideD", false, false, false, " D  "},
                                         HydrogenCase{"FromTheInputNamedD", true, false, false, " D  "}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace
