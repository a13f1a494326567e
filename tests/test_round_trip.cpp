// Reading a structure and writing it back with no elements assigned gives the input, but for the records the
// program writes anew: the REMARK block (dropped blocks left out, each line as it came, padded to 80 columns and
// ordered by its number) moves in front of the first record after the title section, and input HELIX, SHEET and
// TURN records are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "criteria/HAtomCriterion.h"
#include "protein/parser/PDB.h"
#include "protein/writer/PDB.h"
#include "tools/Columns.h"
#include "Lines.h"
#include "TempDirectory.h"

namespace {

bool startsWith(std::string const& line, std::string const& prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

bool isTitle(std::string const& line) {
    static char const* const title[] = {"HEADER", "OBSLTE", "TITLE ", "SPLT  ", "CAVEAT", "COMPND", "SOURCE", "KEYWDS",
                                        "EXPDTA", "NUMMDL", "MDLTYP", "AUTHOR", "REVDAT", "SPRSDE", "JRNL  ", "REMARK"};
    for (char const* record : title)
        if (line.substr(0, 6) == record) return true;
    return false;
}

// The expected output, derived from the input by the rules above.
std::vector<std::string> expectedOutput(std::vector<std::string> const& input) {
    std::vector<std::pair<std::uint32_t, std::string>> numbered;
    for (std::string const& line : input) {
        if (!startsWith(line, "REMARK")) continue;
        // Columns 7-10 as the reader takes them: blanks, a sign, a base prefix; anything else reads as 0.
        auto const number =
            static_cast<std::uint32_t>(Tools::Columns::toUnsigned(Tools::Columns::field(line, 6, 4)));
        if (number == 650 || number == 700 || number == 750) continue;
        numbered.emplace_back(number, line.size() < 80 ? line + std::string(80 - line.size(), ' ') : line);
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<std::string> remarks;
    for (auto const& entry : numbered) remarks.push_back(entry.second);
    std::vector<std::string> expected;
    bool remarksWritten = false;
    for (std::string const& line : input) {
        if (!remarksWritten && !isTitle(line)) {
            expected.insert(expected.end(), remarks.begin(), remarks.end());
            remarksWritten = true;
        }
        if (startsWith(line, "REMARK") || startsWith(line, "HELIX ") || startsWith(line, "SHEET ") ||
            startsWith(line, "TURN  "))
            continue;
        expected.push_back(line);
    }
    return expected;
}

class RoundTrip : public ::testing::TestWithParam<char const*> {};

TEST_P(RoundTrip, OutputEqualsInputButForRecordsWrittenAnew) {
    using Protein::Parser::PDB;
    std::string const input = std::string(VARN_TEST_DATA) + "/" + GetParam();
    PDB const reader(false, false, true, true, std::make_unique<HAtomCriterion::McDonald>(4.0),
                     {"HELIX ", "STRAND ", "TURN  "}, {650, 700, 750}, PDB::noHydrogenResidueNamesDefault,
                     PDB::setToMissingResidueNamesDefault);
    Protein::Writer::PDB const writer(false, true, true, true, true);
    TempDirectory directory;
    std::string const output = directory.file("out.pdb");
    writer.write(output, *reader.parse(input));

    std::vector<std::string> const expected = expectedOutput(splitLines(readFile(input)));
    std::vector<std::string> const actual = splitLines(readFile(output));
    expectSameLines(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(RealStructures, RoundTrip,
                         ::testing::Values("1a8o.pdb", "1orc.pdb", "1tos.pdb", "4oz7.pdb",
                                           // REMARK lines of other programs and of no standard layout.
                                           "remarks_foreign.pdb"));

} // namespace
