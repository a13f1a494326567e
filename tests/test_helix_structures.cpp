// The default helix stage on real structures, after the turn stage with the bundled maps: the REMARK 650 block
// agrees with the helices added to the chains, whether kinked helices are split or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "argument/Arguments.h"
#include "schemes/varn/Scheme.h"
#include "schemes/varn/classifier/Classifier.h"
#include "schemes/varn/classifier/helix/blocked/Classifier.h"
#include "schemes/varn/classifier/helix/combined/Classifier.h"
#include "schemes/varn/classifier/helix/cut/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/Classifier.h"
#include "schemes/varn/classifier/turn/Classifier.h"
#include "schemes/varn/parser/Parser.h"

namespace {

// One line of the HELIX CLASS PURITY table: the class code read from offsets 12 to 14 and the
// purity from offset 16 on.
struct PurityLine {
    unsigned long code;
    double purity;
};

// A structure under VARN_TEST_DATA, and whether either of the two passes below must find a helix
// of class 1 in it.
struct Structure {
    char const* file;
    bool alpha; // whether it has right-handed alpha helices
};

class RealStructures : public ::testing::TestWithParam<Structure> {};

// The file is parsed and classified twice, once with kinked helices kept whole and once split.
// Each pass works on a freshly parsed protein, so the second pass does not see the helices of the
// first.
TEST_P(RealStructures, RemarkAgreesWithTheHelices) {
    TempDir const reports;
    // The argument string only configures the parser; the file it reads is the one passed to
    // parse() below.
    Schemes::VARN::Parser::Parser const parser(Argument::Arguments("in.pdb 1"));
    // One turn stage, writing its reports into the temporary directory, serves both passes.
    Schemes::VARN::Classifier::Turn::Classifier const turns(VARN_SOURCE_DIR "/data/maps/varn/", reports.str());
    // Summed over both passes and checked once, at the end.
    unsigned long alphaHelices = 0;
    for (bool split : {false, true}) {
        auto protein = parser.parse(std::string(VARN_TEST_DATA "/") + GetParam().file);
        turns.classify(*protein);
        // A new helix stage for each pass; its first argument is the split flag of the loop.
        Schemes::VARN::Classifier::Helix::Mixed::Classifier(split, 3, 3).classify(*protein);

        std::vector<std::string> const& remark = protein->getRemarkLines(650);
        auto const purityHeader = std::find(remark.begin(), remark.end(), "HELIX CLASS PURITY");
        ASSERT_NE(purityHeader, remark.end());
        std::map<std::pair<char, unsigned long>, std::vector<PurityLine>> purities;
        // The loop starts two lines after the header, past the column heading. Several lines may
        // share one helix, one per class, so they are grouped by chain (offset 10) and helix
        // number (offsets 5 to 8). For example, "   1    1 A   1 0.800" files code 1 with purity
        // 0.8 under helix 1 of chain A.
        for (auto line = purityHeader + 2; line != remark.end(); ++line)
            purities[{(*line)[10], std::stoul(line->substr(5, 4))}].push_back(
                {std::stoul(line->substr(12, 3)), std::stod(line->substr(16))});
        // The kink lines lie between the six lines that open the block and the blank line before
        // the purity header; kinks are matched to them in order below.
        std::vector<std::string> kinkLines(remark.begin() + 6, purityHeader - 1);
        // Split helices carry no kinks, so no kink line may be written.
        if (split) {
            EXPECT_TRUE(kinkLines.empty());
        }

        // Index into kinkLines, advanced per kink: the block must list kinks in chain order, then
        // helix order, then the order of getKinks().
        unsigned long kinks = 0;
        std::size_t numbered = 0;
        // Chains come in the map's order of chain id, and helix numbers restart from 1 in each
        // chain, as the HELX column counts them.
        for (auto const& [chainId, chain] : protein->getChains()) {
            unsigned long number = 0;
            for (auto const& helix : chain->getHelices()) {
                ++number;
                SCOPED_TRACE(std::string(1, chainId) + " helix " + std::to_string(number));
                unsigned long const code = helix->getClassification();
                // The comparison adds 0 or 1.
                alphaHelices += code == 1;
                EXPECT_GE(helix->length(), 3u);
                // operator[] inserts an empty list for a helix without purity lines, which the
                // assertion then catches.
                auto const& list = purities[{chainId, number}];
                ASSERT_FALSE(list.empty());
                double sum = 0;
                for (auto const& entry : list) sum += entry.purity;
                // Each purity is printed with three decimals, so each line may be off by up to
                // 0.0005 and the tolerance grows with the line count: three lines allow 0.0015.
                EXPECT_NEAR(sum, 1.0, 0.0005 * list.size());
                // The element keeps the purity of the first line listed for it.
                EXPECT_NEAR(helix->getPurity(), list.front().purity, 0.0005);
                // Only right-handed and para helices carry kinks, well inside them.
                if (!helix->getKinks().empty()) {
                    EXPECT_TRUE(code == 0 || code == 1 || code == 3 || code == 5);
                }
                for (auto const& kink : helix->getKinks()) {
                    // With a helix from residue id 10 to 30, a kink must end at 13 or later and
                    // start at 27 or earlier.
                    EXPECT_GE(kink.getBackResidue().getResidueId(), helix->getFrontResidue().getResidueId() + 3);
                    EXPECT_LE(kink.getFrontResidue().getResidueId() + 3, helix->getBackResidue().getResidueId());
                    ASSERT_LT(kinks, kinkLines.size());
                    // Kink lines give the helix number in offsets 0 to 3 and the chain id at
                    // offset 14.
                    EXPECT_EQ(std::stoul(kinkLines[kinks].substr(0, 4)), number);
                    EXPECT_EQ(kinkLines[kinks][14], chainId);
                    ++kinks;
                }
            }
            numbered += number;
        }
        // Every kink line was matched to a kink, and every purity key to a helix; numbered counts
        // helices over all chains.
        EXPECT_EQ(kinks, kinkLines.size());
        EXPECT_EQ(purities.size(), numbered);
    }
    // Compared after both passes, so one helix of class 1 in either pass is enough.
    EXPECT_EQ(alphaHelices > 0, GetParam().alpha);
}

// Test names are the file names up to the first dot, such as 1a1h_A01.
INSTANTIATE_TEST_SUITE_P(Helix, RealStructures,
                         ::testing::Values(Structure{"1a8o.pdb", true}, Structure{"1a1h_A01.pdb", true},
                                           Structure{"1orc.pdb", true}, Structure{"1tos.pdb", false},
                                           Structure{"4oz7.pdb", false}),
                         [](auto const& info) {
                             std::string const name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace

// Every helix stage in the place of the default one, after the turn and sheet stages, on real structures: no
// failure, the REMARK 650 block agrees with the helices of the chains, purities are shares, and a second run
// writes the same file.
namespace {

using Stage = std::unique_ptr<Workflow::Scheme::Classifier>;
using Pipeline = Schemes::VARN::Classifier::Classifier;
namespace Helix = Schemes::VARN::Classifier::Helix;

// One helix stage to put in place of the default one, with what its REMARK 650 output must look
// like.
struct StageCase {
    char const* name;
    // Builds a new stage for each run, so the two runs of a test share no stage.
    std::function<Stage()> create;
    // Whether it writes REMARK 650, and with one purity line per helix (no class column).
    bool remark;
    bool purityPerHelix;
    // Whether the helix elements carry the purities of REMARK 650 (or 1).
    bool purityOnElement;
};

// The three flags of each case are remark, purityPerHelix and purityOnElement, in that order.
std::vector<StageCase> const stageCases{
    {"default", [] { return std::make_unique<Helix::Mixed::Classifier>(false, 3, 3); }, true, false, true},
    {"kinked", [] { return std::make_unique<Helix::Kinked::Classifier>(3); }, false, false, false},
    {"cut", [] { return std::make_unique<Helix::Cut::Classifier>(3); }, true, true, false},
    {"blocked", [] { return std::make_unique<Helix::Blocked::Classifier>(3, 3); }, true, true, true},
    {"combined", [] { return std::make_unique<Helix::Combined::Classifier>(3); }, false, false, false},
};

// Each stage runs on each of these six files.
char const* const structures[] = {"1a8o.pdb", "1a1h_A01.pdb", "1orc.pdb", "1tos.pdb", "4oz7.pdb", "sheet_1ljo.pdb"};

// The parameters are a stage case and a file name; run() reads both.
class StageOnStructures : public ::testing::TestWithParam<std::tuple<StageCase, char const*>> {
protected:
    // The structure through the turn, sheet and given helix stages, written as PDB text.
    std::unique_ptr<Protein::Protein> run(std::string& written) const {
        auto const& [stage, file] = GetParam();
        std::string const input = std::string(VARN_TEST_DATA "/") + file;
        std::string const output = out.file("out.pdb");
        // The same argument string feeds the default stages, the parser and the writer. The output
        // path lies in this fixture's temporary directory, so both runs of a test write the same
        // file.
        Argument::Arguments const arguments("varn -e " VARN_SOURCE_DIR "/data/maps/varn/ " + input + " " + output +
                                            " 1");
        Schemes::VARN::Scheme const scheme;
        // The default stages for these arguments; the helix slot is replaced before the pipeline
        // takes ownership of them all.
        Pipeline::Stages stages = Pipeline::createStages(arguments);
        stages[Pipeline::HELIX_STAGE] = stage.create();
        auto protein = scheme.parser(arguments)->parse(input);
        Pipeline(std::move(stages)).classify(*protein);
        scheme.writer(arguments)->write(output, *protein);
        // The written text is returned through the parameter, so that two runs can be compared
        // byte for byte.
        written = readFile(output);
        return protein;
    }
    TempDir const out;
};

// Two full runs on the same input: the first returns the protein that is checked, and the second
// contributes only its written text.
TEST_P(StageOnStructures, RemarkAgreesWithTheHelicesAndRunsRepeat) {
    auto const& stage = std::get<0>(GetParam());
    std::string first;
    std::string second;
    std::unique_ptr<Protein::Protein> protein;
    ASSERT_NO_THROW(protein = run(first));
    ASSERT_NO_THROW(run(second));
    // The output must not depend on anything that changes between runs.
    EXPECT_EQ(first, second);

    // Stages that write no REMARK 650 must leave purity 1.0 on every helix.
    if (!stage.remark) {
        EXPECT_FALSE(protein->hasRemark(650));
        for (auto const& [chainId, chain] : protein->getChains())
            for (auto const& helix : chain->getHelices()) EXPECT_EQ(helix->getPurity(), 1.0);
        return;
    }
    std::vector<std::string> const& remark = protein->getRemarkLines(650);
    auto const purityHeader = std::find(remark.begin(), remark.end(), "HELIX CLASS PURITY");
    ASSERT_NE(purityHeader, remark.end());
    // With one purity line per helix, the class column is left out of the heading.
    EXPECT_EQ(purityHeader[1], stage.purityPerHelix ? "HELX HELX C PURITY" : "HELX HELX C CLS PURITY");
    // The kink lines lie between the six opening lines and the blank line before the purity
    // header.
    std::vector<std::string> const kinkLines(remark.begin() + 6, purityHeader - 1);
    std::map<std::pair<char, unsigned long>, std::vector<double>> purities;
    for (auto line = purityHeader + 2; line != remark.end(); ++line) {
        // The two four-column number fields of a purity line must agree.
        EXPECT_EQ(line->substr(0, 4), line->substr(5, 4));
        // The purity is the last blank-separated field, which holds whether a class column
        // precedes it or not.
        double const purity = std::stod(line->substr(line->rfind(' ') + 1));
        EXPECT_GE(purity, 0.0);
        EXPECT_LE(purity, 1.0);
        purities[{(*line)[10], std::stoul(line->substr(5, 4))}].push_back(purity);
    }

    std::size_t kinks = 0;
    std::size_t helices = 0;
    for (auto const& [chainId, chain] : protein->getChains()) {
        unsigned long number = 0;
        for (auto const& helix : chain->getHelices()) {
            ++number;
            SCOPED_TRACE(std::string(1, chainId) + " helix " + std::to_string(number));
            // A missing key inserts an empty list, which the assertion then catches.
            auto const& list = purities[{chainId, number}];
            ASSERT_FALSE(list.empty());
            if (stage.purityPerHelix) {
                EXPECT_EQ(list.size(), 1u);
            }
            // Stages whose elements do not carry the REMARK purities leave 1.0 on them.
            EXPECT_NEAR(helix->getPurity(), stage.purityOnElement ? list.front() : 1.0, 0.0005);
            for (auto const& kink : helix->getKinks()) {
                ASSERT_LT(kinks, kinkLines.size());
                std::string const& line = kinkLines[kinks++];
                EXPECT_EQ(std::stoul(line.substr(0, 4)), number);
                EXPECT_EQ(line[14], chainId);
                // The kink line "   1    1 ALA A    4  ALA A    5  15" gives front 4 (offsets 15
                // to 19), back 5 (offsets 27 to 31) and class 15 (from offset 34).
                EXPECT_EQ(std::stoi(line.substr(15, 5)), kink.getFrontResidue().getSequencePosition());
                EXPECT_EQ(std::stoi(line.substr(27, 5)), kink.getBackResidue().getSequencePosition());
                EXPECT_EQ(std::stoul(line.substr(34)), kink.getClassification());
            }
        }
        helices += number;
    }
    EXPECT_EQ(kinks, kinkLines.size());
    // No purity key may name a helix that the chains lack.
    EXPECT_EQ(purities.size(), helices);
}

// Names join the stage and the file up to its first dot, such as kinked_1orc.
INSTANTIATE_TEST_SUITE_P(Helix, StageOnStructures,
                         ::testing::Combine(::testing::ValuesIn(stageCases), ::testing::ValuesIn(structures)),
                         [](auto const& info) {
                             std::string const file = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    file.substr(0, file.find('.'));
                         });

} // namespace
