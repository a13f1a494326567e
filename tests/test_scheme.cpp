#include <gtest/gtest.h>

#include <string>

#include "argument/Arguments.h"
#include "schemes/varn/classifier/Classifier.h"

using Schemes::VARN::Classifier::Classifier;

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
