/*
 * Tests the command-line parser, the timer's arithmetic and text, and the file helpers that
 * resolve paths and list directories. Items go through parseItems, which hands them to Arguments
 * as an argv array. Each case checks how items are sorted into positionals, one-letter options and
 * long flags, or, when a set of known names is given, which exception and message a refused item
 * raises. The Paths fixture builds a small tree and moves the working directory into it with
 * WorkingDir, so relative paths resolve against a known place.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "argument/Arguments.h"
#include "argument/Exception.h"
#include "tools/File.h"
#include "tools/Timer.h"

namespace {

// items is taken by value so that data() gives writable char pointers, which stay valid for the
// whole constructor call. skipFirst is false, so the first item counts as a positional.
Argument::Arguments parseItems(std::vector<std::string> items, Argument::Known const* known = nullptr) {
    std::vector<char*> argv;
    for (auto& item : items) argv.push_back(item.data());
    return Argument::Arguments(static_cast<int>(argv.size()), argv.data(), false, known);
}

} // namespace

TEST(Arguments, SortsItemsIntoPositionalsOptionsAndFlags) {
    // Traced: "-eXYZ" keeps only its letter and takes "maps/" as its value. "-x" takes the empty
    // item, "--" becomes the empty flag, and the repeated "--write-pymol" collapses in the set.
    // Without known names nothing is refused.
    auto const args = parseItems({"varn", "--write-pymol", "in", "-eXYZ", "maps/", "", "--write-pymol=1", "-x", "",
                                  "--", "4", "--write-pymol"});
    EXPECT_EQ(args.getArguments(), (std::vector<std::string>{"varn", "in", "", "4"}));
    EXPECT_EQ(args.size(), 4u);
    EXPECT_EQ(args.getOption('e'), "maps/");
    EXPECT_EQ(args.getOption('x'), "");
    EXPECT_EQ(args.getOptions().size(), 2u);
    EXPECT_EQ(args.getFlags(), (std::unordered_set<std::string>{"write-pymol", "write-pymol=1", ""}));
    EXPECT_TRUE(args.hasFlag("write-pymol"));
    EXPECT_FALSE(args.hasFlag("help"));
}

TEST(Arguments, SingleDashOptionTakesTheNextItem) {
    // A single dash always starts a one-letter option, so "-help" is option h with value "x" and
    // never the flag help.
    auto const args = parseItems({"-help", "x", "-e", "."});
    EXPECT_FALSE(args.hasFlag("help"));
    EXPECT_EQ(args.getOption('h'), "x");
    EXPECT_EQ(args.getOption('e'), ".");
    EXPECT_EQ(args.size(), 0u);
}

TEST(Arguments, OptionLookup) {
    auto const args = parseItems({"-e", "a"});
    std::string const fallback = "none";
    EXPECT_TRUE(args.hasOption('e'));
    EXPECT_FALSE(args.hasOption('f'));
    EXPECT_EQ(args.getOption('e', fallback), "a");
    // The fallback overload returns the caller's own string by reference, so its address is the
    // fallback's.
    EXPECT_EQ(&args.getOption('f', fallback), &fallback);
    EXPECT_THROW(args.getOption('f'), std::out_of_range);
}

TEST(Arguments, SkipFirstDropsTheProgramPath) {
    char program[] = "varn", item[] = "in";
    char* argv[] = {program, item};
    Argument::Arguments const args(2, argv, true);
    EXPECT_EQ(args.getArguments(), std::vector<std::string>{"in"});
}

TEST(Arguments, StringFormSplitsOnAnyWhiteSpace) {
    Argument::Arguments const args("a  b\tc");
    EXPECT_EQ(args.getArguments(), (std::vector<std::string>{"a", "b", "c"}));
    // White space alone gives no items at all.
    EXPECT_EQ(Argument::Arguments(" \t ").size(), 0u);
    EXPECT_EQ(Argument::Arguments("-e x --help y").getOption('e'), "x");
}

struct ParseFailure {
    std::vector<std::string> items;
    std::string message;
};

// Lets gtest show a parameter as its items in test names and failure output.
void PrintTo(ParseFailure const& failure, std::ostream* out) { *out << testing::PrintToString(failure.items); }

class ArgumentsFailure : public testing::TestWithParam<ParseFailure> {};

// A program that reads the flags help and write-pymol and the option e.
Argument::Known const known{{"help", "write-pymol"}, {'e'}};

// Each of the three exception types is caught on its own, so a refusal of another kind escapes and
// fails the test even when its message would match.
TEST_P(ArgumentsFailure, ReportsTheItem) {
    try {
        parseItems(GetParam().items, &known);
        FAIL() << "no exception";
    } catch (Argument::Exception::MissingOptionValue const& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    } catch (Argument::Exception::DuplicateOption const& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    } catch (Argument::Exception::UnknownOption const& e) {
        EXPECT_EQ(e.what(), GetParam().message);
    }
}

// An item that begins with a dash, or no next item at all, leaves -e without a value, so "--help"
// after -e is never taken as its value.
INSTANTIATE_TEST_SUITE_P(
    Items, ArgumentsFailure,
    testing::Values(ParseFailure{{"--help", "-e"}, "Missing option value for -e."},
                    ParseFailure{{"-e", "--help"}, "Missing option value for -e."},
                    ParseFailure{{"-e", "-x", "a"}, "Missing option value for -e."},
                    // The value test comes before the duplicate test.
                    ParseFailure{{"-e", "a", "-e"}, "Missing option value for -e."},
                    ParseFailure{{"-e", "a", "-e", "b"}, "Duplicate option -e."},
                    // A known letter with more text would lose the text and take the next item as its value.
                    ParseFailure{{"-ex", "maps/", "in.pdb", "1"}, "Unknown option -ex."},
                    ParseFailure{{"-e=maps/", "in.pdb", "out.pdb", "1"}, "Unknown option -e=maps/."},
                    ParseFailure{{"-emaps/", "in.pdb", "1"}, "Unknown option -emaps/."},
                    // An unknown option is refused before it can take the next item as its value.
                    ParseFailure{{"-v", "in.pdb", "out.pdb", "4"}, "Unknown option -v."},
                    ParseFailure{{"-v"}, "Unknown option -v."},
                    ParseFailure{{"-v", "-e", "a"}, "Unknown option -v."},
                    ParseFailure{{"-help", "x"}, "Unknown option -help."},
                    ParseFailure{{"in", "--bogus", "4"}, "Unknown option --bogus."},
                    ParseFailure{{"--writepymol"}, "Unknown option --writepymol."},
                    ParseFailure{{"--write-pymol=yes"}, "Unknown option --write-pymol=yes."},
                    ParseFailure{{"--"}, "Unknown option --."},
                    ParseFailure{{"a", "-", "b"}, "Unknown option -."}));

TEST(Arguments, KnownNamesAreTaken) {
    auto const args = parseItems({"varn", "--write-pymol", "-e", "maps/", "in", "--help", "4"}, &known);
    EXPECT_EQ(args.getArguments(), (std::vector<std::string>{"varn", "in", "4"}));
    EXPECT_EQ(args.getOption('e'), "maps/");
    EXPECT_EQ(args.getFlags(), (std::unordered_set<std::string>{"write-pymol", "help"}));
}

// Without a set of known names nothing is refused, but a lone "-" names no option at all.
TEST(Arguments, LoneDashIsNoOption) {
    EXPECT_THROW(parseItems({"a", "-", "b"}), Argument::Exception::UnknownOption);
}

TEST(Timer, StoppedTimerKeepsItsTime) {
    Tools::Timer timer(false);
    EXPECT_EQ(timer.getElapsedTime(), 0u);
    timer.pause();
    EXPECT_EQ(timer.getElapsedTime(), 0u);
    timer.start();
    timer.start();
    timer.pause();
    // A second start on a running timer must not reset it. pause freezes the count, and less than
    // a second passes, so the time is at most 1.
    EXPECT_LE(timer.getElapsedTime(), 1u);
    timer.reset();
    EXPECT_EQ(timer.getElapsedTime(), 0u);
    // A timer made with true is running from construction.
    EXPECT_LE(Tools::Timer(true).getElapsedTime(), 1u);
}

TEST(Timer, SplitsSeconds) {
    Tools::Timer const timer(false);
    // getDays counts modulo 1000, as the three-digit day field in the text needs, so 1001 days
    // gives 1.
    unsigned long const seconds = 86400ul * 1001 + 2 * 3600 + 3 * 60 + 4;
    EXPECT_EQ(timer.getDays(seconds), 1u);
    EXPECT_EQ(timer.getHours(seconds), 2u);
    EXPECT_EQ(timer.getMinutes(seconds), 3u);
    EXPECT_EQ(timer.getSeconds(seconds), 4u);
}

TEST(Timer, TimeText) {
    Tools::Timer const timer(false);
    // The last case, exactly 1000 days, wraps round to zero days.
    std::vector<std::pair<unsigned long, std::string>> const cases = {
        {0, "000:00:00:00"},
        {59, "000:00:00:59"},
        {86400 + 2 * 3600 + 3 * 60 + 4, "001:02:03:04"},
        {86400ul * 1000 - 1, "999:23:59:59"},
        {86400ul * 1000, "000:00:00:00"},
    };
    for (auto const& [seconds, text] : cases) {
        std::ostringstream out;
        // The "|007" tail checks that getTime returns the same stream and leaves its fill
        // character at '0'.
        timer.getTime(out, seconds) << '|' << std::setw(3) << 7;
        EXPECT_EQ(out.str(), text + "|007") << seconds;
    }
}

class Paths : public testing::Test {
protected:
    void SetUp() override {
        dir.mkdir("work/in");
        dir.mkdir("work/out");
        dir.mkdir("outside");
        dir.write("work/in/1abc.pdb");
    }
    TempDir dir;
};

TEST_F(Paths, Normalisation) {
    // canonical resolves any symbolic link in the temporary path, as the working directory that
    // the system reports does.
    std::string const cwd = std::filesystem::canonical(dir.str() + "work").string() + "/";
    WorkingDir const inside(dir.str() + "work");
    EXPECT_EQ(Tools::File::getPathToWorkingDir(), cwd);
    // The cases pin behaviour that differs by kind. An existing file gains the working directory,
    // and a directory gains a final "/", with the prefix only when it starts with "..". A missing
    // path stays as given unless it starts with "..", and no path is simplified, so "./" and ".."
    // segments remain.
    std::vector<std::pair<std::string, std::string>> const cases = {
        {".", cwd},
        {"./", "./"},
        {"in/1abc.pdb", cwd + "in/1abc.pdb"},
        {"./in/1abc.pdb", cwd + "./in/1abc.pdb"},
        {"in/new.pdb", "in/new.pdb"},
        {"out", "out/"},
        {"out/", "out/"},
        {"../outside", cwd + "../outside/"},
        {"../outside/", cwd + "../outside/"},
        {"../missing", cwd + "../missing"},
        {cwd + "in/1abc.pdb", cwd + "in/1abc.pdb"},
        {cwd + "in", cwd + "in/"},
        {"/no/such/file.pdb", "/no/such/file.pdb"},
    };
    for (auto const& [path, expected] : cases) EXPECT_EQ(Tools::File::getAbsolutePath(path), expected) << path;
}

TEST_F(Paths, RootWorkingDirectoryGivesTwoSlashes) {
    WorkingDir const root("/");
    // The helper's rule of ending the working directory with "/" turns the root into "//".
    EXPECT_EQ(Tools::File::getPathToWorkingDir(), "//");
    EXPECT_EQ(Tools::File::getAbsolutePath("."), "//");
}

TEST_F(Paths, WorkingDirectoryLongerThanAPage) {
    std::string deep = dir.str() + "work";
    {
        // Built step by step: a single call with the whole path would exceed the system's path limit.
        WorkingDir const start(deep);
        for (int i = 0; i < 40; ++i) {
            // The last of 40 levels uses 'a' + 39 % 26, which is 'n', as the suffix check expects.
            // 40 levels of 201 bytes pass 8000.
            std::string const name(200, static_cast<char>('a' + i % 26));
            std::filesystem::create_directory(name);
            std::filesystem::current_path(name);
            deep += "/" + name;
        }
        std::string const cwd = Tools::File::getPathToWorkingDir();
        EXPECT_GT(cwd.size(), 8000u);
        EXPECT_EQ(cwd.substr(cwd.size() - 202), "/" + std::string(200, 'n') + "/");
        EXPECT_EQ(Tools::File::getAbsolutePath("."), cwd);
    }
}

TEST_F(Paths, UnreadableWorkingDirectoryIsAnError) {
    std::string const gone = dir.mkdir("gone");
    WorkingDir const inside(gone);
    // Removing the directory while inside it makes reading the working directory fail with ENOENT.
    // WorkingDir's destructor ignores errors, so going back still works.
    std::filesystem::remove(gone);
    try {
        Tools::File::getPathToWorkingDir();
        FAIL() << "no exception";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Error reading the working directory: No such file or directory");
    }
}

TEST(ListFiles, MatchesTheExtensionBytewiseAndSorts) {
    TempDir const dir;
    // The names cover letter case, a bare extension, a longer suffix, a directory and a file in a
    // subdirectory.
    for (auto name : {"a.pdb", "B.pdb", ".pdb", "c.PDB", "d.pdb.bak", "aa.pdb"}) dir.write(name);
    dir.mkdir("e.pdb");
    dir.mkdir("sub");
    dir.write("sub/f.pdb");

    std::vector<std::string> files{"kept"};
    Tools::File::listFiles(files, dir.str(), ".pdb");
    // Only an exact byte match of the suffix on a longer name counts, so "c.PDB", "d.pdb.bak" and
    // ".pdb" are left out while the directory "e.pdb" is taken. "sub/f.pdb" is not reached. Names
    // sort bytewise ("B" before "a") and are appended after "kept".
    EXPECT_EQ(files, (std::vector<std::string>{"kept", "B.pdb", "a.pdb", "aa.pdb", "e.pdb"}));

    std::vector<std::string> all;
    // An empty extension matches every entry, yet "." and ".." never appear.
    Tools::File::listFiles(all, dir.str(), "");
    EXPECT_EQ(all, (std::vector<std::string>{".pdb", "B.pdb", "a.pdb", "aa.pdb", "c.PDB", "d.pdb.bak", "e.pdb",
                                             "sub"}));
}

TEST(ListFiles, MissingDirectory) {
    TempDir const dir;
    std::vector<std::string> files;
    try {
        Tools::File::listFiles(files, dir.str() + "none/", ".pdb");
        FAIL() << "no exception";
    } catch (std::runtime_error const& e) {
        // The message names the path as given, followed by the system's error text.
        EXPECT_EQ(std::string(e.what()), "Error opening " + dir.str() + "none/: No such file or directory");
    }
}
