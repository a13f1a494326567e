/*
 * Runs Workflow::main end to end with a test scheme, capturing both standard streams, and checks
 * exit status, progress text, messages and the files left on disk. MarkerScheme's parts react to
 * the first word of each input file, so a test chooses a failure by writing that word.
 * FlushNotingScheme and TeamNotingScheme swap in writers that record whether an AtomicFile result
 * was flushed to disk and the largest OpenMP team seen. The tests expect status 0 on success, 1
 * for setup errors, 2 for malformed command lines and 3 when any file failed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <omp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "tools/AtomicFile.h"
#include "workflow/Main.h"
#include "workflow/Workflow.h"

namespace {

// A scheme steered by the input's first word: "throw" fails to parse, "skip" parses to nothing, "noatoms" parses
// to a structure without atoms, "noclass" fails to classify, "nowrite" fails to write; any other word is written
// as "classified <word>". The flags fail-parser, fail-classifier and fail-writer make the factories fail; the main
// scheme's -e, --write-pymol and --write-sse-only are taken and have no effect.
class MarkerParser : public Workflow::Scheme::Parser {
public:
    // The first whitespace-separated word becomes the protein id, which is how the classifier and
    // writer later see the marker.
    std::unique_ptr<Protein::Protein> parse(std::string const& path) const override {
        std::string word;
        std::ifstream(path) >> word;
        if (word == "throw") throw std::runtime_error("unreadable");
        if (word == "skip") return nullptr;
        auto protein = std::make_unique<Protein::Protein>(word);
        // Every protein except "noatoms" gets chain A with one residue and one CA atom, enough to
        // pass the workflow's check for atoms.
        if (word != "noatoms") protein->addChain('A').addResidue("GLY", 1, ' ').addAtom(0.0, 0.0, 0.0, "CA", 0.0);
        return protein;
    }
};

class MarkerClassifier : public Workflow::Scheme::Classifier {
public:
    // Classification does nothing except throw for the "noclass" marker.
    void classify(Protein::Protein& protein) const override {
        if (protein.getProteinId() == "noclass") throw std::runtime_error("no turns");
    }
};

class MarkerWriter : public Workflow::Scheme::Writer {
public:
    void write(std::string const& path, Protein::Protein const& protein) const override {
        if (protein.getProteinId() == "nowrite") throw std::runtime_error("disk full");
        // Writes straight to the path, so the output holds "classified " followed by the id read
        // from the input.
        std::ofstream(path) << "classified " << protein.getProteinId();
    }
};

class MarkerScheme : public Workflow::Scheme::Scheme {
public:
    // The factories throw the flag's own name, which the workflow puts into its "Error creating
    // ..." message.
    std::unique_ptr<Workflow::Scheme::Parser> parser(Argument::Arguments const& arguments) const override {
        failIf(arguments, "fail-parser");
        return std::make_unique<MarkerParser>();
    }
    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const& arguments) const override {
        failIf(arguments, "fail-classifier");
        return std::make_unique<MarkerClassifier>();
    }
    std::unique_ptr<Workflow::Scheme::Writer> writer(Argument::Arguments const& arguments) const override {
        failIf(arguments, "fail-writer");
        return std::make_unique<MarkerWriter>();
    }
    void usage() const override { std::cout << "marker usage" << std::endl; }
    // The first list holds the long flags and the second the short options; the tests show that -e
    // takes a value.
    Argument::Known known() const override {
        return {{"fail-parser", "fail-classifier", "fail-writer", "write-pymol", "write-sse-only"}, {'e'}};
    }

private:
    static void failIf(Argument::Arguments const& arguments, std::string const& flag) {
        if (arguments.hasFlag(flag)) throw std::runtime_error(flag);
    }
};

// The marker scheme with a writer that writes through AtomicFile and notes, for each output name, whether the
// result waited for the disk.
class FlushNotingScheme : public MarkerScheme {
public:
    using Flushes = std::map<std::string, bool>;

    // Each writer holds a reference to the scheme's map, so the scheme must outlive the run;
    // mutable lets the const factory hand it out.
    std::unique_ptr<Workflow::Scheme::Writer> writer(Argument::Arguments const&) const override {
        return std::make_unique<Writer>(flushes);
    }
    mutable Flushes flushes;

private:
    class Writer : public Workflow::Scheme::Writer {
    public:
        explicit Writer(Flushes& flushes) : flushes(flushes) {}
        void write(std::string const& path, Protein::Protein const& protein) const override {
            // The text goes through AtomicFile and is committed before flushesToDisk is read.
            Tools::AtomicFile file(path);
            file.stream() << "classified " << protein.getProteinId();
            file.commit();
#pragma omp critical(noteFlush)
            // Writers run concurrently in a directory run, so the named critical section
            // serialises updates of the shared map, keyed by file name.
            flushes[path.substr(path.rfind('/') + 1)] = file.flushesToDisk();
        }

    private:
        Flushes& flushes;
    };
};

// The marker scheme with a writer that notes the largest team of threads it ran in.
class TeamNotingScheme : public MarkerScheme {
public:
    std::unique_ptr<Workflow::Scheme::Writer> writer(Argument::Arguments const&) const override {
        return std::make_unique<Writer>(largestTeam);
    }
    mutable std::atomic<int> largestTeam{0};

private:
    class Writer : public MarkerWriter {
    public:
        explicit Writer(std::atomic<int>& largestTeam) : largestTeam(largestTeam) {}
        void write(std::string const& path, Protein::Protein const& protein) const override {
            // Outside a parallel region omp_get_num_threads returns 1, inside it the size of the
            // current team.
            int const team = omp_get_num_threads();
            // A lock-free maximum: a failed compare_exchange_weak reloads seen, so the loop ends
            // once another thread stored a team at least as large or this store succeeded.
            for (int seen = largestTeam; seen < team && !largestTeam.compare_exchange_weak(seen, team);) {
            }
            MarkerWriter::write(path, protein);
        }

    private:
        std::atomic<int>& largestTeam;
    };
};

// Runs the program on the items after the program path, capturing both streams.
Outcome runProgram(std::vector<std::string> items, Workflow::Scheme::Scheme const& scheme = MarkerScheme()) {
    // "varn" stands in as argv[0]; the char pointers point into items' own buffers, which live
    // until main returns.
    items.insert(items.begin(), "varn");
    std::vector<char*> argv;
    for (auto& item : items) argv.push_back(item.data());
    std::ostringstream out, err;
    // Both streams are redirected for the call and restored afterwards, so output from later code
    // reaches the real terminal.
    auto* const oldOut = std::cout.rdbuf(out.rdbuf());
    auto* const oldErr = std::cerr.rdbuf(err.rdbuf());
    int const status = Workflow::main(scheme, static_cast<int>(argv.size()), argv.data());
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, out.str(), err.str()};
}

// The standard output of a successful run without its closing line, which must follow an empty line and
// report a run shorter than a second (or one that just crossed a second boundary).
std::string withoutClosingLine(std::string const& out) {
    // The closing line must be exactly this text, one digit 0 or 1, then a newline. Its leading
    // newline is the empty line, so the kept text ends with the newline before it.
    std::string const closing = "\nFinished after 000:00:00:0";
    auto const at = out.rfind(closing);
    if (at == std::string::npos || out.size() != at + closing.size() + 2 || out.back() != '\n' ||
        (out[out.size() - 2] != '0' && out[out.size() - 2] != '1'))
        return "unexpected closing line in: " + out;
    return out.substr(0, at);
}

bool endsWith(std::string const& text, std::string const& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Parallel runs print errors in no fixed order, so the lines are sorted before comparison.
std::vector<std::string> sortedLines(std::string const& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Lists a directory as sorted "name=content" entries, so one comparison checks which files exist
// and what each holds.
std::vector<std::string> listing(std::string const& dir) {
    std::vector<std::string> names;
    for (auto const& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string() + "=" + readFile(entry.path().string()));
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(Workflow, EmptyDirectory) {
    TempDir const dir;
    // An empty directory is a successful run over zero files, with only the starting bar drawn.
    Outcome const run = runProgram({dir.str(), "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(withoutClosingLine(run.out), "Initializing\n\nClassifying (0)\n" + bar("0", 0) + "\n");
}

TEST(Workflow, DirectoryRunTakesOnlyPdbNames) {
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out1 = dir.mkdir("out1"), out8 = dir.mkdir("out8");
    // Only exact, case-sensitive ".pdb" endings with a non-empty stem are taken. ".pdb", "c.PDB"
    // and "d.pdb.bak" are skipped, while the directory "e.pdb" is counted and then fails, giving
    // three files and status 3.
    for (auto name : {"a.pdb", "B.pdb", ".pdb", "c.PDB", "d.pdb.bak"}) dir.write(std::string("in/") + name, name);
    dir.mkdir("in/e.pdb");
    std::string const failure = "Error reading protein file " + in + "e.pdb: Is a directory\n";

    Outcome const single = runProgram({in, out1, "1"});
    EXPECT_EQ(single.status, 3);
    EXPECT_EQ(withoutClosingLine(single.out), "Initializing\n\nClassifying (3)\n" + bar("0", 0) + bar("33", 16) +
                                                  bar("66", 33) + bar("100", 50) + "\n");
    EXPECT_EQ(single.err, failure);
    std::vector<std::string> const expected = {"B.pdb=classified B.pdb", "a.pdb=classified a.pdb"};
    EXPECT_EQ(listing(out1), expected);

    // Scheme options may stand among the positional items. With eight threads the bars can come in
    // any order, so only the first and last are checked.
    Outcome const parallel = runProgram({"--write-pymol", in, "-e", "x", out8, "8"});
    EXPECT_EQ(parallel.status, 3);
    std::string const head = "Initializing\n\nClassifying (3)\n" + bar("0", 0);
    std::string const text = withoutClosingLine(parallel.out);
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_TRUE(endsWith(text, bar("100", 50) + "\n")) << text;
    EXPECT_EQ(parallel.err, failure);
    EXPECT_EQ(listing(out8), expected);
}

// With no output path the results replace their inputs; y.txt is not a .pdb name and stays
// untouched.
TEST(Workflow, SingleInputReplacesEveryListedFile) {
    TempDir const dir;
    dir.write("x.pdb", "x");
    dir.write("y.txt", "y");
    EXPECT_EQ(runProgram({dir.str(), "2"}).status, 0);
    EXPECT_EQ(listing(dir.str()), (std::vector<std::string>{"x.pdb=classified x", "y.txt=y"}));
}

TEST(Workflow, FailedFilesAreReportedAndCounted) {
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
    // Each marker takes the one road named in MarkerParser's comment; "skip" leaves neither output
    // nor message.
    for (auto word : {"throw", "skip", "noatoms", "noclass", "nowrite", "ok"})
        dir.write("in/" + std::string(word) + ".pdb", word);

    Outcome const run = runProgram({in, out, "4"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(sortedLines(run.err), (std::vector<std::string>{
                                        "Error during classification of " + in + "noclass.pdb: no turns",
                                        "Error reading protein file " + in + "throw.pdb: unreadable",
                                        "Error writing protein file " + out + "nowrite.pdb: disk full",
                                        "Warning: no atoms read from " + in + "noatoms.pdb",
                                    }));
    // A structure without atoms still gets its output when that output is in another directory.
    EXPECT_EQ(listing(out), (std::vector<std::string>{"noatoms.pdb=classified noatoms", "ok.pdb=classified ok"}));
    std::string const text = withoutClosingLine(run.out);
    EXPECT_TRUE(endsWith(text, bar("100", 50) + "\n")) << text;
}

// Every file is tried, and the run ends with status 3 when any of them failed; a file that the parser skips, or one
// that only earns a warning, is no failure.
TEST(Workflow, StatusTellsWhetherAFileFailed) {
    std::vector<std::pair<std::string, int>> const cases = {{"ok", 0},    {"skip", 0},    {"noatoms", 0},
                                                            {"throw", 3}, {"noclass", 3}, {"nowrite", 3}};
    for (auto const& [word, status] : cases) {
        TempDir const dir;
        std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
        dir.write("in/a.pdb", word);
        dir.write("in/b.pdb", "ok");
        // b.pdb must still be written, whatever happened to a.pdb, so one failed file does not
        // stop the rest.
        Outcome const directory = runProgram({in, out, "2"});
        EXPECT_EQ(directory.status, status) << word;
        EXPECT_NE(withoutClosingLine(directory.out).rfind(bar("100", 50)), std::string::npos) << directory.out;
        EXPECT_EQ(readFile(out + "b.pdb"), "classified ok") << word;
        // The same marker through the single-file road must give the same status.
        Outcome const single = runProgram({in + "a.pdb", dir.str() + "single.pdb", "1"});
        EXPECT_EQ(single.status, status) << word;
        EXPECT_NE(withoutClosingLine(single.out).rfind(bar("100", 50)), std::string::npos) << single.out;
    }
}

// A file from which no atom was read is never replaced by its own output, however the paths name it; an output
// elsewhere is still written (above).
TEST(Workflow, InputWithoutAtomsIsNeverReplaced) {
    TempDir const dir;
    std::string const in = dir.mkdir("in");
    std::string const input = dir.write("in/noatoms.pdb", "noatoms");
    std::string const link = dir.file("link.pdb"), hardLink = dir.file("hard.pdb");
    std::filesystem::create_symlink(input, link);
    std::filesystem::create_hard_link(input, hardLink);
    // The directory's entries are taken once, so any temporary or extra file left by a run shows
    // up as a difference.
    std::set<std::string> const entries = dir.entries();
    std::vector<std::pair<std::vector<std::string>, std::string>> const runs = {
        {{input, "1"}, input},
        {{link, "1"}, link},
        {{input, in, "1"}, input},
        {{input, link, "1"}, input},
        {{input, hardLink, "1"}, input},
        {{in, "2"}, input},
        {{in, dir.str() + "in/../in", "2"}, input},
    };
    for (auto const& [items, reported] : runs) {
        // The input is rewritten before each run, so a run that replaced it would be caught by the
        // checks below.
        writeFile(input, "noatoms");
        Outcome const run = runProgram(items);
        EXPECT_EQ(run.status, 0) << items[0] << " " << items[1];
        // The reported path is the first item as given, so a link is named by its own path. The
        // extra clause appears only when the output would have replaced the input.
        EXPECT_EQ(run.err, "Warning: no atoms read from " + reported + ", so the file was left as it was\n");
        EXPECT_EQ(readFile(input), "noatoms") << items[0] << " " << items[1];
        EXPECT_EQ(dir.entries(), entries);
        EXPECT_EQ(listing(in), std::vector<std::string>{"noatoms.pdb=noatoms"});
    }
}

// A directory run reads regular files, links to them included, and reports every other entry without opening it:
// opening a named pipe waits for a writer that may never come.
TEST(Workflow, DirectoryRunReadsRegularFilesOnly) {
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
    dir.write("in/a.pdb", "a");
    std::filesystem::create_symlink(in + "a.pdb", in + "b.pdb");
    std::string const pipe = in + "p.pdb";
    // The named pipe ends in .pdb, so the directory run counts it as the third entry after a.pdb
    // and the link b.pdb.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Should the program open the pipe, this writer answers, so that the test fails instead of hanging.
    std::atomic<bool> finished{false};
    std::thread writer([&] {
        while (!finished) {
            // A non-blocking write-only open of a pipe succeeds only while some process has it
            // open for reading, so this writer answers only a program that opened the pipe.
            int const fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                EXPECT_EQ(::write(fd, "p", 1), 1);
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    Outcome const run = runProgram({in, out, "2"});
    finished = true;
    writer.join();

    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Error reading protein file " + pipe + ": Not a regular file\n");
    // The link is followed, so b.pdb holds the result of a.pdb's text.
    EXPECT_EQ(listing(out), (std::vector<std::string>{"a.pdb=classified a", "b.pdb=classified a"}));
    std::string const head = "Initializing\n\nClassifying (3)\n" + bar("0", 0);
    std::string const text = withoutClosingLine(run.out);
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_TRUE(endsWith(text, bar("100", 50) + "\n")) << text;
}

TEST(Workflow, ManyFilesDrawAboutAHundredBars) {
    TempDir const dir;
    // The names 1000.pdb to 1249.pdb give 250 files.
    for (int i = 0; i < 250; ++i) dir.write(std::to_string(1000 + i) + ".pdb", "p");
    Outcome const run = runProgram({dir.str(), "1"});
    std::string const text = withoutClosingLine(run.out);
    // The 0 percent bar, every third count (the first at 1 percent), and the last file.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 1 + 83 + 1);
    // Percentages are truncated. Count 3 is 1.2 percent and shows as 1, count 6 shows as 2, count
    // 249 (99.6 percent) shows as 99, and 83 bars fall at counts 3 to 249.
    std::string const start = "Classifying (250)\n" + bar("0", 0) + bar("1", 0) + bar("2", 1);
    EXPECT_NE(text.find(start), std::string::npos);
    EXPECT_TRUE(endsWith(text, bar("99", 49) + bar("100", 50) + "\n")) << text;
}

TEST(Workflow, SingleFile) {
    TempDir const dir;
    std::string const out = dir.mkdir("out");
    dir.write("in.pdb", "one");

    Outcome const toDir = runProgram({dir.str() + "in.pdb", out, "1"});
    EXPECT_EQ(toDir.status, 0);
    // Unlike a directory run, a single-file run prints no empty line after Initializing.
    EXPECT_EQ(withoutClosingLine(toDir.out), "Initializing\nClassifying (1)\n" + bar("0", 0) + bar("100", 50) + "\n");
    EXPECT_EQ(toDir.err, "");
    EXPECT_EQ(readFile(out + "in.pdb"), "classified one");

    {
        // A relative input path is resolved against the working directory.
        WorkingDir const inside(dir.str());
        EXPECT_EQ(runProgram({"in.pdb", "out/named.pdb", "1"}).status, 0);
        // With one path the file is classified in place; -e takes "." as its value and 3 is the
        // thread count.
        EXPECT_EQ(runProgram({"-e", ".", "in.pdb", "3", "--write-sse-only"}).status, 0);
    }
    EXPECT_EQ(readFile(out + "named.pdb"), "classified one");
    EXPECT_EQ(readFile(dir.str() + "in.pdb"), "classified one");
}

// The input cannot be made again, earlier outputs can: only results that replace their input wait for the disk,
// however the paths name it.
TEST(Workflow, OnlyResultsThatReplaceTheirInputAreFlushedToDisk) {
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
    dir.write("in/a.pdb", "a");
    dir.write("in/b.pdb", "b");
    std::string const single = dir.write("single.pdb", "s");
    struct Run {
        std::vector<std::string> items;
        FlushNotingScheme::Flushes expected;
    };
    std::vector<Run> const runs = {
        {{in, out, "2"}, {{"a.pdb", false}, {"b.pdb", false}}}, // new outputs
        {{in, out, "2"}, {{"a.pdb", false}, {"b.pdb", false}}}, // replacing earlier outputs
        {{in, "2"}, {{"a.pdb", true}, {"b.pdb", true}}},
        {{in, dir.str() + "in/../in", "2"}, {{"a.pdb", true}, {"b.pdb", true}}},
        {{single, "1"}, {{"single.pdb", true}}},
        {{single, out, "1"}, {{"single.pdb", false}}},
        {{single, out + "single.pdb", "1"}, {{"single.pdb", false}}},
    };
    for (Run const& run : runs) {
        // A fresh scheme for each run keeps the map of flushes from one run out of the next.
        FlushNotingScheme const scheme;
        EXPECT_EQ(runProgram(run.items, scheme).status, 0);
        EXPECT_EQ(scheme.flushes, run.expected) << run.items[0] << " " << run.items[1];
    }
}

// An output in place whose old text cannot be removed afterwards is no failure, but the file that keeps the old
// text is named.
TEST(Workflow, OldTextThatStaysIsNamed) {
    TempDir const dir;
    std::string const input = dir.write("in.pdb", "one");
    std::string const output = dir.write("out.pdb", "old");
    // The child process keeps the ban on removing files away from the test process; exit code 77
    // marks a system where that ban cannot be set.
    int const status = inChildProcess([&] {
        if (!forbidUnlink()) _exit(77);
        Outcome const run = runProgram({input, output, "1"}, FlushNotingScheme());
        EXPECT_EQ(run.status, 0);
        // Apart from the input and the output, exactly one file must remain: the one holding the
        // old text, which the warning names.
        std::set<std::string> left = dir.entries();
        left.erase("in.pdb");
        left.erase("out.pdb");
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(run.err, "Warning: " + output + " was replaced, but its old text could not be removed from " +
                               dir.file(*left.begin()) + ": " + std::strerror(EPERM) + "\n");
    });
    if (status == 77) GTEST_SKIP() << "the test cannot forbid removing files here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(output), "classified one");
    std::set<std::string> const names = dir.entries();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(readFile(dir.file(*names.begin())), "old");
}

TEST(Workflow, MissingInputFile) {
    TempDir const dir;
    // A missing input counts as a failed file, status 3, and no output is created.
    Outcome const run = runProgram({dir.str() + "none.pdb", dir.str() + "out.pdb", "1"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(withoutClosingLine(run.out), "Initializing\nClassifying (1)\n" + bar("0", 0) + bar("100", 50) + "\n");
    EXPECT_EQ(run.err, "Input file not found at " + dir.str() + "none.pdb\n");
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "out.pdb"));
}

TEST(Workflow, DirectoryInputNeedsDirectoryOutput) {
    TempDir const dir;
    std::string const in = dir.mkdir("in");
    dir.write("in/a.pdb", "a");
    dir.write("out.pdb", "old");
    // A directory input with a file output is refused before any file is read, leaving both
    // untouched.
    Outcome const run = runProgram({in, dir.str() + "out.pdb", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Initializing\n\n");
    EXPECT_EQ(run.err, "Error: The input path is a directory but the output path is a file.\n");
    EXPECT_EQ(readFile(dir.str() + "out.pdb"), "old");
    EXPECT_EQ(readFile(in + "a.pdb"), "a");

    // A missing output directory is refused as well and is not created.
    Outcome const missing = runProgram({in, dir.str() + "none/", "1"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "Initializing\n\n");
    EXPECT_EQ(missing.err, "Error: The output directory " + dir.str() + "none/ does not exist.\n");
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "none"));
}

TEST(Workflow, SchemePartsThatCannotBeCreated) {
    TempDir const dir;
    std::string const in = dir.write("in.pdb", "a");
    std::vector<std::pair<std::vector<std::string>, std::string>> const cases = {
        {{"--fail-parser", "--fail-classifier"}, "Error creating parser: fail-parser\n"},
        {{"--fail-classifier", "--fail-writer"}, "Error creating classifier: fail-classifier\n"},
        {{"--fail-writer"}, "Error creating writer: fail-writer\n"},
    };
    // The factories are called in the order parser, classifier, writer, and the first failure ends
    // the run with status 1. So with two failing flags only the earlier part is named.
    for (auto const& [flags, message] : cases) {
        std::vector<std::string> items = flags;
        items.insert(items.end(), {in, "1"});
        Outcome const run = runProgram(items);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "Initializing\n");
        EXPECT_EQ(run.err, message);
    }
    EXPECT_EQ(readFile(in), "a");
}

TEST(Workflow, UnopenableInputDirectoryEndsTheRun) {
    // The threadsafe style runs the statement in a freshly started child, away from the test's
    // other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out"), empty = dir.mkdir("empty");
    auto const runWithoutDescriptors = [&] {
        // The same roads once with descriptors to spare, for checking tools that open files on first use.
        runProgram({empty, out, "1"});
        runProgram({empty, dir.write("file.pdb"), "1"});
        // Leave no descriptor free, so that the directory cannot be opened.
        rlimit saved;
        getrlimit(RLIMIT_NOFILE, &saved);
        // dup returns the lowest free descriptor. Setting the soft limit to that number leaves no
        // descriptor that can be opened, because new descriptors must lie below the limit.
        int const lowest = dup(0);
        close(lowest);
        rlimit const limit{static_cast<rlim_t>(lowest), saved.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
        Outcome const run = runProgram({in, out, "1"});
        // The limit is restored before returning so that the child can still write its messages
        // and clean up.
        setrlimit(RLIMIT_NOFILE, &saved);
        return run;
    };
    EXPECT_EXIT(
        {
            Outcome const run = runWithoutDescriptors();
            std::cerr << run.err;
            // The child leaves through exit, past the directory's destructor.
            std::filesystem::remove_all(dir.str());
            std::exit(run.status);
        },
        testing::ExitedWithCode(1), "^Error opening /.*/in/: Too many open files\n$");
}

