// The stand-alone helix stages: helices, kinks and the REMARK 650 block they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HelixChains.h"
#include "Lines.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/blocked/Classifier.h"
#include "schemes/varn/classifier/helix/cut/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/Classifier.h"

using namespace HelixChains;
namespace Helix = Schemes::VARN::Classifier::Helix;


TEST(BlockedStage, HelicesKinksAndOnePurityPerHelix) {
    // Three-residue normal turns of class 1 as well.
    auto withTurns = [] {
        auto protein = twoChains();
        addTurnRun(protein->getChain('B'), 13, 15, 3, Protein::NORMAL, 1);
        return protein;
    };
    auto protein = withTurns();
    Helix::Blocked::Classifier(3, 3).classify(*protein);
    // The pi core inside the alpha turns is outnumbered and deleted: no para helix as in the default stage.
    EXPECT_EQ(elements(protein->getChain('A')), (std::vector<HelixTuple>{{3, 18, 1}}));
    // Three-residue normal turns of class 1 are 2.27 helices of code 4 here, of code 8 in the default stage.
    EXPECT_EQ(elements(protein->getChain('B')), (std::vector<HelixTuple>{{2, 7, 6}, {14, 16, 4}}));
    expectSameLines(protein->getRemarkLines(650),
                    concatenated({remarkHeader,
                                  {"   1    1 ALA A   13  ALA A   13  11", "", "HELIX CLASS PURITY",
                                   "HELX HELX C PURITY", "   1    1 A 1.000", "   1    1 B 1.000",
                                   "   2    2 B 1.000"}}));
    auto byDefault = withTurns();
    Helix::Mixed::Classifier(false, 3, 3).classify(*byDefault);
    EXPECT_EQ(elements(byDefault->getChain('B')), (std::vector<HelixTuple>{{2, 7, 6}, {14, 16, 8}}));

    // Too short for a minimum of four: no element, no line, no number.
    protein = withTurns();
    Helix::Blocked::Classifier(4, 3).classify(*protein);
    EXPECT_EQ(elements(protein->getChain('B')), (std::vector<HelixTuple>{{2, 7, 6}}));
    EXPECT_EQ(protein->getRemarkLines(650).back(), "   1    1 B 1.000");
}

TEST(BlockedStage, TiedClassesGiveOneHelixAndOnePurityLineEach) {
    // Alpha and 3-10 turns that cover [2, 9] with the same counts: two cores [3, 8] that tie everywhere.
    Protein::Protein protein("tie");
    Protein::Chain& chain = protein.addChain('A');
    addResidues(chain, positionsForWindows(compactWindows(14)));
    addTurnRun(chain, 2, 5, 5, Protein::NORMAL, 1);
    addTurnRun(chain, 2, 6, 4, Protein::NORMAL, 1);
    Helix::Blocked::Classifier(3, 3).classify(protein);
    EXPECT_EQ(elements(chain), (std::vector<HelixTuple>{{3, 8, 1}, {3, 8, 5}}));
    for (auto const& helix : chain.getHelices()) EXPECT_DOUBLE_EQ(helix->getPurity(), 0.5);
    auto const& lines = protein.getRemarkLines(650);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"   1    1 A 0.500", "   2    2 A 0.500"}));
}

namespace {

// Appends one helix with a kink, and counts its own destruction.
class CountedClassifier : public Helix::Kinked::Classes::Classifier {
public:
    CountedClassifier(unsigned long first, unsigned long last, int& destroyed)
        : first(first), last(last), destroyed(destroyed) {}
    ~CountedClassifier() override { ++destroyed; }
    void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>&, Protein::Chain const&) const override {}
    unsigned long getKinkClassification(unsigned long, unsigned long) const override { return 0; }
    void classify(std::vector<Helix::Kinked::Classes::Helix>& helices, Protein::Chain const&) const override {
        helices.emplace_back(first, last, 1);
        helices.back().addKink(first, first + 1, 11);
    }

private:
    unsigned long first;
    unsigned long last;
    int& destroyed;
};

} // namespace

