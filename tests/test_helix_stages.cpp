// The stand-alone helix stages: helices, kinks and the REMARK 650 block they write.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HelixChains.h"
#include "Lines.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/blocked/Classifier.h"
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
