/*
 * Tests the VARN scheme end to end: the static classifier helpers that read command-line
 * arguments, then the parser and writer that the scheme builds from argument strings. The local
 * helpers parse a file through a freshly built scheme, count output lines by record kind or by
 * atom name, and count residues that hold hydrogens. Tests that change input copy a bundled
 * structure, edit its text and write it into a temporary directory before parsing.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "argument/Arguments.h"
#include "schemes/varn/Scheme.h"
#include "schemes/varn/classifier/Classifier.h"

using Schemes::VARN::Classifier::Classifier;

// The joined form "-emaps" yields the next word, "in.pdb", not "maps"; a lone "." gives the same
// empty prefix as no "-e" at all.
TEST(VarnClassifier, MapPathPrefix) {
    std::vector<std::pair<std::string, std::string>> const cases = {
        {"in.pdb 1", ""},
        {"-e . in.pdb 1", ""},
        {"-e maps/varn/ in.pdb 1", "maps/varn/"},
        {"-e ./ in.pdb 1", "./"},
        {"-emaps in.pdb 1", "in.pdb"},
    };
    for (auto const& [line, prefix] : cases) EXPECT_EQ(Classifier::mapPathPrefix(Argument::Arguments(line)), prefix) << line;
}

// "--split-kinked-sses" turns on both kinds, and repeated or reordered flags give the same result
// as one flag each.
TEST(VarnClassifier, SplitFlags) {
    struct Case {
        std::string line;
        bool strands, helices;
    };
    std::vector<Case> const cases = {
        {"", false, false},
        {"--split-kinked-strands", true, false},
        {"--split-kinked-helices", false, true},
        {"--split-kinked-sses", true, true},
        {"--split-kinked-sses --split-kinked-helices --split-kinked-strands", true, true},
        {"--split-kinked-strands --split-kinked-helices", true, true},
    };
    for (auto const& c : cases) {
        Argument::Arguments const arguments(c.line);
        EXPECT_EQ(Classifier::splitKinkedStrands(arguments), c.strands) << c.line;
        EXPECT_EQ(Classifier::splitKinkedHelices(arguments), c.helices) << c.line;
    }
}

namespace {

std::unique_ptr<Protein::Protein> parse(std::string const& flags, std::string const& path) {
    return Schemes::VARN::Scheme().parser(Argument::Arguments(flags))->parse(path);
}

// The output lines of one record kind ("ATOM  ", or an atom name such as " H  " in columns 13-16 of ATOM lines).
long countLines(std::string const& text, std::string const& record, std::string const& atomName = "") {
    long count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 6, record) == 0 && (atomName.empty() || line.compare(12, 4, atomName) == 0)) ++count;
    return count;
}

// Each true hasHydrogen adds 1, so the result is the number of residues that have a hydrogen, not
// the number of hydrogen atoms.
long residuesWithHydrogen(Protein::Protein const& protein) {
    long count = 0;
    for (auto const& [id, chain] : protein.getChains())
        for (auto const& residue : chain->getResidues()) count += residue->hasHydrogen();
    return count;
}

} // namespace

TEST(VarnScheme, ParserKeepsSheetLinesAndDropsTheRecordsAndBlocksWrittenAnew) {
    TempDir const dir;
    std::string text = readFile(VARN_TEST_DATA "/1orc.pdb");
    // Inserted before the first REMARK, so the two blocks sit inside the input's remark section;
    // the parser must drop them and keep REMARK 2.
    text.insert(text.find("REMARK"), "REMARK 750 OLD TURN BLOCK\nREMARK 650 OLD HELIX BLOCK\n");
    auto const protein = parse("", dir.write("1orc.pdb", text));
    ASSERT_TRUE(protein);
    EXPECT_FALSE(protein->hasRemark(650));
    EXPECT_FALSE(protein->hasRemark(750));
    EXPECT_TRUE(protein->hasRemark(2));
    std::string kept;
    for (auto const& line : protein->getPDBLines()) kept += line + "\n";
    EXPECT_EQ(countLines(kept, "HELIX "), 0);
    // 1orc's three SHEET lines survive among the kept lines while every HELIX record is gone.
    EXPECT_EQ(countLines(kept, "SHEET "), 3);
    EXPECT_GT(countLines(kept, "ATOM  "), 0);
}

TEST(VarnScheme, InputHydrogensReplaceComputedOnes) {
    std::string const path = VARN_TEST_DATA "/1a8o.pdb";
    // Without the flag, hydrogens are computed; with it, they come only from the input, and 1a8o
    // has none.
    EXPECT_GT(residuesWithHydrogen(*parse("", path)), 0);
    // The input has no hydrogen atoms to take.
    EXPECT_EQ(residuesWithHydrogen(*parse("--input-hydrogens", path)), 0);
}

TEST(VarnScheme, ValidateSequenceReportsOnStandardOutput) {
    TempDir const dir;
    std::string text = readFile(VARN_TEST_DATA "/1a8o.pdb");
    // A one-residue sequence for chain Z, a chain with no coordinates here, so validation must
    // report a difference.
    text.insert(text.find("MODRES"), "SEQRES   1 Z    1  ALA                                                  \n");
    std::string const path = dir.write("1a8o.pdb", text);
    for (bool const validate : {false, true}) {
        std::ostringstream out;
        // std::cout is redirected into the buffer and restored before the check, so only the
        // parse's output is captured.
        auto* const old = std::cout.rdbuf(out.rdbuf());
        parse(validate ? "--validate-sequence" : "", path);
        std::cout.rdbuf(old);
        EXPECT_EQ(out.str().find("Parsed sequence of chain Z in 1a8o differs:") != std::string::npos, validate);
    }
}

TEST(VarnScheme, WriterFlags) {
    TempDir const dir;
    auto const protein = parse("", VARN_TEST_DATA "/1a8o.pdb");
    struct Case {
        std::string flags;
        bool atoms, hydrogens;
    };
    for (auto const& c : std::vector<Case>{{"", true, false},
                                           {"--write-hydrogens", true, true},
                                           {"--write-sse-only", false, false},
                                           {"--write-pymol --write-chimera", true, false}}) {
        // Each case overwrites the same file, so every check reads only that case's output.
        std::string const path = dir.file("out.pdb");
        Schemes::VARN::Scheme().writer(Argument::Arguments(c.flags))->write(path, *protein);
        std::string const text = readFile(path);
        EXPECT_EQ(countLines(text, "ATOM  ") > 0, c.atoms) << c.flags;
        EXPECT_EQ(countLines(text, "ATOM  ", " H  ") > 0, c.hydrogens) << c.flags;
        EXPECT_EQ(countLines(text, "HELIX "), 0) << c.flags;
    }
}
