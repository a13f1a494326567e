// The default helix stage on real structures, after the turn stage with the bundled maps: the REMARK 650 block
// agrees with the helices added to the chains, whether kinked helices are split or not.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "argument/Arguments.h"
#include "schemes/varn/classifier/helix/mixed/Classifier.h"
#include "schemes/varn/classifier/turn/Classifier.h"
#include "schemes/varn/parser/Parser.h"

namespace {

struct PurityLine {
    unsigned long code;
    double purity;
};

struct Structure {
    char const* file;
    bool alpha; // whether it has right-handed alpha helices
};

class RealStructures : public ::testing::TestWithParam<Structure> {};

TEST_P(RealStructures, RemarkAgreesWithTheHelices) {
    TempDir const reports;
    Schemes::VARN::Parser::Parser const parser(Argument::Arguments("in.pdb 1"));
    Schemes::VARN::Classifier::Turn::Classifier const turns(VARN_SOURCE_DIR "/data/maps/varn/", reports.str());
    unsigned long alphaHelices = 0;
    for (bool split : {false, true}) {
        auto protein = parser.parse(std::string(VARN_TEST_DATA "/") + GetParam().file);
        turns.classify(*protein);
        Schemes::VARN::Classifier::Helix::Mixed::Classifier(split, 3, 3).classify(*protein);

        std::vector<std::string> const& remark = protein->getRemarkLines(650);
        auto const purityHeader = std::find(remark.begin(), remark.end(), "HELIX CLASS PURITY");
        ASSERT_NE(purityHeader, remark.end());
        std::map<std::pair<char, unsigned long>, std::vector<PurityLine>> purities;
        for (auto line = purityHeader + 2; line != remark.end(); ++line)
            purities[{(*line)[10], std::stoul(line->substr(5, 4))}].push_back(
                {std::stoul(line->substr(12, 3)), std::stod(line->substr(16))});
        std::vector<std::string> kinkLines(remark.begin() + 6, purityHeader - 1);
        if (split) {
            EXPECT_TRUE(kinkLines.empty());
        }

        unsigned long kinks = 0;
        std::size_t numbered = 0;
        for (auto const& [chainId, chain] : protein->getChains()) {
            unsigned long number = 0;
            for (auto const& helix : chain->getHelices()) {
                ++number;
                SCOPED_TRACE(std::string(1, chainId) + " helix " + std::to_string(number));
                unsigned long const code = helix->getClassification();
                alphaHelices += code == 1;
                EXPECT_GE(helix->length(), 3u);
                auto const& list = purities[{chainId, number}];
                ASSERT_FALSE(list.empty());
                double sum = 0;
                for (auto const& entry : list) sum += entry.purity;
                EXPECT_NEAR(sum, 1.0, 0.0005 * list.size());
                EXPECT_NEAR(helix->getPurity(), list.front().purity, 0.0005);
                // Only right-handed and para helices carry kinks, well inside them.
                if (!helix->getKinks().empty()) {
                    EXPECT_TRUE(code == 0 || code == 1 || code == 3 || code == 5);
                }
                for (auto const& kink : helix->getKinks()) {
                    EXPECT_GE(kink.getBackResidue().getResidueId(), helix->getFrontResidue().getResidueId() + 3);
                    EXPECT_LE(kink.getFrontResidue().getResidueId() + 3, helix->getBackResidue().getResidueId());
                    ASSERT_LT(kinks, kinkLines.size());
                    EXPECT_EQ(std::stoul(kinkLines[kinks].substr(0, 4)), number);
                    EXPECT_EQ(kinkLines[kinks][14], chainId);
                    ++kinks;
                }
            }
            numbered += number;
        }
        EXPECT_EQ(kinks, kinkLines.size());
        EXPECT_EQ(purities.size(), numbered);
    }
    EXPECT_EQ(alphaHelices > 0, GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Helix, RealStructures,
                         ::testing::Values(Structure{"1a8o.pdb", true}, Structure{"1a1h_A01.pdb", true},
                                           Structure{"1orc.pdb", true}, Structure{"1tos.pdb", false},
                                           Structure{"4oz7.pdb", false}),
                         [](auto const& info) {
                             std::string const name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