TEST(Workflow, UnopenableInputDirectoryMessage) {
    TempDir const dir;
    try {
        // Called directly, runDirectory throws a std::runtime_error naming the directory and the
        // system error text.
        Workflow::Workflow().runDirectory(MarkerParser(), MarkerClassifier(), MarkerWriter(), dir.str() + "none/",
                                          dir.str(), ".pdb");
        FAIL() << "no exception";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Error opening " + dir.str() + "none/: No such file or directory");
    }
}

TEST(Program, CommandLineErrors) {
    std::vector<std::pair<std::vector<std::string>, std::string>> const cases = {
        {{"x.pdb"}, "Unsupported number arguments. Type --help for help.\n"},
        {{"a", "b", "c", "1"}, "Unsupported number arguments. Type --help for help.\n"},
        {{"--help", "-e"}, "Error parsing arguments: Missing option value for -e.\n"},
        {{"-e", "a", "-e", "b", "x", "y", "1"}, "Error parsing arguments: Duplicate option -e.\n"},
    };
    for (auto const& [items, message] : cases) {
        Outcome const run = runProgram(items);
        // A wrong number of items exits with 1, and a parse error exits with 2; the first letter
        // of the message tells the two apart.
        EXPECT_EQ(run.status, message[0] == 'U' ? 1 : 2) << items[0];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
    }
    // A lone "-" is not taken as a positional item but rejected as an unknown option.
    Outcome const lone = runProgram({"-", "x", "1"});
    EXPECT_EQ(lone.status, 2);
    EXPECT_EQ(lone.err, "Error parsing arguments: Unknown option -.\n");
}

