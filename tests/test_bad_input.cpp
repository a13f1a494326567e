// Malformed and unusual inputs through the built program: each is processed as a legal structure, or gets the
// workflow's one-line message for its file (with or without a result, as the message says), and never crashes,
// hangs or leaves a partial or temporary file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StructureText.h"
#include "TestSupport.h"

namespace {

std::string testStructure() { return readFile(VARN_TEST_DATA "/1tos.pdb"); }

// A structure cut in the middle of its last ATOM line.
std::string truncatedLastLine() {
    std::string const text = helices(8);
    return text.substr(0, text.rfind("\nATOM  ") + 41);
}

std::string const longRemark = std::string(1989, 'x');

// A REMARK line and an ATOM line of 2,000 characters each.
std::string longLines() {
    std::string text = testStructure();
    text.insert(text.find('\n') + 1, "REMARK 999 " + longRemark + "\n");
    std::size_t const atom = text.find("\nATOM  ") + 1;
    text.insert(text.find('\n', atom), std::string(2000 - (text.find('\n', atom) - atom), 'y'));
    return text;
}

// The longest line that a file may hold, line end not counted: far beyond any PDB record.
std::size_t constexpr longestLine = std::size_t{1} << 20;

// The test structure with a REMARK line of the given length as its second line.
std::string withRemarkOfLength(std::size_t length, std::string const& lineEnd) {
    std::string text = testStructure();
    text.insert(text.find('\n') + 1, "REMARK 999 " + std::string(length - 11, 'x') + lineEnd);
    return text;
}

std::string tooLong(int line) {
    return "Line " + std::to_string(line) + " is longer than 1048576 characters, far longer than any PDB record\n";
}

std::string binaryGarbage() {
    std::string text;
    unsigned state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245 + 12345;
        char const c = static_cast<char>(state >> 16);
        text += c == '\n' || c == '\r' ? '\0' : c;
    }
    return text;
}

// The start of the line of atom 10, CA of residue 3 in a helix.
std::string const atom10 = "ATOM     10  CA  ALA A   3    ";

// Eight residues, of which the third has x and y (columns 31-46) of its CA, C and O written as given.
std::string helixWithCoordinates(std::string const& x, std::string const& y) {
    std::string text = helices(8);
    for (std::size_t line = text.find(atom10), count = 0; count < 3; line = text.find('\n', line) + 1, ++count)
        text.replace(line + 30, 16, x + y);
    return text;
}

std::string onlyCA() {
    std::string text = helices(8);
    std::string const residue4 = backboneResidue(13, 'A', 4, 3);
    std::size_t const at = text.find(residue4);
    std::size_t const ca = residue4.find("ATOM", 1);
    return text.replace(at, residue4.size(), residue4.substr(ca, residue4.find('\n', ca) + 1 - ca));
}

std::string oneResidueChain() { return helices(6) + backboneResidue(100, 'B', 1, 0); }

// 99,999 atoms in three chains, all with the serial number 1: 24,999 backbone residues and one of N, CA, C.
std::string duplicateSerials() {
    std::string const text = helices(25000, false);
    return text.substr(0, text.rfind("ATOM"));
}

// The start of a structure in mmCIF, after blank lines, as gemmi writes it.
std::string mmCif() {
    std::string text = "\n  \r\ndata_1ubq\n_entry.id 1UBQ\n\nloop_\n";
    for (char const* item : {"id", "type_symbol", "label_atom_id", "label_alt_id", "label_comp_id", "label_asym_id",
                              "label_entity_id", "label_seq_id", "pdbx_PDB_ins_code", "Cartn_x", "Cartn_y", "Cartn_z",
                              "occupancy", "B_iso_or_equiv", "pdbx_formal_charge", "auth_seq_id", "auth_asym_id",
                              "pdbx_PDB_model_num"})
        text += std::string("_atom_site.") + item + "\n";
    return text + "1 N N . MET Apoly A 1 ? 27.34 24.43 2.614 1 9.67 ? 1 A 1\n"
                  "2 C CA . MET Apoly A 1 ? 26.266 25.413 2.842 1 10.38 ? 1 A 1\n"
                  "3 C C . MET Apoly A 1 ? 26.913 26.639 3.531 1 9.62 ? 1 A 1\n"
                  "4 O O . MET Apoly A 1 ? 27.886 26.463 4.263 1 9.62 ? 1 A 1\n";
}

