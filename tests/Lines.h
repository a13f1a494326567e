#ifndef VARN_TESTS_LINES_H
#define VARN_TESTS_LINES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> splitLines(std::string const& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// Whole-output comparison that reports the first line that differs.
inline void expectSameLines(std::vector<std::string> const& actual, std::vector<std::string> const& expected) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "first difference at line " << i + 1 << "\n  expected: \"" << expected[i]
                          << "\"\n  actual:   \"" << actual[i] << "\"";
            return;
        }
    EXPECT_EQ(actual.size(), expected.size()) << "same lines up to the shorter output";
}

#endif