TEST(Program, HelpAnswersWhateverElseStandsOnTheLine) {
    // --help wins wherever it stands, even when the item count would otherwise be rejected.
    for (auto const& items : std::vector<std::vector<std::string>>{{"--help"}, {"a", "--help", "b", "c", "d"}}) {
        Outcome const run = runProgram(items);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "marker usage\n");
        EXPECT_EQ(run.err, "");
    }
}

class InvalidThreadCount : public testing::TestWithParam<std::string> {};

TEST_P(InvalidThreadCount, IsAMalformedArgument) {
    TempDir const dir;
    std::string const in = dir.write("in.pdb", "a");
    Outcome const run = runProgram({in, GetParam()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Error parsing arguments: Invalid number of threads: " + GetParam() + ".\n");
    EXPECT_EQ(readFile(in), "a");
}

INSTANTIATE_TEST_SUITE_P(Counts, InvalidThreadCount,
                         testing::Values("out.pdb", "", "four", "4x", "4 ", " 4", "0", "00", "0x", "08", "+2"));

class TooManyThreads : public testing::TestWithParam<std::string> {};

TEST_P(TooManyThreads, IsAMalformedArgument) {
    TempDir const dir;
    std::string const in = dir.write("in.pdb", "a");
    Outcome const run = runProgram({dir.str(), GetParam()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Error parsing arguments: Too many threads: " + GetParam() + " (at most 1024).\n");
    EXPECT_EQ(readFile(in), "a");
}

INSTANTIATE_TEST_SUITE_P(Counts, TooManyThreads,
                         testing::Values("1025", "0x401", "2147483648", "18446744073709551616"));

TEST(Workflow, DirectoryRunStartsNoMoreThreadsThanFiles) {
    TempDir const dir;
    for (auto name : {"a.pdb", "b.pdb", "c.pdb"}) dir.write(name, "x");
    int const before = omp_get_max_threads();
    TeamNotingScheme const scheme;
    // Asking for 1024 threads over three files must still start teams of no more than three.
    Outcome const run = runProgram({dir.str(), "1024"}, scheme);
    // The program sets the OpenMP thread count, so the earlier value is restored for later tests.
    omp_set_num_threads(before);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_GE(scheme.largestTeam, 1);
    EXPECT_LE(scheme.largestTeam, 3);
}

TEST(Program, ForgottenThreadCountLeavesTheInputAlone) {
    TempDir const dir;
    std::string const in = dir.write("in.pdb", "a");
    // With two items the second is read as the thread count, so the intended output path is
    // rejected and nothing is written.
    Outcome const run = runProgram({in, dir.str() + "out.pdb"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Error parsing arguments: Invalid number of threads: " + dir.str() + "out.pdb.\n");
    EXPECT_EQ(readFile(in), "a");
    EXPECT_FALSE(std::filesystem::exists(dir.str() + "out.pdb"));
}

TEST(Program, ThreadCountBases) {
    TempDir const dir;
    std::string const in = dir.write("in.pdb", "a");
    int const before = omp_get_max_threads();
    // A 0x or 0X prefix reads hex and a leading 0 reads octal, so "010" means 8; each count is
    // left as OpenMP's maximum.
    for (auto const& [text, threads] : std::vector<std::pair<std::string, int>>{
             {"0x10", 16}, {"0X1f", 31}, {"010", 8}, {"7", 7}, {"1024", 1024}}) {
        // The largest count is only set, never used: the single-file road runs no parallel loop.
        EXPECT_EQ(runProgram({in, text}).status, 0) << text;
        EXPECT_EQ(omp_get_max_threads(), threads) << text;
    }
    omp_set_num_threads(before);
}