// mmCIF as the archive writes it, whose atom lines open with "ATOM" like PDB records.
std::string mmCifWithAtomRecords() {
    return "data_1UBQ\nloop_\n_atom_site.group_PDB\n_atom_site.id\n"
           "ATOM   1    N N   . MET A 1 1  ? 27.340 24.430 2.614  1.00 9.67  ? 1  MET A N   1\n"
           "ATOM   2    C CA  . MET A 1 1  ? 26.266 25.413 2.842  1.00 10.38 ? 1  MET A CA  1\n";
}

std::string const noAtoms = "Warning: no atoms read from {in}\n";

// The first bytes of a gzip file, line ends and zero bytes among them.
std::string gzipBytes() {
    static char const bytes[] = "\x1f\x8b\x08\x08\x9c\x2e\x61\x65\x00\x03"
                                "1ubq.pdb\0\xa5\x9d\r\n\xdb\x38\r\x86\xef\n\xe7";
    return std::string(bytes, sizeof bytes - 1);
}

// Residue 1 of chain A again after residue 2.
std::string duplicateResidue() {
    return backboneResidue(1, 'A', 1, 0) + backboneResidue(5, 'A', 2, 1) + backboneResidue(9, 'A', 1, 2);
}

// InPlace runs the program on the input alone, so that the result would replace it.
enum class Setup { File, Directory, Unreadable, UnwritableOutput, InPlace };

struct BadInput {
    std::string name;
    std::function<std::string()> content;
    Setup setup;
    // The expected standard error, "{in}" and "{out}" standing for the file's paths, up to the end of the known
    // part; empty when none is expected.
    std::string message;
    // A text the output must hold; none when no output may be written.
    std::optional<std::string> output;
};

std::ostream& operator<<(std::ostream& out, BadInput const& input) { return out << input.name; }

class BadInputTest : public testing::TestWithParam<BadInput> {};

std::set<std::string> entries(std::string const& directory) {
    std::set<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
    return names;
}

std::string substitute(std::string text, std::string const& key, std::string const& value) {
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    return text;
}

} // namespace

