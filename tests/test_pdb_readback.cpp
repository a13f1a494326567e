// Reading the program's own HELIX, SHEET and TURN records and REMARK 650 and 700 kinks back into a structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lines.h"
#include "StructureText.h"
#include "TestSupport.h"
#include "argument/Arguments.h"
#include "criteria/HAtomCriterion.h"
#include "protein/parser/CIF.h"
#include "protein/parser/PDB.h"
#include "schemes/varn/Scheme.h"
#include "workflow/Workflow.h"

namespace {

using Protein::Parser::PDB;

// A reader that keeps every line and reads the records back.
template <typename Reader = PDB> std::unique_ptr<Reader> readBackReader() {
    // Reader may be PDB or a class built with the same constructor arguments, as VanishingFile,
    // GrowingFile and the CIF reader are. The hydrogen criterion is McDonald at 4.0, and the line
    // and residue-name lists are the PDB defaults.
    return std::make_unique<Reader>(false, false, true, false, std::make_unique<HAtomCriterion::McDonald>(4.0),
                                    PDB::dropLinePrefixesDefault, PDB::dropRemarkLineNumbersDefault,
                                    PDB::noHydrogenResidueNamesDefault, PDB::setToMissingResidueNamesDefault);
}

// The chain id, the sequence position and the insertion code when it is not blank: A10, or A10A
// for code A.
std::string label(Protein::Residue const& residue) {
    std::string text = residue.getChainId() + std::to_string(residue.getSequencePosition());
    if (residue.getInsertionCode() != ' ') text += residue.getInsertionCode();
    return text;
}

std::string range(Protein::SSE const& element) {
    return label(element.getFrontResidue()) + "-" + label(element.getBackResidue());
}

// Each kink is written as " kink A4-A5 15 ''": its residues, its class and its quoted comment.
std::string kinks(Protein::SSE const& element) {
    std::string text;
    for (Protein::Kink const& kink : element.getKinks())
        text += " kink " + label(kink.getFrontResidue()) + "-" + label(kink.getBackResidue()) + " " +
                std::to_string(kink.getClassification()) + " '" + kink.getComment() + "'";
    return text;
}

// The table follows the order of backboneAtomTypes_enum, since the enum value indexes it.
std::string atomName(Protein::Atom::backboneAtomTypes_enum type) {
    static char const* const names[] = {"N", "CA", "C", "O", "H", "OXT"};
    return names[type];
}

// One line per element with every field that the records carry; turns grouped by category, as they are written.
std::vector<std::string> elements(Protein::Protein const& protein) {
    std::vector<std::string> lines;
    for (auto const& [chainId, chain] : protein.getChains()) {
        // The strand count covers every strand of the chain, while the sheet lines below list only
        // the strands held by sheets.
        lines.push_back(std::string("chain ") + chainId + ", strands " + std::to_string(chain->getStrands().size()));
        for (auto const& helix : chain->getHelices())
            lines.push_back("helix " + range(*helix) + " class " + std::to_string(helix->getClassification()) + " '" +
                            helix->getComment() + "'" + kinks(*helix));
        // Sheets are numbered from 1 in chain order, as the expected texts name them.
        for (std::size_t s = 0; s < chain->getSheets().size(); ++s) {
            Protein::Sheet const& sheet = *chain->getSheets()[s];
            for (std::size_t n = 0; n < sheet.size(); ++n) {
                Protein::Strand const& strand = *sheet.getStrands()[n];
                std::string line = "sheet " + std::to_string(s + 1) + " strand " + range(strand) + " class " +
                                   std::to_string(strand.getClassification()) + " '" + strand.getComment() + "'" +
                                   kinks(strand);
                // The first strand of a sheet has no registration, so strand n uses registration n
                // - 1.
                if (n > 0) {
                    Protein::Sheet::Registration const& r = sheet.getRegistrations()[n - 1];
                    line += std::string(r.parallel ? " parallel " : " antiparallel ") + label(*r.residue) + " " +
                            atomName(r.atom) + " to " + label(*r.previousResidue) + " " + atomName(r.previousAtom);
                }
                lines.push_back(line);
            }
        }
        std::vector<Protein::Turn const*> turns;
        for (auto const& turn : chain->getTurns()) turns.push_back(turn.get());
        // The sort is stable, so turns within one category keep their chain order.
        std::stable_sort(turns.begin(), turns.end(), [](auto const* a, auto const* b) {
            return a->getCategory() < b->getCategory();
        });
        for (Protein::Turn const* turn : turns) {
            char energy[32];
            // Three decimals, so -2.5 reads as -2.500 on both sides of a comparison.
            std::snprintf(energy, sizeof energy, "%.3f", turn->getEnergy());
            lines.push_back("turn " + range(*turn) + " category " + std::to_string(turn->getCategory()) + " class " +
                            std::to_string(turn->getClassification()) + " energy " + energy + kinks(*turn));
        }
    }
    return lines;
}

// Every element read back has purity 1.0; turns carry no comment.
void expectReadBackPurities(Protein::Protein const& protein) {
    for (auto const& [chainId, chain] : protein.getChains()) {
        for (auto const& helix : chain->getHelices()) EXPECT_EQ(helix->getPurity(), 1.0) << range(*helix);
        for (auto const& strand : chain->getStrands()) EXPECT_EQ(strand->getPurity(), 1.0) << range(*strand);
        for (auto const& turn : chain->getTurns()) {
            EXPECT_EQ(turn->getPurity(), 1.0) << range(*turn);
            EXPECT_EQ(turn->getComment(), "") << range(*turn);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Round trip on real structures

struct RealStructure {
    // The file under VARN_TEST_DATA, and whether its written elements must include kinks on
    // helices and on strands in sheets.
    char const* file;
    bool helixKinks;
    bool strandKinks;
};

// Names the parameter in test output by its file.
void PrintTo(RealStructure const& structure, std::ostream* out) { *out << structure.file; }

// Classified by the main scheme and written, the structure reads back with the same elements; written again, it
// gives the first output but for the turn comments, which are not read. The written elements are returned.
std::vector<std::string> expectRecordsRoundTrip(std::string const& input, bool helixKinks, bool strandKinks) {
    // Both written files live in one temporary directory, which is removed on return.
    TempDir const directory;
    std::string const first = directory.file("first.pdb");
    std::string const second = directory.file("second.pdb");
    Argument::Arguments const arguments("-e " VARN_SOURCE_DIR "/data/maps/varn/ varn " + input + " " + first + " 1");
    Schemes::VARN::Scheme const scheme;
    auto const writer = scheme.writer(arguments);

    auto const classified = scheme.parser(arguments)->parse(input);
    scheme.classifier(arguments)->classify(*classified);
    writer->write(first, *classified);
    // Read back with the record reader alone; no classifier runs on this protein.
    auto const readBack = readBackReader()->parse(first);

    std::vector<std::string> const written = elements(*classified);
    expectSameLines(elements(*readBack), written);
    expectReadBackPurities(*readBack);
    // Whether any written line of that kind, helix or sheet, carries a kink.
    auto const has = [&written](char const* kind) {
        return std::any_of(written.begin(), written.end(), [kind](std::string const& line) {
            return line.rfind(kind, 0) == 0 && line.find(" kink ") != std::string::npos;
        });
    };
    EXPECT_EQ(has("helix"), helixKinks);
    EXPECT_EQ(has("sheet"), strandKinks);

    // Writing the read-back protein must reproduce the first file. TURN comments are not read
    // back, so they are blanked in the expected lines.
    writer->write(second, *readBack);
    std::vector<std::string> expected = splitLines(readFile(first));
    for (std::string& line : expected)
        if (line.rfind("TURN  ", 0) == 0) line.replace(39, 27, 27, ' ');
    expectSameLines(splitLines(readFile(second)), expected);
    return written;
}

class RoundTripOfRecords : public testing::TestWithParam<RealStructure> {};

TEST_P(RoundTripOfRecords, ReadsBackWhatWasWrittenAndWritesItAgain) {
    expectRecordsRoundTrip(std::string(VARN_TEST_DATA "/") + GetParam().file, GetParam().helixKinks,
                           GetParam().strandKinks);
}

// 1ljo has kinked strands, 1a1h a kinked helix, 1orc insertion codes and missing residues, 4oz7 two chains and
// residues without atoms, 1a8o a selenomethionine read from HETATM lines.
INSTANTIATE_TEST_SUITE_P(RealStructures, RoundTripOfRecords,
                         testing::Values(RealStructure{"sheet_1ljo.pdb", false, true},
                                         RealStructure{"1a1h_A01.pdb", true, false},
                                         RealStructure{"1orc.pdb", false, false},
                                         RealStructure{"4oz7.pdb", false, false},
                                         RealStructure{"1a8o.pdb", false, false}),
                         [](auto const& info) {
                             // Test names are the file names up to the first dot.
                             std::string const name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// One chain of 5,010 residues: 167 copies of the chain of 1a1h_A01 (a kinked helix and a sheet of two strands),
// numbered on from 1 and set apart on a grid, 60 Angstrom from each other.
std::string longChain() {
    // Every line of the file is treated as an atom record with fixed columns.
    std::vector<std::string> const atoms = splitLines(readFile(VARN_TEST_DATA "/1a1h_A01.pdb"));
    std::string text;
    int serial = 0;
    int number = 0;
    char field[16];
    auto const put = [&field](std::string& line, std::size_t offset, std::size_t width, char const* format,
                              auto value) {
        // Formats value into field and puts it over width columns at offset.
        std::snprintf(field, sizeof field, format, value);
        line.replace(offset, width, field);
    };
    for (int copy = 0; copy < 167; ++copy) {
        // Copies fill a 6 by 6 grid per layer. Copy 43 gives offsets 60, 60 and 60, since 43 % 6 =
        // 1, 43 / 6 % 6 = 1 and 43 / 36 = 1.
        double const offsets[] = {60.0 * (copy % 6), 60.0 * (copy / 6 % 6), 60.0 * (copy / 36)};
        std::string residueKey;
        for (std::string atom : atoms) {
            // A change in offsets 22 to 26, the residue number and insertion code, starts a new
            // residue, so numbers run on across copies without gaps.
            if (atom.compare(22, 5, residueKey) != 0) {
                residueKey = atom.substr(22, 5);
                ++number;
            }
            // Atom serials run on over all copies.
            put(atom, 6, 5, "%5d", ++serial);
            put(atom, 22, 4, "%4d", number);
            for (std::size_t axis = 0; axis < 3; ++axis)
                put(atom, 30 + 8 * axis, 8, "%8.3f", std::stod(atom.substr(30 + 8 * axis, 8)) + offsets[axis]);
            text += atom + "\n";
        }
    }
    return text;
}

// More than 9,999 turns: their serial numbers wrap within their columns, so the TURN records still name their chain
// and residues where the read-back looks for them.
TEST(RecordsOfALongChain, ReadBackAsWritten) {
    TempDir const directory;
    // The long chain must carry helix kinks but no strand kinks.
    std::vector<std::string> const written = expectRecordsRoundTrip(directory.write("long.pdb", longChain()), true,
                                                                    false);
    // More than 10,000 turn lines, so turn serials go past four digits.
    EXPECT_GT(std::count_if(written.begin(), written.end(),
                            [](std::string const& line) { return line.rfind("turn ", 0) == 0; }),
              10000);
}

// ---------------------------------------------------------------------------------------------------------------
// Small fixtures: eight residues of chain A with one helix, a sheet of two strands, a turn and their kinks, laid
// out as the program writes them.

std::string const helixRecord = "HELIX    1   1 ALA A    2  ALA A    7  1 kinked here                       6    ";
// Sense 0 and no registration fields, as the first strand of a sheet has.
std::string const firstStrand = "SHEET    1   1 2 ALA A   1  ALA A   3  0                                        ";
// Sense -1 with a registration, N of residue 6 against O of residue 2, which reads back as
// "antiparallel A6 N to A2 O".
std::string const secondStrand = "SHEET    2   1 2 ALA A   5  ALA A   7 -1  N  ALA A   6   O  ALA A   2           ";
// A turn from A2 to A5 with the comment "normal_4 alpha-R"; the read-back gives it category 0,
// class 1 and energy -2.500.
std::string const turnRecord = "TURN     1   1 ALA A    2  ALA A    5  normal_4 alpha-R            0 4  1 -2.500";
// A kink of helix 1 in chain A from residue 4 to 5, with class 15.
std::string const helixKink = "   1    1 ALA A    4  ALA A    5  15";
// A kink of strand 2 in sheet 1 from residue 6 to 7; without a class field, it reads back as class
// 0.
std::string const strandKink = "   2    1 ALA A    6  ALA A    7 ";

// Without the blanks that the writer pads REMARK lines with to 80 columns.
std::string remark(unsigned number, std::string const& text) { return "REMARK " + std::to_string(number) + " " + text; }

// The line with text in place of the columns from offset on.
std::string replaced(std::string line, std::size_t offset, std::string const& text) {
    // Overwrites as many characters as text has, so replaced(secondStrand, 38, " 1") turns the
    // sense -1 into 1.
    return line.replace(offset, text.size(), text);
}

// The fixture's REMARK blocks and records, each field replaceable through with(); an empty record
// or kink line is left out.
struct Records {
    std::string helix = helixRecord;
    std::string firstStrand = ::firstStrand;
    std::string secondStrand = ::secondStrand;
    std::string turn = turnRecord;
    std::string helixKink = ::helixKink;
    std::string strandKink = ::strandKink;
    // Whether REMARK 650 has its KINKS section at all.
    bool kinkSection = true;
    std::string purityLine = "   1    1 A   1 0.800";

    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        // Four opening lines, then, with the kink section, its heading and column line: the six
        // lines that precede the kink lines.
        for (char const* text : {"", "HELIX", "DETERMINATION METHOD: VARN", ""}) lines.push_back(remark(650, text));
        if (kinkSection) {
            lines.push_back(remark(650, "KINKS"));
            lines.push_back(remark(650, "HELX HELX FRONT RES   BACK RES    CLASS"));
            if (!helixKink.empty()) lines.push_back(remark(650, helixKink));
            lines.push_back(remark(650, ""));
        }
        for (std::string const& text : {std::string("HELIX CLASS PURITY"), std::string("HELX HELX C CLS PURITY"),
                                        purityLine})
            lines.push_back(remark(650, text));
        for (char const* text : {"", "SHEET", "DETERMINATION METHOD: VARN", "", "KINKS",
                                 "STRD SHET FRONT RES   BACK RES"})
            lines.push_back(remark(700, text));
        if (!strandKink.empty()) lines.push_back(remark(700, strandKink));
        lines.push_back(remark(750, ""));
        lines.push_back(remark(750, "TURN"));
        // The records follow all REMARK lines, in this order.
        for (std::string const* record : {&helix, &firstStrand, &secondStrand, &turn})
            if (!record->empty()) lines.push_back(*record);
        return lines;
    }

    std::string text() const {
        std::string text;
        for (std::string const& line : lines()) text += line + "\n";
        // The structure text from helices(8) follows the records.
        return text + helices(8);
    }
};

// The elements the unchanged fixture reads back as; variants derive theirs by replacing text in
// it.
std::string const asWritten = "chain A, strands 2\n"
                              "helix A2-A7 class 1 'kinked here' kink A4-A5 15 ''\n"
                              "sheet 1 strand A1-A3 class 0 ''\n"
                              "sheet 1 strand A5-A7 class 0 '' kink A6-A7 0 '' antiparallel A6 N to A2 O\n"
                              "turn A2-A5 category 0 class 1 energy -2.500";

std::string join(std::vector<std::string> const& lines) {
    std::string text;
    // Lines are joined by newlines, with none at the end, as the expected texts are written.
    for (std::string const& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

// Parses from a temporary file, checks the purities that every read-back must have, and returns
// the elements as one text.
std::string readBackText(std::string const& text) {
    TempDir const directory;
    auto const protein = readBackReader()->parse(directory.write("in.pdb", text));
    expectReadBackPurities(*protein);
    return join(elements(*protein));
}

std::string stripped(std::string const& text) {
    std::string result;
    // find_last_not_of gives npos on an all-blank line, and npos + 1 wraps to 0, so such a line
    // becomes empty.
    for (std::string line : splitLines(text)) result += line.erase(line.find_last_not_of(' ') + 1) + "\n";
    return result;
}

std::string padded(std::string const& text) {
    std::string result;
    for (std::string line : splitLines(text)) {
        // Lines already 80 characters or longer are kept as they are.
        line.resize(std::max<std::size_t>(line.size(), 80), ' ');
        result += line + "\n";
    }
    return result;
}

std::string withCarriageReturns(std::string const& text) {
    std::string result;
    for (std::string const& line : splitLines(text)) result += line + "\r\n";
    return result;
}

// Records and REMARK blocks that read back, some of which the program itself does not write.
struct Variant {
    std::string name;
    std::string text;
    std::string elements;
};

std::string replacedAll(std::string text, std::string const& from, std::string const& to) {
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The fixture with one field changed.
template <typename Field> Records with(Field Records::*member, Field const& value) {
    Records records;
    // One member is set through a pointer to member; with(&Records::kinkSection, false), for
    // example, drops the kink section.
    records.*member = value;
    return records;
}

Variant variant(std::string const& name, Records const& records, std::string const& from, std::string const& to) {
    // The expected elements are asWritten with every occurrence of from replaced by to.
    return {name, records.text(), replacedAll(asWritten, from, to)};
}

// A second strand without registration starts a second sheet, whose kink line names it.
Records secondSheet() {
    // Cut to 40 columns, the second strand keeps its sense but loses its registration.
    Records records = with(&Records::secondStrand, secondStrand.substr(0, 40));
    // The kink now names strand 1 of sheet 2.
    records.strandKink = "   1    2 ALA A    6  ALA A    7 ";
    return records;
}

// Chain B repeats chain A, records and kinks included: its helix, sheet and strand numbers count from 1 again.
Variant secondChain() {
    std::string const text = Records().text();
    // Every A in asWritten becomes B, chain ids and residue labels alike.
    return {"SecondChainCountsItsOwnElements", text + replacedAll(text, "ALA A", "ALA B"),
            asWritten + "\n" + replacedAll(asWritten, "A", "B")};
}

// Without REMARK 700 and 750 the HELIX record follows the last purity line directly.
Variant recordAfterPurities() {
    std::string text;
    for (std::string const& line : splitLines(Records().text()))
        if (line.rfind("REMARK 700", 0) != 0 && line.rfind("REMARK 750", 0) != 0) text += line + "\n";
    return {"RecordRightAfterThePurities", text, replacedAll(asWritten, " kink A6-A7 0 ''", "")};
}

void PrintTo(Variant const& variant, std::ostream* out) { *out << variant.name; }

class ReadBackVariants : public testing::TestWithParam<Variant> {};

TEST_P(ReadBackVariants, GiveTheirElements) { EXPECT_EQ(readBackText(GetParam().text), GetParam().elements); }

// variant() derives the expected text from asWritten, while secondChain and recordAfterPurities
// build their own; each name becomes part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadBackVariants,
    testing::Values(
        Variant{"AsWritten", Records().text(), asWritten},
        Variant{"PaddedTo80Columns", padded(Records().text()), asWritten},
        Variant{"TrailingBlanksStripped", stripped(Records().text()), asWritten},
        Variant{"WindowsLineEnds", withCarriageReturns(Records().text()), asWritten},
        variant("RegistrationAtCA", with(&Records::secondStrand, replaced(secondStrand, 42, "CA ")),
                "antiparallel A6 N", "antiparallel A6 CA"),
        variant("ParallelStrand", with(&Records::secondStrand, replaced(secondStrand, 38, " 1")), "antiparallel",
                "parallel"),
        variant("SenseWithoutRegistrationStartsASheet", secondSheet(),
                "1 strand A5-A7 class 0 '' kink A6-A7 0 '' antiparallel A6 N to A2 O",
                "2 strand A5-A7 class 0 '' kink A6-A7 0 ''"),
        variant("ThreeDigitKinkClass", with(&Records::helixKink, helixKink.substr(0, 34) + "110"), "A4-A5 15",
                "A4-A5 110"),
        variant("NoKinkSection", with(&Records::kinkSection, false), " kink A4-A5 15 ''", ""),
        variant("EnergyWiderThanItsField", with(&Records::turn, turnRecord.substr(0, 74) + "-10.125"),
                "energy -2.500", "energy -10.125"),
        secondChain(), recordAfterPurities()),
    [](auto const& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------------------
// Failures, each reported like any other file that cannot be read

struct Failure {
    std::string name;
    // The fixture with one record changed.
    Records records;
    std::string message; // after "Error reading protein file <path>: "
};

// A reader whose input file is gone by the time the records are read.
class VanishingFile : public PDB {
public:
    using PDB::PDB;
    // Removes the file once the sequence is read, so the second opening of the file, for the
    // records, fails.
    void parseSequence(Protein::Protein& protein, std::string const& path) const override {
        PDB::parseSequence(protein, path);
        std::filesystem::remove(path);
    }
};

// Lets the workflow run a given reader as its parser.
class ReaderOf : public Workflow::Scheme::Parser {
public:
    explicit ReaderOf(std::unique_ptr<PDB> reader) : reader(std::move(reader)) {}
    std::unique_ptr<Protein::Protein> parse(std::string const& path) const override { return reader->parse(path); }

private:
    std::unique_ptr<PDB> reader;
};

// With no classification and no writing, only reading can fail.
class NoClassifier : public Workflow::Scheme::Classifier {
public:
    void classify(Protein::Protein&) const override {}
};

class NoWriter : public Workflow::Scheme::Writer {
public:
    void write(std::string const&, Protein::Protein const&) const override {}
};

// What the workflow reports for the file.
std::string workflowMessage(std::string const& text, std::unique_ptr<PDB> reader) {
    TempDir const directory;
    std::string const input = directory.write("in.pdb", text);
    // The workflow reports the failure on standard error rather than throwing; the message is
    // captured and its prefix checked.
    testing::internal::CaptureStderr();
    Workflow::Workflow().runFile(ReaderOf(std::move(reader)), NoClassifier(), NoWriter(), input,
                                 directory.file("out.pdb"));
    std::string message = testing::internal::GetCapturedStderr();
    std::string const prefix = "Error reading protein file " + input + ": ";
    EXPECT_EQ(message.substr(0, prefix.size()), prefix);
    // The part after the prefix, trailing newline included.
    return message.substr(prefix.size());
}

Failure failure(std::string const& name, std::string Records::*record, std::string const& line,
                std::string const& message) {
    return {name, with(record, line), message};
}

void PrintTo(Failure const& failure, std::ostream* out) { *out << failure.name; }

class ReadBackFailures : public testing::TestWithParam<Failure> {};

TEST_P(ReadBackFailures, AreReportedForTheFile) {
    EXPECT_EQ(workflowMessage(GetParam().records.text(), readBackReader()), GetParam().message + "\n");
}

// Cut before the class field: 37 characters where 40 are needed.
std::string const cutHelix = helixRecord.substr(0, 37);
std::string const cutTurn = turnRecord.substr(0, 73);
// Cut inside the registration: 65 of the 69 characters needed.
std::string const cutRegistration = secondStrand.substr(0, 65);
// Front and back residue numbers swapped, so the turn runs from 5 to 2.
std::string const reversedTurn = replaced(replaced(turnRecord, 20, "    5"), 32, "    2");

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ReadBackFailures,
    testing::Values(
        failure("HelixWithoutClass", &Records::helix, cutHelix,
                "Line too short (37 characters, 40 needed): " + cutHelix),
        failure("SheetWithoutSense", &Records::firstStrand, firstStrand.substr(0, 38),
                "Line too short (38 characters, 40 needed): " + firstStrand.substr(0, 38)),
        failure("RegistrationWithoutPreviousResidue", &Records::secondStrand, cutRegistration,
                "Line too short (65 characters, 69 needed): " + cutRegistration),
        failure("TurnWithoutEnergy", &Records::turn, cutTurn, "Line too short (73 characters, 75 needed): " + cutTurn),
        failure("PurityLineWithoutCode", &Records::purityLine, "   1    1 A",
                "Line too short (22 characters, 27 needed): REMARK 650    1    1 A"),
        failure("HelixOfAnAbsentChain", &Records::helix,
                "HELIX    1   1 ALA B    2  ALA B    7  1", "No chain B in the structure"),
        failure("HelixOfAnAbsentResidue", &Records::helix,
                "HELIX    1   1 ALA A    2  ALA A    9  1", "No residue 9 in chain A"),
        failure("TurnEndingBeforeItStarts", &Records::turn, reversedTurn,
                "Element ends before it starts: " + reversedTurn),
        failure("RegistrationOfAnAbsentResidue", &Records::secondStrand, replaced(secondStrand, 50, "  12"),
                "No residue 12 in chain A"),
        failure("UnknownRegistrationAtom", &Records::secondStrand, replaced(secondStrand, 57, "CB "),
                "Unknown registration atom \"CB\""),
        failure("RegistrationAtomNotInTheResidue", &Records::secondStrand, replaced(secondStrand, 42, "OXT"),
                "No atom OXT in residue 6 of chain A for a strand registration"),
        failure("HelixKinkOfAnAbsentHelix", &Records::helixKink, "   2    2 ALA A    4  ALA A    5  15",
                "No helix found for kink    2    2 ALA A    4  ALA A    5  15. Chain A has no helix 2, only 1"),
        failure("HelixKinkOfAnAbsentChain", &Records::helixKink, "   1    1 ALA B    4  ALA B    5  15",
                "No helix found for kink    1    1 ALA B    4  ALA B    5  15. No chain B in the structure"),
        failure("HelixKinkWithoutChain", &Records::helixKink, "   1    1 ALA A    4  ALA",
                "No helix found for kink    1    1 ALA A    4  ALA. Line too short (25 characters, 27 needed): "
                "   1    1 ALA A    4  ALA"),
        failure("KinkWithoutBackResidue", &Records::helixKink, "   1    1 ALA A    4  ALA A",
                "Line too short (27 characters, 32 needed):    1    1 ALA A    4  ALA A"),
        failure("KinkOfAnAbsentResidue", &Records::helixKink, "   1    1 ALA A    4  ALA A    9  15",
                "No residue 9 in chain A"),
        failure("StrandKinkOfAnAbsentSheet", &Records::strandKink, "   2    2 ALA A    6  ALA A    7",
                "No sheet or strand found for kink    2    2 ALA A    6  ALA A    7. Chain A has no sheet 2, "
                "only 1"),
        failure("StrandKinkOfAnAbsentStrand", &Records::strandKink, "   3    1 ALA A    6  ALA A    7",
                "No sheet or strand found for kink    3    1 ALA A    6  ALA A    7. Sheet 1 of chain A has no "
                "strand 3, only 2")),
    [](auto const& info) { return info.param.name; });

TEST(ReadBack, AFileThatCannotBeOpenedAgainIsAReadingFailure) {
    EXPECT_EQ(workflowMessage(Records().text(), readBackReader<VanishingFile>()),
              "Cannot open the file again for its secondary structure: No such file or directory\n");
}

// A reader whose input file gains a line longer than any PDB record once its sequence is read.
class GrowingFile : public PDB {
public:
    using PDB::PDB;
    void parseSequence(Protein::Protein& protein, std::string const& path) const override {
        PDB::parseSequence(protein, path);
        // A line of 2^20 + 1 = 1048577 characters, one past the limit that the message names.
        std::ofstream(path, std::ios::app) << std::string((1 << 20) + 1, 'x') << '\n';
    }
};

TEST(ReadBack, ALineLongerThanAnyPDBRecordIsAReadingFailure) {
    std::string const text = Records().text();
    // The overlong line is the one after the last line of the fixture.
    EXPECT_EQ(workflowMessage(text, readBackReader<GrowingFile>()),
              "Line " + std::to_string(splitLines(text).size() + 1) +
                  " is longer than 1048576 characters, far longer than any PDB record\n");
}

TEST(ReadBack, IsOffInTheMainScheme) {
    TempDir const directory;
    std::string const input = directory.write("in.pdb", Records().text());
    // The main scheme's parser leaves the records unread: no helices and no strands.
    auto const mainScheme = Schemes::VARN::Scheme().parser(Argument::Arguments("in.pdb 1"))->parse(input);
    EXPECT_EQ(join(elements(*mainScheme)), "chain A, strands 0");
}

// ---------------------------------------------------------------------------------------------------------------
// The CIF reader

TEST(CIFReader, ReadsPDBTextLikeThePDBReaderAndRefusesMmcif) {
    TempDir const directory;
    std::string const input = directory.write("in.pdb", Records().text());
    // The CIF reader reads the PDB-format fixture to the same elements, while an mmCIF data block
    // is refused with a message naming it.
    EXPECT_EQ(join(elements(*readBackReader<Protein::Parser::CIF>()->parse(input))), asWritten);

    std::string const mmcif = "data_1ABC\n#\nloop_\n_atom_site.group_PDB\n_atom_site.id\n"
                              "ATOM   1    N N   . MET A 1 1   ? 27.340 24.430 2.614  1.00 9.67  ? 1   MET A N   1\n";
    EXPECT_EQ(workflowMessage(mmcif, readBackReader<Protein::Parser::CIF>()),
              "mmCIF data block \"data_1ABC\": its atom records cannot be read, only the PDB format\n");
}

} // namespace
