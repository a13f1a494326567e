#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Lines.h"
#include "TestSupport.h"

TEST(Program, HelpText) {
    Outcome const run = runVarn({"in.pdb", "--help", "4"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    expectHelpText(run.out, readFile(VARN_TEST_DATA "/help.txt"));
}

TEST(Program, MalformedCommandLines) {
    std::vector<std::tuple<std::vector<std::string>, int, std::string>> const cases = {
        {{"x.pdb"}, 1, "Unsupported number arguments. Type --help for help.\n"},
        {{"--help", "-e"}, 2, "Error parsing arguments: Missing option value for -e.\n"},
        {{"-e", "a", "-e", "b", "x", "y", "1"}, 2, "Error parsing arguments: Duplicate option -e.\n"},
        {{"in.pdb", "out.pdb"}, 2, "Error parsing arguments: Invalid number of threads: out.pdb.\n"},
    };
    for (auto const& [items, status, message] : cases) {
        Outcome const run = runVarn(items);
        EXPECT_EQ(run.status, status) << message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
}

// Each program takes the flags and options that its help text lists, and --help; any other is refused before it
// can take the next item as its value, also beside --help.
TEST(Program, OptionsAreThoseOfTheHelpText) {
    std::vector<std::pair<std::string, std::vector<std::string>>> const programs = {
        {VARN_BINARY, {"--bogus", "--writepymol", "--write-pymol=yes", "-v", "-", "--"}},
        {VARN_TRAVO_BINARY,
         {"--bogus", "--write-pymol", "--write-chimera", "--split-kinked-helices", "--split-kinked-strands",
          "--split-kinked-sses"}},
    };
    for (auto const& [binary, unknown] : programs) {
        Outcome const help = runProgram(binary, {"--help"});
        std::vector<std::string> items{"--help"};
        for (std::string const& line : splitLines(help.out))
            if (line.rfind("  -", 0) == 0) {
                items.push_back(line.substr(2, line.find(' ', 2) - 2));
                if (items.back().rfind("--", 0) != 0) items.push_back("value");
            }
        EXPECT_GE(items.size(), 6u) << binary;
        Outcome const all = runProgram(binary, items);
        EXPECT_EQ(all.status, 0) << all.err;
        EXPECT_EQ(all.out, help.out);

        for (std::string const& item : unknown) {
            Outcome const run = runProgram(binary, {"--help", item, "value"});
            EXPECT_EQ(run.status, 2) << binary << " " << item;
            EXPECT_TRUE(run.out.empty()) << "no help text";
            EXPECT_EQ(run.err, "Error parsing arguments: Unknown option " + item + ".\n");
        }
    }
}

// An unknown option does not take the input as its value, which would leave the output to be processed in place.
TEST(Program, UnknownOptionReadsAndWritesNothing) {
    TempDir const dir;
    std::string const structure = readFile(VARN_TEST_DATA "/1a1h_A01.pdb");
    std::string const input = dir.write("in.pdb", structure), output = dir.write("out.pdb", "the user's file\n");
    Outcome const run = runVarn({"-e", VARN_SOURCE_DIR "/data/maps/varn/", "-v", input, output, "4"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Error parsing arguments: Unknown option -v.\n");
    EXPECT_EQ(readFile(input), structure);
    EXPECT_EQ(readFile(output), "the user's file\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"in.pdb", "out.pdb"}));
}

TEST(Program, DirectoryRunWithOneAndEightThreads) {
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out1 = dir.mkdir("out1"), out8 = dir.mkdir("out8");
    std::string const structure = readFile(VARN_SOURCE_DIR "/examples/1ubq.pdb");
    for (auto name : {"a.pdb", "B.pdb", ".pdb", "c.PDB", "d.pdb.bak"}) dir.write(std::string("in/") + name, structure);

    std::string const maps = VARN_SOURCE_DIR "/data/maps/varn/";
    Outcome const single = runVarn({"--write-pymol", "--write-chimera", "-e", maps, in, out1, "1"});
    EXPECT_EQ(single.status, 0);
    EXPECT_EQ(single.err, "");
    std::string const closing = "\n\nFinished after 000:00:00:0";
    std::string const expected = "Initializing\n\nClassifying (2)\n" + bar("0", 0) + bar("50", 25) + bar("100", 50);
    EXPECT_EQ(single.out.substr(0, expected.size() + closing.size()), expected + closing);

    Outcome const parallel = runVarn({"--write-pymol", "--write-chimera", "-e", maps, in, out8, "8"});
    EXPECT_EQ(parallel.status, 0);
    EXPECT_EQ(parallel.err, "");
    for (auto name : {"a.pdb", "B.pdb", "a.py", "B.py", "a.cmd", "B.cmd"}) {
        ASSERT_TRUE(std::filesystem::exists(out1 + name)) << name;
        EXPECT_EQ(readFile(out8 + name), readFile(out1 + name)) << name;
    }
    // One result and its two scripts per listed input, and nothing else but the turn stage's report.
    for (std::string const& out : {out1, out8}) {
        std::set<std::string> names;
        for (auto const& entry : std::filesystem::directory_iterator(out)) names.insert(entry.path().filename());
        names.erase("alpha-sheets.txt");
        EXPECT_EQ(names, (std::set<std::string>{"B.pdb", "a.pdb", "B.py", "a.py", "B.cmd", "a.cmd"}));
    }
}

// Scripts sit beside an output of any name and never replace it, nor the input it replaces in a one-path run.
TEST(Program, ScriptsBesideOutputsOfAnyName) {
    TempDir const dir;
    std::string const structure = readFile(VARN_TEST_DATA "/1a1h_A01.pdb");
    std::string const maps = VARN_SOURCE_DIR "/data/maps/varn/";
    Outcome const named = runVarn({"--write-pymol", "--write-chimera", "-e", maps, dir.write("in.pdb", structure),
                                   dir.str() + "result", "1"});
    EXPECT_EQ(named.err, "");
    Outcome const inPlace = runVarn({"--write-chimera", "-e", maps, dir.write("x.cmd", structure), "1"});
    EXPECT_EQ(inPlace.err, "");
    std::set<std::string> names = dir.entries();
    names.erase("alpha-sheets.txt");
    EXPECT_EQ(names, (std::set<std::string>{"in.pdb", "result", "result.py", "result.cmd", "x.cmd", "x.cmd.cmd"}));
    EXPECT_EQ(readFile(dir.file("x.cmd")), readFile(dir.file("result")));
    EXPECT_EQ(splitLines(readFile(dir.file("result.py")))[8],
              R"(cmd.load(os.path.join(os.path.dirname(globals().get("__script__", "")), "result"), "in_"))");
}

namespace {

struct LandingCase {
    char const* name;
    std::vector<std::string> flags;
    // The structure; it is read from its directory when that is "in/".
    std::string input;
    // Empty: the result replaces the input.
    std::string output;
    // Link names and what they point to, made before the run.
    std::vector<std::pair<std::string, std::string>> links;
    // The scripts refused, in order, with their reasons, and the scripts written.
    std::vector<std::pair<std::string, std::string>> refused;
    std::vector<std::string> written;
};

std::string const onInput = "The script would replace the input file";
std::string const onOutput = "The script would replace the output file";
std::string const onScript = "The script would replace the other script";

void PrintTo(LandingCase const& c, std::ostream* out) { *out << c.name; }

// A file of its own (no link) with text in it.
bool isScript(std::string const& path) {
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path)) && !readFile(path).empty();
}

class ScriptLanding : public ::testing::TestWithParam<LandingCase> {};

} // namespace

// Where a link leads a script onto the input, onto the structure it loads or onto the other script, that script
// alone is refused; the links, the input of a two-path run and every other file are kept.
TEST_P(ScriptLanding, RefusedAloneAndNothingLost) {
    LandingCase const& c = GetParam();
    TempDir const dir;
    dir.mkdir("in");
    std::string const structure = readFile(VARN_TEST_DATA "/1a1h_A01.pdb");
    dir.write(c.input, structure);
    for (auto const& [link, destination] : c.links) std::filesystem::create_symlink(destination, dir.file(link));
    std::vector<std::string> items = c.flags;
    items.insert(items.end(), {"-e", VARN_SOURCE_DIR "/data/maps/varn/",
                               c.input.rfind("in/", 0) == 0 ? dir.str() + "in/" : dir.file(c.input)});
    if (!c.output.empty()) items.push_back(dir.file(c.output));
    items.push_back("1");

    Outcome const run = runVarn(items);
    EXPECT_EQ(run.status, c.refused.empty() ? 0 : 3);
    std::string expected;
    for (auto const& [script, reason] : c.refused)
        expected += "Error writing protein file " + dir.file(script) + ": " + reason + "\n";
    EXPECT_EQ(run.err, expected);
    for (auto const& [link, destination] : c.links) {
        ASSERT_TRUE(std::filesystem::is_symlink(dir.file(link))) << link;
        EXPECT_EQ(std::filesystem::read_symlink(dir.file(link)), destination) << link;
    }
    std::string const result = readFile(dir.file(c.output.empty() ? c.input : c.output));
    EXPECT_NE(result.find("HELIX    1"), std::string::npos) << "no result in place";
    if (!c.output.empty()) {
        EXPECT_EQ(readFile(dir.file(c.input)), structure);
    }
    for (std::string const& script : c.written) EXPECT_TRUE(isScript(dir.file(script))) << script;
}

INSTANTIATE_TEST_SUITE_P(
    Program, ScriptLanding,
    ::testing::Values(
        LandingCase{"InPlacePyMOL", {"--write-pymol"}, "a.pdb", "", {{"a.py", "a.pdb"}}, {{"a.py", onInput}}, {}},
        LandingCase{"InPlaceChimera", {"--write-chimera"}, "b.pdb", "", {{"b.cmd", "b.pdb"}}, {{"b.cmd", onInput}}, {}},
        LandingCase{"DirectoryInPlace", {"--write-pymol", "--write-chimera"}, "in/c.pdb", "", {{"in/c.py", "c.pdb"}},
                    {{"in/c.py", onInput}}, {"in/c.cmd"}},
        LandingCase{"FreshOutput", {"--write-pymol"}, "in.pdb", "out.pdb", {{"out.py", "out.pdb"}},
                    {{"out.py", onOutput}}, {}},
        LandingCase{"FreshOutputByAnotherPath", {"--write-chimera"}, "in.pdb", "out.pdb",
                    {{"out.cmd", "./in/../out.pdb"}}, {{"out.cmd", onOutput}}, {}},
        LandingCase{"LinkedOutput", {"--write-pymol"}, "in.pdb", "out.pdb",
                    {{"out.pdb", "real.pdb"}, {"out.py", "real.pdb"}}, {{"out.py", onOutput}}, {}},
        LandingCase{"OtherScript", {"--write-pymol", "--write-chimera"}, "in.pdb", "out.pdb", {{"out.py", "out.cmd"}},
                    {{"out.py", onScript}}, {"out.cmd"}},
        LandingCase{"InputNamedLikeTheChimeraScript", {"--write-pymol", "--write-chimera"}, "prot.cmd", "prot.pdb", {},
                    {{"prot.cmd", onInput}}, {"prot.py"}},
        LandingCase{"InputNamedLikeThePyMOLScript", {"--write-pymol", "--write-chimera"}, "prot.py", "prot.pdb", {},
                    {{"prot.py", onInput}}, {"prot.cmd"}}),
    [](auto const& info) { return std::string(info.param.name); });

// The output may be the standard output, also when that is a pipe, whose name (/dev/stdout) leads to no file.
TEST(Program, OutputToThePipeOfTheStandardOutput) {
    std::string const command = "timeout -k 10 600 " + quoted(VARN_BINARY) + " -e " +
                                quoted(VARN_SOURCE_DIR "/data/maps/varn/") + " " +
                                quoted(VARN_TEST_DATA "/1a1h_A01.pdb") + " /dev/stdout 1 2>&1 </dev/null";
    FILE* const pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, read);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    EXPECT_NE(out.find("\nHELIX    1"), std::string::npos);
    EXPECT_NE(out.find("\nATOM    688  NE2 GLN A 132"), std::string::npos) << "the last atom is missing";
}

namespace {

// The thread count of a directory run.
class EveryOrder : public testing::TestWithParam<char const*> {};

std::vector<std::string> sortedLines(std::string const& text) {
    std::vector<std::string> lines = splitLines(text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// In a directory run no file written for one structure lands on the input of another, through a link: a script in
// place, or an output in a directory of its own. That file alone is refused; the other structure is read and
// written as usual. On one thread b.pdb is done first: its script is judged before z.pdb is replaced, and z's
// scripts after b.pdb was replaced by its result, which is an input still.
TEST_P(EveryOrder, NothingLandsOnAnotherInputOfTheRun) {
    TempDir const dir;
    std::string const maps = VARN_SOURCE_DIR "/data/maps/varn/";
    std::string const other = readFile(VARN_TEST_DATA "/1orc.pdb");
    std::string const in = dir.mkdir("in");
    dir.write("in/b.pdb", other);
    dir.write("in/z.pdb", readFile(VARN_TEST_DATA "/1a1h_A01.pdb"));
    std::map<std::string, std::string> const links = {{"b.py", "z.pdb"}, {"z.py", "b.pdb"}, {"z.cmd", "b.pdb"}};
    for (auto const& [script, input] : links) std::filesystem::create_symlink(input, in + script);
    Outcome const inPlace = runVarn({"--write-pymol", "--write-chimera", "-e", maps, in, GetParam()});
    EXPECT_EQ(inPlace.status, 3);
    std::vector<std::string> refused;
    for (auto const& [script, input] : links)
        refused.push_back("Error writing protein file " + in + script + ": The script would replace another input file");
    EXPECT_EQ(sortedLines(inPlace.err), refused);
    for (auto const& [script, input] : links) EXPECT_TRUE(std::filesystem::is_symlink(in + script)) << script;
    std::string const result = readFile(in + "b.pdb");
    EXPECT_NE(result.find("HELIX    1"), std::string::npos);
    EXPECT_NE(result.find(other.substr(other.find("ATOM  "), 80)), std::string::npos) << "b.pdb is not b's result";
    EXPECT_NE(readFile(in + "z.pdb").find("HELIX    1"), std::string::npos) << "z.pdb is not a result";
    EXPECT_TRUE(isScript(in + "b.cmd"));

    dir.write("in/b.pdb", other);
    for (auto const& [script, input] : links) std::filesystem::remove(in + script);
    dir.mkdir("out");
    std::filesystem::create_symlink("../in/b.pdb", dir.file("out/z.pdb"));
    Outcome const apart = runVarn({"-e", maps, in, dir.file("out/"), GetParam()});
    EXPECT_EQ(apart.status, 3);
    EXPECT_EQ(apart.err, "Error writing protein file " + dir.file("out/z.pdb") +
                             ": The output would replace another input file\n");
    EXPECT_TRUE(readFile(dir.file("in/b.pdb")) == other) << "in/b.pdb was replaced";
    EXPECT_NE(readFile(dir.file("out/b.pdb")).find("HELIX    1"), std::string::npos);
}

// The report of alternating runs is appended to no input of the run, through a link, whether that input is done
// before or after the structures that report (a.pdb and c.pdb around b.pdb): it is not written, with one warning
// for the run, which is no failure.
TEST_P(EveryOrder, ReportLandsOnNoInput) {
    TempDir const dir;
    std::string const maps = VARN_SOURCE_DIR "/data/maps/varn/";
    std::string const reporting = readFile(VARN_TEST_DATA "/alpha_sheets_5ldh.pdb");
    std::string const other = readFile(VARN_TEST_DATA "/1a1h_A01.pdb");
    std::string const in = dir.mkdir("in");
    dir.write("in/a.pdb", reporting);
    dir.write("in/b.pdb", other);
    dir.write("in/c.pdb", reporting);
    std::filesystem::create_symlink("b.pdb", in + "alpha-sheets.txt");
    Outcome const run = runVarn({"-e", maps, in, GetParam()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Warning: the report " + in +
                           "alpha-sheets.txt was not written: The report would be appended to an input file\n");
    std::string const result = readFile(in + "b.pdb");
    EXPECT_EQ(result.find("Protein:"), std::string::npos) << "the report landed on b.pdb";
    EXPECT_NE(result.find(other.substr(other.find("ATOM  "), 80)), std::string::npos) << "b.pdb is not b's result";
    EXPECT_TRUE(std::filesystem::is_symlink(in + "alpha-sheets.txt"));

    // A single file named like the report, whose output goes beside it.
    std::string const input = dir.write("alpha-sheets.txt", reporting);
    Outcome const single = runVarn({"-e", maps, input, dir.file("out.pdb"), GetParam()});
    EXPECT_EQ(single.status, 0);
    EXPECT_EQ(single.err, "Warning: the report " + input +
                              " was not written: The report would be appended to an input file\n");
    EXPECT_EQ(readFile(input), reporting);
    EXPECT_NE(readFile(dir.file("out.pdb")).find("TURN  "), std::string::npos);
}

// The report that a directory run makes is no input, although it may get the inode of an input that was replaced
// before (a0.pdb to a3.pdb, done first on one thread): every structure's runs are appended to it.
TEST_P(EveryOrder, ReportOfAnInPlaceRunTakesEveryStructure) {
    TempDir const dir;
    std::string const in = dir.mkdir("in");
    for (auto name : {"a0.pdb", "a1.pdb", "a2.pdb", "a3.pdb"})
        dir.write("in/" + std::string(name), readFile(VARN_TEST_DATA "/1a1h_A01.pdb"));
    for (auto name : {"b.pdb", "c.pdb"}) dir.write("in/" + std::string(name), readFile(VARN_TEST_DATA "/alpha_sheets_5ldh.pdb"));
    Outcome const run = runVarn({"-e", VARN_SOURCE_DIR "/data/maps/varn/", in, GetParam()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::string const report = readFile(in + "alpha-sheets.txt");
    EXPECT_NE(report.find("Protein: b\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Protein: c\n"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Program, EveryOrder, testing::Values("1", "4"),
                         [](auto const& info) { return std::string("Threads") + info.param; });

namespace {

struct SharedTargetCase {
    char const* name;
    std::vector<std::string> flags;
    // Links made in the output directory before the run.
    std::vector<std::pair<std::string, std::string>> links;
    // Standard error in any order, "{x}" standing for the file x in the output directory.
    std::vector<std::string> messages;
    // The regular files in the output directory besides the report, each with the output whose text it holds.
    std::vector<std::pair<std::string, std::string>> written;
    // travo runs it too.
    bool travo = false;
    // The output directory is the input directory.
    bool inPlace = false;
    // The outputs meet on a file that none of them is named after, so that the one of the earlier input is
    // written: exchanging a and b exchanges what they hold, not the names.
    bool byOrder = false;
};

// One run of a row: the program, the thread count, and whether the names a and b are exchanged, so that each
// output of a meeting belongs once to the structure done first and once to the one done last.
struct SharedTargetRun {
    SharedTargetCase row;
    bool travo;
    char const* threads;
    bool exchanged;
};

void PrintTo(SharedTargetRun const& c, std::ostream* out) { *out << c.row.name; }

// "a.x" and "b.x" exchanged; any other name as it is.
std::string exchangeAB(std::string name) {
    if (name.size() > 1 && name[1] == '.' && (name[0] == 'a' || name[0] == 'b'))
        name[0] = static_cast<char>('a' + 'b' - name[0]);
    return name;
}

std::string const ontoOutput = ": The output would replace another output of the run, ";
std::string const scriptOntoOutput = ": The script would replace another output of the run, ";

std::vector<SharedTargetRun> sharedTargetRuns() {
    std::string const refused = "Error writing protein file ";
    std::string const loop = ": Too many levels of symbolic links";
    std::vector<SharedTargetCase> const rows = {
        {"ScriptOntoAnotherStructure",
         {"--write-pymol"},
         {{"b.py", "a.pdb"}},
         {refused + "{b.py}" + scriptOntoOutput + "{a.pdb}"},
         {{"a.pdb", "a.pdb"}, {"a.py", "a.py"}, {"b.pdb", "b.pdb"}, {"c.pdb", "c.pdb"}, {"c.py", "c.py"}}},
        {"StructureOntoAnotherStructure",
         {},
         {{"a.pdb", "b.pdb"}},
         {refused + "{a.pdb}" + ontoOutput + "{b.pdb}"},
         {{"b.pdb", "b.pdb"}, {"c.pdb", "c.pdb"}},
         true},
        // A structure takes a file before any script.
        {"StructureOntoAnotherScript",
         {"--write-chimera"},
         {{"b.pdb", "a.cmd"}},
         {refused + "{a.cmd}" + scriptOntoOutput + "{b.pdb}"},
         {{"a.pdb", "a.pdb"}, {"a.cmd", "b.pdb"}, {"b.cmd", "b.cmd"}, {"c.pdb", "c.pdb"}, {"c.cmd", "c.cmd"}}},
        {"TwoStructuresOntoOneFile",
         {},
         {{"a.pdb", "x.pdb"}, {"b.pdb", "x.pdb"}},
         {refused + "{b.pdb}" + ontoOutput + "{a.pdb}"},
         {{"x.pdb", "a.pdb"}, {"c.pdb", "c.pdb"}},
         true,
         false,
         true},
        {"StructureThroughTheLinkOfAnother",
         {},
         {{"a.pdb", "b.pdb"}, {"b.pdb", "x.pdb"}},
         {refused + "{a.pdb}" + ontoOutput + "{b.pdb}"},
         {{"x.pdb", "b.pdb"}, {"c.pdb", "c.pdb"}},
         true},
        // Once one of them replaced its link, the other would land there.
        {"LoopOfLinks",
         {},
         {{"a.pdb", "b.pdb"}, {"b.pdb", "a.pdb"}},
         {refused + "{a.pdb}" + loop, refused + "{b.pdb}" + loop},
         {{"c.pdb", "c.pdb"}},
         true},
        // A refused structure's script is not written, so it takes no file from another.
        {"ScriptsOfARefusedStructureTakeNoFile",
         {"--write-pymol"},
         {{"a.pdb", "b.pdb"}, {"c.py", "a.py"}},
         {refused + "{a.pdb}" + ontoOutput + "{b.pdb}"},
         {{"b.pdb", "b.pdb"}, {"b.py", "b.py"}, {"c.pdb", "c.pdb"}, {"a.py", "c.py"}}},
        // Both scripts are told that another input's output takes their file.
        {"ScriptsOntoAnotherStructure",
         {"--write-pymol", "--write-chimera"},
         {{"a.py", "b.pdb"}, {"a.cmd", "b.pdb"}},
         {refused + "{a.py}" + scriptOntoOutput + "{b.pdb}", refused + "{a.cmd}" + scriptOntoOutput + "{b.pdb}"},
         {{"a.pdb", "a.pdb"},
          {"b.pdb", "b.pdb"},
          {"b.cmd", "b.cmd"},
          {"b.py", "b.py"},
          {"c.pdb", "c.pdb"},
          {"c.cmd", "c.cmd"},
          {"c.py", "c.py"}}},
        // What cannot be written takes no file from another.
        {"LinksIntoADirectoryThatIsNotThere",
         {},
         {{"a.pdb", "none/x.pdb"}, {"b.pdb", "none/x.pdb"}},
         {refused + "{a.pdb}: No such file or directory", refused + "{b.pdb}: No such file or directory"},
         {{"c.pdb", "c.pdb"}},
         true},
        // The scripts of one structure meet as its writer decides, and the other structure's is told which one
        // took the file.
        {"ScriptOntoTheOtherScriptOfAnother",
         {"--write-pymol", "--write-chimera"},
         {{"a.cmd", "a.py"}, {"b.cmd", "a.py"}},
         {refused + "{a.py}: The script would replace the other script", refused + "{b.cmd}" + scriptOntoOutput + "{a.cmd}"},
         {{"a.pdb", "a.pdb"},
          {"a.py", "a.cmd"},
          {"b.pdb", "b.pdb"},
          {"b.py", "b.py"},
          {"c.pdb", "c.pdb"},
          {"c.cmd", "c.cmd"},
          {"c.py", "c.py"}}},
        // The file that b's script takes is new: it is no input, whether or not it got the inode of a replaced one.
        {"InPlaceScriptOntoAnothersScript",
         {"--write-pymol", "--write-chimera"},
         {{"c.py", "b.cmd"}},
         {refused + "{c.py}" + scriptOntoOutput + "{b.cmd}"},
         {{"a.pdb", "a.pdb"},
          {"a.cmd", "a.cmd"},
          {"a.py", "a.py"},
          {"b.pdb", "b.pdb"},
          {"b.cmd", "b.cmd"},
          {"b.py", "b.py"},
          {"c.pdb", "c.pdb"},
          {"c.cmd", "c.cmd"}},
         false,
         true},
        // The report would spoil the output, or be lost in it.
        {"ReportOntoAnOutput",
         {},
         {{"alpha-sheets.txt", "a.pdb"}},
         {"Warning: the report {alpha-sheets.txt} was not written: The report would be appended to an output of the "
          "run"},
         {{"a.pdb", "a.pdb"}, {"b.pdb", "b.pdb"}, {"c.pdb", "c.pdb"}}},
    };
    std::vector<SharedTargetRun> runs;
    for (SharedTargetCase const& row : rows)
        for (bool const travo : {false, true})
            for (char const* threads : {"1", "8"})
                for (bool const exchanged : {false, true})
                    if (!travo || row.travo) runs.push_back({row, travo, threads, exchanged});
    return runs;
}

class SharedTarget : public testing::TestWithParam<SharedTargetRun> {};

} // namespace

// In a directory run no output lands on the file of another input's output through a link, whether that one is
// written before or after it: it is refused with a message naming both, its input counts as failed, and the other
// output is written complete. Structures take their files first; of the outputs that land on one file, the one
// whose own name it is, or that gets there through the fewest links, is written (among equals the earlier one).
TEST_P(SharedTarget, OneOutputIsRefusedAndNoneLost) {
    SharedTargetRun const& c = GetParam();
    auto const name = [&](std::string const& of) { return c.exchanged && !c.row.byOrder ? exchangeAB(of) : of; };
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = c.row.inPlace ? in : dir.mkdir("out");
    // Every structure output shows which input it came from by that input's first atom; c reports alternating
    // open turns.
    std::map<char, std::string> const inputs = {
        {c.exchanged ? 'b' : 'a', readFile(VARN_TEST_DATA "/1a1h_A01.pdb")},
        {c.exchanged ? 'a' : 'b', readFile(VARN_TEST_DATA "/1orc.pdb")},
        {'c', readFile(VARN_TEST_DATA "/alpha_sheets_5ldh.pdb")}};
    for (auto const& [letter, text] : inputs) dir.write("in/" + std::string(1, letter) + ".pdb", text);
    for (auto const& [link, destination] : c.row.links)
        std::filesystem::create_symlink(name(destination), out + name(link));
    std::vector<std::string> items = c.row.flags;
    items.insert(items.end(), {"-e", VARN_SOURCE_DIR "/data/maps/" + std::string(c.travo ? "travo/" : "varn/"), in,
                               out, c.threads});
    Outcome const run = c.travo ? runTravo(items) : runVarn(items);

    std::vector<std::string> expected;
    for (std::string message : c.row.messages) {
        for (std::size_t open; (open = message.find('{')) != std::string::npos;) {
            std::size_t const close = message.find('}', open);
            message.replace(open, close - open + 1, out + name(message.substr(open + 1, close - open - 1)));
        }
        expected.push_back(message);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedLines(run.err), expected);
    EXPECT_EQ(run.status, run.err.find("Error") == std::string::npos ? 0 : 3);

    std::set<std::string> files;
    for (auto const& [link, destination] : c.row.links) {
        EXPECT_TRUE(std::filesystem::is_symlink(out + name(link))) << link;
        files.insert(name(link));
    }
    for (auto const& [file, from] : c.row.written) {
        files.insert(name(file));
        std::string const text = readFile(out + name(file));
        std::string const of = name(from);
        std::string const structure = name(from.substr(0, 1) + ".pdb");
        if (of.compare(of.size() - 4, 4, ".pdb") == 0) {
            std::string const& input = inputs.at(of[0]);
            EXPECT_NE(text.find(input.substr(input.find("ATOM  "), 80)), std::string::npos) << file << " is not " << of;
            EXPECT_NE(text.find("\nTURN  "), std::string::npos) << file << " is no result";
            EXPECT_EQ(text.find("Protein: "), std::string::npos) << file << " holds the report";
        } else if (of.compare(of.size() - 3, 3, ".py") == 0) {
            EXPECT_NE(text.find("cmd.load(os.path.join(os.path.dirname(globals().get(\"__script__\", \"\")), \"" +
                                structure + "\")"),
                      std::string::npos)
                << file << " is not " << of;
        } else {
            EXPECT_EQ(text.rfind("open " + structure + ";\n", 0), 0u) << file << " is not " << of;
        }
    }
    // Nothing else: a refused structure takes its scripts with it, and no temporary file stays.
    std::set<std::string> entries;
    for (auto const& entry : std::filesystem::directory_iterator(out))
        if (entry.path().filename() != "alpha-sheets.txt" || entry.is_symlink()) entries.insert(entry.path().filename());
    EXPECT_EQ(entries, files);
}

INSTANTIATE_TEST_SUITE_P(Program, SharedTarget, testing::ValuesIn(sharedTargetRuns()), [](auto const& info) {
    SharedTargetRun const& c = info.param;
    return std::string(c.travo ? "Travo" : "") + c.row.name + (c.exchanged ? "Exchanged" : "") + "Threads" +
           c.threads;
});

namespace {

// Holds the reading end of a named pipe open and drains it, so that a program that opens the pipe to write goes on
// instead of waiting for a reader; what it writes is kept.
class PipeDrain {
public:
    explicit PipeDrain(std::string const& path) : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK)) {
        reader = std::thread([this] {
            while (!stopped) {
                if (!drain()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~PipeDrain() { stop(); }
    PipeDrain(PipeDrain const&) = delete;
    PipeDrain& operator=(PipeDrain const&) = delete;

    bool isOpen() const { return fd >= 0; }
    // What was written to the pipe.
    std::string stop() {
        if (reader.joinable()) {
            stopped = true;
            reader.join();
            drain();
        }
        return received;
    }

private:
    bool drain() {
        char buffer[4096];
        ssize_t const read = ::read(fd, buffer, sizeof buffer);
        if (read > 0) received.append(buffer, static_cast<std::size_t>(read));
        return read > 0;
    }

    int const fd;
    std::atomic<bool> stopped{false};
    std::string received;
    std::thread reader;
};

struct PipeCase {
    char const* name;
    bool travo;
    std::vector<std::string> flags;
    // The named pipe in the output directory, in place of one of a's files.
    std::string pipe;
    int status;
    // Standard error, "{out}" standing for the output directory.
    std::string message;
    std::set<std::string> written;
    // The input: the directory in/, or this file of it alone.
    std::string input = "";
};

void PrintTo(PipeCase const& c, std::ostream* out) { *out << c.name; }

class PipeTarget : public testing::TestWithParam<PipeCase> {};

} // namespace

// In a directory run no output is a file that the user named, nor in a run of one file into a directory: one whose
// target is a named pipe (or any other file that is not a regular file) is refused, without opening it, and the run
// goes on with the others. A report that would go into a pipe is not written either, with a warning.
TEST_P(PipeTarget, IsRefusedAndNeverWaitedFor) {
    PipeCase const& c = GetParam();
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
    for (auto name : {"a.pdb", "b.pdb"}) dir.write("in/" + std::string(name), readFile(VARN_TEST_DATA "/alpha_sheets_5ldh.pdb"));
    ASSERT_EQ(::mkfifo((out + c.pipe).c_str(), 0644), 0);
    PipeDrain drain(out + c.pipe);
    ASSERT_TRUE(drain.isOpen());
    std::vector<std::string> items = c.flags;
    items.insert(items.end(), {"-e", VARN_SOURCE_DIR "/data/maps/" + std::string(c.travo ? "travo/" : "varn/"),
                               in + c.input, out, "2"});
    Outcome const run = c.travo ? runTravo(items) : runVarn(items);
    EXPECT_EQ(drain.stop(), "") << "written into the pipe";
    EXPECT_EQ(run.status, c.status);
    std::string message = c.message;
    message.replace(message.find("{out}"), 5, out);
    EXPECT_EQ(run.err, message);
    std::set<std::string> written;
    for (auto const& entry : std::filesystem::directory_iterator(out))
        if (entry.path().filename() != c.pipe) written.insert(entry.path().filename());
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(std::filesystem::status(out + c.pipe).type(), std::filesystem::file_type::fifo);
}

INSTANTIATE_TEST_SUITE_P(
    Program, PipeTarget,
    testing::Values(
        PipeCase{"Structure", false, {"--write-pymol"}, "a.pdb", 3,
                 "Error writing protein file {out}a.pdb: Not a regular file\n",
                 {"alpha-sheets.txt", "b.pdb", "b.py"}},
        PipeCase{"PyMOLScript", false, {"--write-pymol", "--write-chimera"}, "a.py", 3,
                 "Error writing protein file {out}a.py: Not a regular file\n",
                 {"alpha-sheets.txt", "a.pdb", "a.cmd", "b.pdb", "b.py", "b.cmd"}},
        PipeCase{"ChimeraScript", false, {"--write-chimera"}, "a.cmd", 3,
                 "Error writing protein file {out}a.cmd: Not a regular file\n", {"alpha-sheets.txt", "a.pdb", "b.pdb",
                 "b.cmd"}},
        PipeCase{"Report", false, {}, "alpha-sheets.txt", 0,
                 "Warning: the report {out}alpha-sheets.txt was not written: Not a regular file\n", {"a.pdb", "b.pdb"}},
        PipeCase{"TravoStructure", true, {}, "a.pdb", 3, "Error writing protein file {out}a.pdb: Not a regular file\n",
                 {"b.pdb"}},
        PipeCase{"OneFileIntoDirectory", false, {"--write-pymol"}, "a.pdb", 3,
                 "Error writing protein file {out}a.pdb: Not a regular file\n", {"alpha-sheets.txt"}, "a.pdb"},
        PipeCase{"ScriptOfOneFileIntoDirectory", false, {"--write-pymol"}, "a.py", 3,
                 "Error writing protein file {out}a.py: Not a regular file\n", {"alpha-sheets.txt", "a.pdb"}, "a.pdb"},
        PipeCase{"TravoOneFileIntoDirectory", true, {}, "a.pdb", 3,
                 "Error writing protein file {out}a.pdb: Not a regular file\n", {}, "a.pdb"}),
    [](auto const& info) { return std::string(info.param.name); });

namespace {

struct RecordsOnlyCase {
    char const* name;
    bool travo;
    // Items after the maps: "{s}" stands for the structure in/s.pdb, "{in}" for its directory, "{link}" for a link
    // to it beside that directory.
    std::vector<std::string> items;
    // The output named in the message.
    std::string refused;
};

void PrintTo(RecordsOnlyCase const& c, std::ostream* out) { *out << c.name; }

class RecordsOnlyInPlace : public testing::TestWithParam<RecordsOnlyCase> {};

} // namespace

// The records alone never take the place of the structure they were read from, whatever names the output: nothing
// is written for it, and it counts as failed. To another file they are written as usual (Golden, TravoProgram).
TEST_P(RecordsOnlyInPlace, WritesNothing) {
    RecordsOnlyCase const& c = GetParam();
    TempDir const dir;
    std::string const structure = readFile(VARN_TEST_DATA "/1a1h_A01.pdb");
    std::string const in = dir.mkdir("in");
    std::string const input = dir.write("in/s.pdb", structure);
    std::filesystem::create_symlink("in/s.pdb", dir.file("link.pdb"));
    std::set<std::string> const entries = dir.entries();
    std::vector<std::string> items = {"--write-sse-only", "-e",
                                      VARN_SOURCE_DIR "/data/maps/" + std::string(c.travo ? "travo/" : "varn/")};
    for (std::string item : c.items) {
        if (item == "{s}") item = input;
        else if (item == "{in}") item = in;
        else if (item == "{link}") item = dir.file("link.pdb");
        items.push_back(item);
    }
    items.push_back("1");
    Outcome const run = c.travo ? runTravo(items) : runVarn(items);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Error writing protein file " + dir.file(c.refused) +
                           ": With --write-sse-only the records alone would replace the input file: give an output "
                           "path\n");
    EXPECT_TRUE(readFile(input) == structure) << "the input changed";
    EXPECT_EQ(dir.entries(), entries);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(in), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Program, RecordsOnlyInPlace,
    testing::Values(RecordsOnlyCase{"OnePath", false, {"{s}"}, "in/s.pdb"},
                    RecordsOnlyCase{"OnePathWithScripts", false, {"--write-pymol", "--write-chimera", "{s}"}, "in/s.pdb"},
                    RecordsOnlyCase{"OutputLinkedToTheInput", false, {"{s}", "{link}"}, "link.pdb"},
                    RecordsOnlyCase{"InputThroughALink", false, {"{link}"}, "link.pdb"},
                    RecordsOnlyCase{"DirectoryInPlace", false, {"{in}"}, "in/s.pdb"},
                    RecordsOnlyCase{"TravoOnePath", true, {"{s}"}, "in/s.pdb"},
                    RecordsOnlyCase{"TravoDirectoryInPlace", true, {"{in}"}, "in/s.pdb"}),
    [](auto const& info) { return std::string(info.param.name); });

// Each script is written or fails on its own: one that cannot be written leaves the other to be written.
TEST(Program, EachScriptFailsAlone) {
    TempDir const dir;
    std::string const input = dir.write("in.pdb", readFile(VARN_TEST_DATA "/1a1h_A01.pdb"));
    std::filesystem::create_directory(dir.file("out.cmd"));
    Outcome const run = runVarn({"--write-chimera", "--write-pymol", "-e", VARN_SOURCE_DIR "/data/maps/varn/", input,
                                 dir.file("out.pdb"), "1"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Error writing protein file " + dir.file("out.cmd") + ": " + std::strerror(EISDIR) + "\n");
    EXPECT_NE(readFile(dir.file("out.pdb")).find("HELIX    1"), std::string::npos);
    EXPECT_TRUE(isScript(dir.file("out.py")));
}

// A script that cannot be written is reported with its own path and reason; the structure's output stays.
TEST(Program, UnwritableScriptIsReportedAndTheOutputStays) {
    TempDir const dir;
    std::string const input = dir.write("in.pdb", readFile(VARN_TEST_DATA "/1a1h_A01.pdb"));
    std::filesystem::create_directory(dir.file("out.py"));
    Outcome const run =
        runVarn({"--write-pymol", "-e", VARN_SOURCE_DIR "/data/maps/varn/", input, dir.file("out.pdb"), "1"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Error writing protein file " + dir.file("out.py") + ": " + std::strerror(EISDIR) + "\n");
    EXPECT_NE(readFile(dir.file("out.pdb")).find("HELIX    1"), std::string::npos);
}

namespace {

// Runs a program with its bundled maps on one input, writing to output; the flags go first.
Outcome runWithMaps(std::string const& program, std::vector<std::string> items, std::string const& input,
                    std::string const& output) {
    items.insert(items.end(), {"-e", VARN_SOURCE_DIR "/data/maps/" + program + "/", input, output, "1"});
    return program == "travo" ? runTravo(items) : runVarn(items);
}

// The HELIX, SHEET and TURN records of a text, in order.
std::vector<std::string> secondaryStructure(std::string const& text) {
    std::vector<std::string> records;
    for (std::string const& line : splitLines(text))
        if (line.rfind("HELIX ", 0) == 0 || line.rfind("SHEET ", 0) == 0 || line.rfind("TURN  ", 0) == 0)
            records.push_back(line);
    return records;
}

// 1tos with the amide hydrogens (columns 13-16 " H  ") named otherwise.
std::string amideHydrogensNamed(std::string const& name) {
    std::string text;
    for (std::string line : splitLines(readFile(VARN_TEST_DATA "/1tos.pdb"))) {
        if (line.rfind("ATOM  ", 0) == 0 && line.compare(12, 4, " H  ") == 0) line.replace(12, 4, name);
        text += line + "\n";
    }
    return text;
}

} // namespace

// REMARK lines of other programs, in no standard layout, come out of both programs as they went in; only the
// blocks that a program writes anew are left out (travo assigns no sheets and keeps REMARK 700).
TEST(Program, ForeignRemarkLinesComeOutAsTheyWentIn) {
    std::vector<std::string> const foreign = {"REMARK    GENERATED BY TRJCONV", "REMARK Created with PyMOL",
                                              "REMARK   1XYZ", "REMARK 650HELIX OF ANOTHER PROGRAM",
                                              "REMARK 700SHEET OF ANOTHER PROGRAM",
                                              "REMARK 750TURN OF ANOTHER PROGRAM"};
    std::string text = readFile(VARN_TEST_DATA "/1tos.pdb");
    std::string inserted;
    for (std::string const& line : foreign) inserted += line + "\n";
    text.insert(text.find("REMARK"), inserted);
    TempDir const dir;
    std::string const input = dir.write("in.pdb", text);
    for (std::string const program : {"varn", "travo"}) {
        std::string const output = dir.file(program + ".pdb");
        Outcome const run = runWithMaps(program, {}, input, output);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> const lines = splitLines(readFile(output));
        for (std::string const& line : foreign) {
            bool const replaced = line.rfind("REMARK 650", 0) == 0 || line.rfind("REMARK 750", 0) == 0 ||
                                  (program == "varn" && line.rfind("REMARK 700", 0) == 0);
            std::string const written = line + std::string(80 - line.size(), ' ');
            EXPECT_EQ(std::count(lines.begin(), lines.end(), written), replaced ? 0 : 1) << program << ": " << line;
        }
    }
}

// Amide hydrogens named "HN" (force fields of molecular dynamics) or "D" (neutron structures) are taken as those
// named "H" are, by both programs.
struct AmideHydrogenCase {
    char const* program;
    char const* name;
};

void PrintTo(AmideHydrogenCase const& c, std::ostream* out) { *out << c.program << " " << c.name; }

class AmideHydrogenNames : public ::testing::TestWithParam<AmideHydrogenCase> {};

TEST_P(AmideHydrogenNames, AssignAsHDoes) {
    AmideHydrogenCase const& c = GetParam();
    TempDir const dir;
    std::string const named = dir.write("named.pdb", amideHydrogensNamed(c.name));
    Outcome const run = runWithMaps(c.program, {"--input-hydrogens"}, named, dir.file("named-out.pdb"));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    Outcome const reference =
        runWithMaps(c.program, {"--input-hydrogens"}, VARN_TEST_DATA "/1tos.pdb", dir.file("h-out.pdb"));
    ASSERT_EQ(reference.status, 0);
    std::vector<std::string> const expected = secondaryStructure(readFile(dir.file("h-out.pdb")));
    ASSERT_FALSE(expected.empty());
    expectSameLines(secondaryStructure(readFile(dir.file("named-out.pdb"))), expected);
}

INSTANTIATE_TEST_SUITE_P(Program, AmideHydrogenNames,
                         ::testing::Values(AmideHydrogenCase{"varn", " HN "}, AmideHydrogenCase{"varn", " D  "},
                                           AmideHydrogenCase{"travo", " HN "}, AmideHydrogenCase{"travo", " D  "}));

// A file without any amide hydrogen to take gets one warning with --input-hydrogens, and is written all the same;
// a file with them, or a run that computes them, gets none.
TEST(Program, InputHydrogensWarnOnceForAFileWithoutAny) {
    TempDir const dir;
    std::string const in = dir.mkdir("in");
    dir.write("in/with.pdb", readFile(VARN_TEST_DATA "/1tos.pdb"));
    dir.write("in/without.pdb", readFile(VARN_TEST_DATA "/1orc.pdb"));
    for (std::string const program : {"varn", "travo"}) {
        std::string const out = dir.mkdir(program);
        Outcome const run = runWithMaps(program, {"--input-hydrogens"}, in, out);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "Warning: no amide hydrogen in " + in +
                               "without.pdb for --input-hydrogens, so no hydrogen bond can be found and no helix or "
                               "sheet assigned; name the amide hydrogens H, HN or D, or run without "
                               "--input-hydrogens\n")
            << program;
        EXPECT_TRUE(std::filesystem::exists(out + "without.pdb")) << program;
        EXPECT_EQ(runWithMaps(program, {}, in, out).err, "") << program;
    }
}

namespace {

struct GoldenCase {
    // "varn" or "travo": the program and its bundled map set.
    char const* program;
    char const* input;
    char const* flag;
    char const* expected;
};

class Golden : public ::testing::TestWithParam<GoldenCase> {};

// The whole output of either scheme with its bundled maps, against reference files.
TEST_P(Golden, WholeOutput) {
    GoldenCase const& c = GetParam();
    TempDir const dir;
    std::string const output = dir.str() + "out.pdb";
    std::string const program = c.program;
    std::vector<std::string> items{"-e", VARN_SOURCE_DIR "/data/maps/" + program + "/",
                                   VARN_TEST_DATA "/" + std::string(c.input), output, "1"};
    if (*c.flag) items.insert(items.begin(), c.flag);
    Outcome const run = program == "travo" ? runTravo(items) : runVarn(items);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> const expected = splitLines(readFile(VARN_TEST_DATA "/golden/" + std::string(c.expected)));
    std::vector<std::string> const actual = splitLines(readFile(output));
    expectSameLines(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Program, Golden,
                         ::testing::Values(GoldenCase{"varn", "1a1h_A01.pdb", "", "1a1h_A01.pdb"},
                                           GoldenCase{"varn", "1a1h_A01.pdb", "--split-kinked-sses", "1a1h_A01_split.pdb"},
                                           GoldenCase{"varn", "1orc.pdb", "", "1orc.pdb"},
                                           GoldenCase{"varn", "1orc.pdb", "--write-sse-only", "1orc_sse.pdb"},
                                           GoldenCase{"travo", "1a8o.pdb", "", "travo_1a8o.pdb"},
                                           GoldenCase{"travo", "1orc.pdb", "", "travo_1orc.pdb"},
                                           GoldenCase{"travo", "1orc.pdb", "--write-sse-only", "travo_1orc_sse.pdb"},
                                           GoldenCase{"travo", "1tos.pdb", "", "travo_1tos.pdb"}));

} // namespace