TEST_P(BadInputTest, ReportedOrProcessedAndNeverPartial) {
    BadInput const& input = GetParam();
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
    std::string const inputPath = in + "case.pdb", outputPath = out + "case.pdb";
    if (input.setup == Setup::Directory) {
        dir.mkdir("in/case.pdb");
    } else {
        writeFile(inputPath, input.content());
    }
    // Permission bits stop the program only when it runs unprivileged.
    bool const permissions = input.setup == Setup::Unreadable || input.setup == Setup::UnwritableOutput;
    if (permissions && !unprivileged().impossible.empty()) GTEST_SKIP() << unprivileged().impossible;
    if (permissions) ::chmod(dir.path.c_str(), 0755);
    if (input.setup == Setup::Unreadable) ::chmod(inputPath.c_str(), 0);
    if (input.setup == Setup::UnwritableOutput) ::chmod(out.c_str(), 0555);

    std::vector<std::string> items = {"-e", VARN_SOURCE_DIR "/data/maps/varn/", in, out, "1"};
    if (input.setup == Setup::InPlace) items.erase(items.end() - 2);
    Outcome const run = runVarn(items, permissions);
    ::chmod(out.c_str(), 0755);
    // An error fails the run, a warning does not.
    EXPECT_EQ(run.status, input.message.rfind("Error", 0) == 0 ? 3 : 0) << run.err;

    std::set<std::string> written = entries(out);
    written.erase("alpha-sheets.txt");
    if (input.message.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        std::string const expected = substitute(substitute(input.message, "{in}", inputPath), "{out}", outputPath);
        EXPECT_EQ(run.err.substr(0, expected.size()), expected);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    if (input.setup == Setup::InPlace) {
        EXPECT_EQ(readFile(inputPath), input.content());
        EXPECT_EQ(entries(in), std::set<std::string>{"case.pdb"});
    }
    if (!input.output) {
        EXPECT_EQ(written, std::set<std::string>{}) << "no result and no temporary file";
    } else {
        EXPECT_EQ(written, std::set<std::string>{"case.pdb"});
        EXPECT_NE(readFile(outputPath).find(*input.output), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    testing::Values(
        BadInput{"EmptyFile", [] { return std::string(); }, Setup::File, noAtoms, ""},
        BadInput{"BinaryGarbage", binaryGarbage, Setup::File, noAtoms, binaryGarbage().substr(0, 100)},
        BadInput{"MmCif", mmCif, Setup::File,
                 "Warning: no atoms read from {in}: the file looks like mmCIF, but this program reads PDB format; "
                 "gemmi convert turns mmCIF into PDB (gemmi convert in.cif out.pdb)\n",
                 "data_1ubq"},
        BadInput{"MmCifInPlace", mmCif, Setup::InPlace,
                 "Warning: no atoms read from {in}, so the file was left as it was: the file looks like mmCIF, but "
                 "this program reads PDB format; gemmi convert turns mmCIF into PDB (gemmi convert in.cif out.pdb)\n",
                 std::nullopt},
        BadInput{"GzipInPlace", gzipBytes, Setup::InPlace,
                 "Warning: no atoms read from {in}, so the file was left as it was\n", std::nullopt},
        BadInput{"MmCifWithAtomRecords", mmCifWithAtomRecords, Setup::File,
                 "Error reading protein file {in}: mmCIF data block \"data_1UBQ\": its atom records cannot be read, "
                 "only the PDB format\n",
                 std::nullopt},
        BadInput{"TruncatedLastLine", truncatedLastLine, Setup::File, "Error reading protein file {in}: ",
                 std::nullopt},
        BadInput{"LinesOf2000Characters", longLines, Setup::File, "", longRemark},
        BadInput{"LineOfOneMebibyteAndACarriageReturn", [] { return withRemarkOfLength(longestLine, "\r\n"); },
                 Setup::File, "", "REMARK 999 " + std::string(longestLine - 11, 'x') + "\n"},
        BadInput{"LineLongerThanOneMebibyte", [] { return withRemarkOfLength(longestLine + 1, "\n"); }, Setup::File,
                 "Error reading protein file {in}: " + tooLong(2), std::nullopt},
        BadInput{"NonNumericCoordinates", [] { return helixWithCoordinates("   abc  ", "  1.2.3 "); }, Setup::File,
                 "", atom10 + "   abc    1.2.3 "},
        BadInput{"NaNAndInfiniteCoordinates", [] { return helixWithCoordinates("     nan", "    -inf"); }, Setup::File,
                 "", "TURN  "},
        BadInput{"ResidueWithOnlyCA", onlyCA, Setup::File, "", "TURN  "},
        BadInput{"ChainOfOneResidue", oneResidueChain, Setup::File, "", "ATOM    103  O   ALA B   1"},
        BadInput{"DuplicateSerialNumbers", duplicateSerials, Setup::File, "", "ATOM      1  C   ALA C5002"},
        BadInput{"DuplicateResidue", duplicateResidue, Setup::File,
                 "Error reading protein file {in}: Sequence number already taken for ALA A    1 : ALA A    1 \n",
                 std::nullopt},
        BadInput{"FileThatIsADirectory", nullptr, Setup::Directory,
                 "Error reading protein file {in}: Is a directory\n", std::nullopt},
        BadInput{"FileWithoutReadPermission", [] { return helices(8); }, Setup::Unreadable,
                 "Error reading protein file {in}: Permission denied\n", std::nullopt},
        BadInput{"UnwritableOutputDirectory", [] { return helices(8); }, Setup::UnwritableOutput,
                 "Error writing protein file {out}: Permission denied\n", std::nullopt}),
    [](testing::TestParamInfo<BadInput> const& info) { return info.param.name; });

// A line without end, as a device gives it, fails its file once it outgrows the longest line, in bounded memory.
TEST(BadInput, EndlessLineFailsItsFileInBoundedMemory) {
    TempDir const dir;
    std::string const out = dir.mkdir("out");
    Outcome const run = runInBoundedMemory(
        VARN_BINARY, {"-e", VARN_SOURCE_DIR "/data/maps/varn/", "/dev/zero", out + "zero.pdb", "1"});
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.err, "Error reading protein file /dev/zero: " + tooLong(1));
    EXPECT_TRUE(std::filesystem::is_empty(out));
}