TEST(KinkedStage, HelicesWithAllTheirKinksAndNoRemark) {
    auto protein = twoChains();
    Helix::Kinked::Classifier(3).classify(*protein);
    // The pi core overlaps the alpha core that starts the group: merged, it ends the helix at its own extension.
    EXPECT_EQ(elements(protein->getChain('A')), (std::vector<HelixTuple>{{3, 9, 1}}));
    EXPECT_EQ(elements(protein->getChain('B')), (std::vector<HelixTuple>{{2, 7, 6}}));
    EXPECT_EQ(protein->getRemarkLines(650), (std::vector<std::string>{"an old line"}));

    // Given classifiers run in their order and are owned: each is deleted once, with the stage. Helices are sorted,
    // short ones dropped, and every kink is kept, even one at the helix's first residue.
    int destroyed = 0;
    {
        Helix::Kinked::Classifier::Classifiers given;
        given.push_back(std::make_unique<CountedClassifier>(10, 15, destroyed));
        given.push_back(std::make_unique<CountedClassifier>(2, 4, destroyed));
        given.push_back(std::make_unique<CountedClassifier>(20, 21, destroyed));
        Helix::Kinked::Classifier const stage(std::move(given), 3);
        auto chain = compactChain(30);
        stage.classify(*chain);
        EXPECT_EQ(elements(*chain), (std::vector<HelixTuple>{{2, 4, 1}, {10, 15, 1}}));
        for (auto const& helix : chain->getHelices()) {
            ASSERT_EQ(helix->getKinks().size(), 1u);
            EXPECT_EQ(&helix->getKinks()[0].getFrontResidue(), &helix->getFrontResidue());
            EXPECT_EQ(helix->getPurity(), 1.0);
        }
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(CutStage, HelicesWithPurityOneAndTheirPuritiesInTheRemark) {
    auto protein = twoChains();
    Helix::Cut::Classifier(3).classify(*protein);
    EXPECT_EQ(elements(protein->getChain('A')), (std::vector<HelixTuple>{{3, 18, 1}}));
    EXPECT_EQ(protein->getChain('A').getHelices()[0]->getPurity(), 1.0);
    expectSameLines(protein->getRemarkLines(650),
                    concatenated({remarkHeader,
                                  {"   1    1 ALA A   13  ALA A   13  11", "", "HELIX CLASS PURITY",
                                   "HELX HELX C PURITY", "   1    1 A 0.829", "   1    1 B 1.000"}}));
}

namespace {

struct NamedStage {
    char const* name;
    std::function<std::unique_ptr<Workflow::Scheme::Classifier>()> create;
};

class RemarkNumbering : public ::testing::TestWithParam<NamedStage> {};

// Chain A already holds a helix: the stage's helices follow it in the HELIX records, and in REMARK 650.
TEST_P(RemarkNumbering, FollowsTheHelicesAlreadyOnTheChain) {
    auto protein = twoChains();
    Protein::Chain& a = protein->getChain('A');
    a.addHelix(24, 28, 1, 1.0, "").addKink(*a.getResidues()[25], *a.getResidues()[26], 11, "");
    GetParam().create()->classify(*protein);
    unsigned long const helices = a.getHelices().size();
    ASSERT_GE(helices, 2u);
    auto const& lines = protein->getRemarkLines(650);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 8),
              (std::vector<std::string>{"   1    1 ALA A   26  ALA A   27  11", "   2    2 ALA A   13  ALA A   13  11"}));
    // Purity lines of chain A: every helix the stage added, numbered as its HELIX record (the old one may have one).
    std::set<unsigned long> numbers;
    for (auto line = std::find(lines.begin(), lines.end(), "HELIX CLASS PURITY") + 2; line < lines.end(); ++line)
        if ((*line)[10] == 'A') numbers.insert(std::stoul(line->substr(0, 4)));
    for (unsigned long n = 2; n <= helices; ++n) EXPECT_EQ(numbers.count(n), 1u) << n;
    EXPECT_LE(*numbers.rbegin(), helices);
}

INSTANTIATE_TEST_SUITE_P(
    Helix, RemarkNumbering,
    ::testing::Values(NamedStage{"Cut", [] { return std::make_unique<Helix::Cut::Classifier>(3); }},
                      NamedStage{"Blocked", [] { return std::make_unique<Helix::Blocked::Classifier>(3, 3); }},
                      NamedStage{"Default", [] { return std::make_unique<Helix::Mixed::Classifier>(false, 3, 3); }}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
