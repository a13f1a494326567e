#ifndef VARN_TESTS_LINES_H
#define VARN_TESTS_LINES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Whether the text has the shape: 'A' an upper-case letter, 'a' a lower-case letter, '9' a digit, '_' a digit
// or a blank, any other character itself.
inline bool hasShape(std::string const& text, std::string const& shape) {
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto const c = static_cast<unsigned char>(text[i]);
        bool const fits = shape[i] == 'A'   ? std::isupper(c)
                          : shape[i] == 'a' ? std::islower(c)
                          : shape[i] == '9' ? std::isdigit(c)
                          : shape[i] == '_' ? c == ' ' || std::isdigit(c)
                                            : c == static_cast<unsigned char>(shape[i]);
        if (!fits) return false;
    }
    return true;
}

// A help text against its reference line for line; the reference line "Date:    <build date and time>" stands for
// the compiler's build date and time.
inline void expectHelpText(std::string const& actualText, std::string const& expectedText) {
    std::vector<std::string> const actual = splitLines(actualText);
    std::vector<std::string> const expected = splitLines(expectedText);
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        std::string const want = i < expected.size() ? expected[i] : "<end of text>";
        std::string const got = i < actual.size() ? actual[i] : "<end of text>";
        if (want == "Date:    <build date and time>") {
            EXPECT_TRUE(hasShape(got, "Date:    Aaa _9 9999 99:99:99")) << got;
            continue;
        }
        ASSERT_EQ(got, want) << "first difference in line " << i + 1;
    }
}

#endif
