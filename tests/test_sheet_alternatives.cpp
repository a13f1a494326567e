// The alternative sheet stages after the turn stage on real structures: same result on every run, sound strands,
// REMARK 700 left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <pthread.h>
#include <memory>
#include <string>
#include <vector>

#include "SheetGeometry.h"
#include "TestSupport.h"
#include "argument/Arguments.h"
#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/sheet/linked/Classifier.h"
#include "schemes/varn/classifier/sheet/stranded/Classifier.h"
#include "schemes/varn/classifier/turn/Classifier.h"
#include "schemes/varn/parser/Parser.h"

namespace {

namespace Sheet = Schemes::VARN::Classifier::Sheet;

std::unique_ptr<HBondCriterion::HBondCriterion> criterion() {
    return std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0);
}

struct StageCase {
    char const* name;
    std::function<std::unique_ptr<Workflow::Scheme::Classifier>()> make;
};

StageCase const stages[] = {
    {"Linked", [] { return std::make_unique<Sheet::Linked::Classifier>(criterion(), 2, 90.0); }},
    {"Stranded", [] { return std::make_unique<Sheet::Stranded::Classifier>(criterion(), 2, 2); }},
};

struct Structure {
    char const* file;
    bool sheets; // whether the stages find a sheet in it (the default stage finds one in the same files)
};

class AlternativeSheetStages : public testing::TestWithParam<std::tuple<StageCase, Structure>> {};

TEST_P(AlternativeSheetStages, SoundAndRepeatableOnRealStructures) {
    auto const& [stage, structure] = GetParam();
    TempDir const reports;
    Schemes::VARN::Parser::Parser const parser(Argument::Arguments("in.pdb 1"));
    Schemes::VARN::Classifier::Turn::Classifier const turns(VARN_SOURCE_DIR "/data/maps/varn/", reports.str());
    auto const classifier = stage.make();
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        auto protein = parser.parse(std::string(VARN_TEST_DATA "/") + structure.file);
        ASSERT_TRUE(protein);
        protein->addRemarkLine(700, "kept");
        std::vector<std::string> const remark = protein->getRemarkLines(700);
        turns.classify(*protein);
        ASSERT_NO_THROW(classifier->classify(*protein));
        EXPECT_EQ(protein->getRemarkLines(700), remark);
        std::vector<std::string> sheets;
        for (auto const& [id, chain] : protein->getChains()) {
            for (auto const& strand : chain->getStrands()) {
                EXPECT_LE(strand->getFrontResidue().getResidueId() + 1, strand->getBackResidue().getResidueId())
                    << id << ' ' << strand->getFrontResidue().getResidueId();
            }
            for (std::string const& sheet : describe(*chain)) sheets.push_back(std::string(1, id) + " " + sheet);
        }
        runs.push_back(sheets);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(!runs[0].empty(), structure.sheets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlternativeSheetStages,
    testing::Combine(testing::ValuesIn(stages),
                     testing::Values(Structure{"1a1h_A01.pdb", true}, Structure{"1a8o.pdb", false},
                                     Structure{"1orc.pdb", true}, Structure{"1tos.pdb", false},
                                     Structure{"4oz7.pdb", false}, Structure{"sheet_1ljo.pdb", true})),
    [](auto const& info) {
        std::string const file = std::get<1>(info.param).file;
        return std::string(std::get<0>(info.param).name) + "_" + file.substr(0, file.find('.'));
    });

// A meander of many antiparallel strands makes a sheet, and a strand tree, as deep as the chain is long; both
// stages walk them with a stack of their own, so a thread with a small stack is enough.
TEST(AlternativeSheetStagesDeep, LongMeanderOnASmallStack) {
    static int const strands = 4000;
    struct Run {
        std::vector<std::vector<std::string>> sheets; // per stage
        bool failed = false;
    } run;
    auto const body = [](void* argument) -> void* {
        Run& r = *static_cast<Run*>(argument);
        try {
            for (StageCase const& stage : stages) {
                SheetGeometry g;
                for (int k = 0; k < strands; ++k) {
                    if (k % 2 == 0)
                        g.strand(k, 0.0, +1, 6, +1).loop(2, k, 6 * SheetGeometry::rise, +1);
                    else
                        g.strand(k, 5 * SheetGeometry::rise, -1, 6, +1).loop(2, k, -SheetGeometry::rise, -1);
                }
                stage.make()->classify(g.getProtein());
                r.sheets.push_back(describe(g.getChain()));
            }
        } catch (...) {
            r.failed = true;
        }
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 128 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, body, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    ASSERT_FALSE(run.failed);
    ASSERT_EQ(run.sheets.size(), 2u);
    ASSERT_EQ(run.sheets[0].size(), 1u); // Linked: one sheet of every strand
    EXPECT_EQ(std::count(run.sheets[0][0].begin(), run.sheets[0][0].end(), '|'), strands - 1);
    // Stranded: the first strand and its child; the later generations stay out of the sheet.
    EXPECT_EQ(run.sheets[1], std::vector<std::string>{"0-4 | 8-13 O13 H0 -1"});
}

} // namespace
