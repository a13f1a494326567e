/*
 * Tests the TRAVO program end to end through runTravo, and its Scheme object directly. The runs
 * check the help text, failures when map files are missing, how the -e value is joined to map file
 * names, and that the parser keeps every input record and REMARK block. They also check that a run
 * writes new HELIX and TURN records and REMARK 650 and 750 blocks while keeping the input's
 * sheets, and that one and eight threads give the same files for a directory. The helpers filter
 * output lines by record prefix and strip REMARK padding, and writeMaps builds a one-neuron map
 * set so the classes are predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lines.h"
#include "MapFixtures.h"
#include "TestSupport.h"
#include "argument/Arguments.h"
#include "schemes/travo/Scheme.h"

namespace {

// The records of one kind in a text, in order.
std::vector<std::string> records(std::string const& text, std::string const& record) {
    std::vector<std::string> result;
    for (std::string const& line : splitLines(text))
        if (line.compare(0, record.size(), record) == 0) result.push_back(line);
    return result;
}

// The texts of one REMARK block, without the padding.
std::vector<std::string> remarks(std::string const& text, std::string const& number) {
    std::vector<std::string> result;
    for (std::string line : records(text, "REMARK " + number)) {
        // Drops trailing padding; on a line of only spaces find_last_not_of gives npos, and npos +
        // 1 wraps to 0, which erases the whole line.
        line.erase(line.find_last_not_of(' ') + 1);
        // Eleven characters is the length of "REMARK 650 ", so the text after the number is kept;
        // a line of eleven characters or fewer, such as the empty first line of a block, becomes
        // "".
        result.push_back(line.size() > 11 ? line.substr(11) : "");
    }
    return result;
}

// The twelve maps with means 0 and deviations 1, so the features are the shifted angles. Every turn falls to
// the map's single neuron; normal length-5 turns get class 1, the alpha helices' own class.
void writeMaps(std::string const& prefix) {
    MapFixtures::writeMapSet(prefix, 1, {{{0, 5}, {{std::vector<double>(10, 0.0)}, {1}, {"other", "alpha"}}}});
}

// 1orc with its HELIX and SHEET records and REMARK 650, 700 and 750 blocks of its own.
std::string inputWithBlocks() {
    std::string text = readFile(VARN_TEST_DATA "/1orc.pdb");
    // The three blocks go in just before the first REMARK of the file, which must contain one for
    // find to give a valid position.
    text.insert(text.find("REMARK"), "REMARK 650 OLD HELIX BLOCK\nREMARK 700 INPUT SHEET BLOCK\nREMARK 750 OLD TURN BLOCK\n");
    return text;
}

} // namespace

TEST(TravoProgram, HelpText) {
    // The help flag still wins when other arguments surround it: exit status 0, nothing on stderr.
    Outcome const run = runTravo({"in.pdb", "--help", "4"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    expectHelpText(run.out, readFile(VARN_TEST_DATA "/travo_help.txt"));
}

TEST(TravoProgram, MissingMapsEndTheRunBeforeAnyOutput) {
    TempDir const dir;
    // The first map file looked up is normal-3.cmx, so its absence ends the run after
    // "Initializing" and before anything is written into dir.
    Outcome const run = runTravo({"-e", "/nonexistent/", VARN_TEST_DATA "/1orc.pdb", dir.file("out.pdb"), "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Initializing\n");
    EXPECT_EQ(run.err, "Error creating classifier: File not found: /nonexistent/normal-3.cmx\n");
    EXPECT_TRUE(dir.entries().empty());
}

// The main scheme's maps come without ".msd" files.
TEST(TravoProgram, MapsWithoutMeansEndTheRunBeforeAnyOutput) {
    TempDir const dir;
    std::string const maps = VARN_SOURCE_DIR "/data/maps/varn/";
    Outcome const run = runTravo({"-e", maps, VARN_TEST_DATA "/1orc.pdb", dir.file("out.pdb"), "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error creating classifier: File not found: " + maps + "normal-3.msd\n");
    EXPECT_TRUE(dir.entries().empty());
}

// Without -e, and with the value ".", the maps are looked for in the working directory.
TEST(TravoScheme, MapPathPrefix) {
    TempDir const dir;
    WorkingDir const here(dir.str());
    std::vector<std::pair<std::string, std::string>> const cases = {
        {"in.pdb 1", "normal-3.cmx"},
        {"-e . in.pdb 1", "normal-3.cmx"},
        {"-e maps/ in.pdb 1", "maps/normal-3.cmx"},
        {"-e maps in.pdb 1", "mapsnormal-3.cmx"},
    };
    for (auto const& [line, path] : cases) {
        try {
            // classifier() must throw for every line; reaching ADD_FAILURE means a map was found
            // where none exists.
            Schemes::TRAVO::Scheme().classifier(Argument::Arguments(line));
            ADD_FAILURE() << line;
        } catch (std::exception const& e) {
            EXPECT_EQ(std::string(e.what()), "File not found: " + path) << line;
        }
    }
}

TEST(TravoScheme, ParserKeepsEveryRecordAndBlock) {
    TempDir const dir;
    // The default parser must keep the extra REMARK blocks as well as the original HELIX and SHEET
    // records.
    auto const protein = Schemes::TRAVO::Scheme().parser(Argument::Arguments(""))->parse(dir.write("1orc.pdb", inputWithBlocks()));
    ASSERT_TRUE(protein);
    for (unsigned long number : {650, 700, 750}) EXPECT_TRUE(protein->hasRemark(number)) << number;
    std::string kept;
    for (auto const& line : protein->getPDBLines()) kept += line + "\n";
    EXPECT_EQ(records(kept, "HELIX ").size(), 3u);
    EXPECT_EQ(records(kept, "SHEET ").size(), 3u);
}

// Through the program: new HELIX and TURN records and REMARK 650 and 750 blocks; the input's SHEET records and
// REMARK 700 block stay as they were, also in the records-only output.
TEST(TravoProgram, ReplacesHelicesAndTurnsAndKeepsSheets) {
    TempDir const dir;
    std::string const maps = dir.mkdir("maps");
    writeMaps(maps);
    std::string const input = inputWithBlocks();
    std::string const in = dir.write("in.pdb", input);

    Outcome const run = runTravo({"-e", maps, in, dir.file("out.pdb"), "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string const output = readFile(dir.file("out.pdb"));
    std::vector<std::string> const helices = records(output, "HELIX ");
    std::vector<std::string> const inputHelices = records(input, "HELIX ");
    ASSERT_FALSE(helices.empty());
    for (std::string const& helix : helices) {
        // Columns 39-40 of a PDB HELIX record hold the helix class; with the one-neuron maps every
        // helix gets class 1.
        EXPECT_EQ(helix.substr(38, 2), " 1") << helix;
        // Every written HELIX line differs from all input HELIX lines, so none was copied through.
        EXPECT_EQ(std::count(inputHelices.begin(), inputHelices.end(), helix), 0) << helix;
    }
    EXPECT_EQ(records(output, "SHEET "), records(input, "SHEET "));
    EXPECT_FALSE(records(output, "TURN  ").empty());
    EXPECT_EQ(remarks(output, "650"),
              (std::vector<std::string>{"", "HELIX", "DETERMINATION METHOD: TRAVO", "IMPLEMENTATION BY VELMARAN"}));
    EXPECT_EQ(remarks(output, "700"), std::vector<std::string>{"INPUT SHEET BLOCK"});
    EXPECT_EQ(remarks(output, "750"),
              (std::vector<std::string>{"", "TURN", "DETERMINATION METHOD: TRAVO", "IMPLEMENTATION BY VELMARAN"}));
    // The new HELIX records come before the input's SHEET records.
    EXPECT_LT(output.find(helices.back()), output.find("\nSHEET "));

    // With --write-sse-only the file holds only HELIX, SHEET and TURN records, in that order,
    // equal to those of the full output.
    Outcome const sseOnly = runTravo({"--write-sse-only", "-e", maps, in, dir.file("sse.pdb"), "1"});
    ASSERT_EQ(sseOnly.status, 0) << sseOnly.err;
    std::vector<std::string> expected = helices;
    for (auto const& kind : {"SHEET ", "TURN  "})
        for (std::string const& line : records(output, kind)) expected.push_back(line);
    EXPECT_EQ(splitLines(readFile(dir.file("sse.pdb"))), expected);
}

TEST(TravoProgram, DirectoryRunWithOneAndEightThreads) {
    TempDir const dir;
    std::string const maps = VARN_SOURCE_DIR "/data/maps/travo/";
    std::string const in = dir.mkdir("in"), out1 = dir.mkdir("out1"), out8 = dir.mkdir("out8");
    for (auto name : {"1a1h_A01.pdb", "1a8o.pdb", "1orc.pdb", "1tos.pdb", "4oz7.pdb", "sheet_1ljo.pdb"})
        std::filesystem::copy_file(VARN_TEST_DATA "/" + std::string(name), in + name);
    // The same input directory is classified twice, once into out1 and once into out8.
    for (std::string const threads : {"1", "8"}) {
        Outcome const run = runTravo({"-e", maps, in, threads == "1" ? out1 : out8, threads});
        EXPECT_EQ(run.status, 0) << threads;
        EXPECT_EQ(run.err, "") << threads;
    }
    std::size_t files = 0;
    for (auto const& entry : std::filesystem::directory_iterator(in)) {
        std::string const name = entry.path().filename().string();
        ASSERT_TRUE(std::filesystem::exists(out1 + name)) << name;
        // Output must not depend on the thread count.
        EXPECT_EQ(readFile(out8 + name), readFile(out1 + name)) << name;
        ++files;
    }
    // out8 holds exactly one file per input file, nothing more.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out8), {}), static_cast<long>(files));
}
