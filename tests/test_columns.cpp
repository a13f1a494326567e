#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tools/Columns.h"

namespace {

using namespace Tools::Columns;

// A field that starts or runs past the end of the line is cut to what the line holds, so "REMARK"
// from column 11 gives an empty string. A column past the end reads as a blank.
TEST(Columns, FieldsAreCutAtTheLineEnd) {
    EXPECT_EQ(field("ATOM  ", 0, 6), "ATOM  ");
    EXPECT_EQ(field("TER", 0, 6), "TER");
    EXPECT_EQ(field("REMARK", 11, 5), "");
    EXPECT_EQ(column("TER", 2), 'R');
    EXPECT_EQ(column("TER", 21), ' ');
}

// Reading stops at the first character that is not a digit after the optional sign, so " -7A"
// gives -7. Text without digits gives 0, and magnitudes beyond int stop at INT_MAX or INT_MIN
// instead of wrapping.
TEST(Columns, IntegersSkipBlanksTakeASignAndClamp) {
    EXPECT_EQ(toInt("  12"), 12);
    EXPECT_EQ(toInt(" -7A"), -7);
    EXPECT_EQ(toInt("+3"), 3);
    EXPECT_EQ(toInt("    "), 0);
    EXPECT_EQ(toInt("A000"), 0);
    EXPECT_EQ(toInt("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(toInt("-99999999999999999999999"), INT_MIN);
}

// The prefix picks the base: "0x" is hexadecimal and a leading 0 is octal. So " 017" is 15, and "
// 09" is 0 because 9 is not an octal digit. A minus sign, like any value too large, gives
// ULONG_MAX.
TEST(Columns, UnsignedReadsDecimalOctalAndHexadecimal) {
    EXPECT_EQ(toUnsigned(" 465"), 465u);
    EXPECT_EQ(toUnsigned("0x1F"), 31u);
    EXPECT_EQ(toUnsigned(" 017"), 15u);
    EXPECT_EQ(toUnsigned("0x"), 0u);
    EXPECT_EQ(toUnsigned(" 09"), 0u);
    EXPECT_EQ(toUnsigned("ABCD"), 0u);
    EXPECT_EQ(toUnsigned("-1"), ULONG_MAX);
    EXPECT_EQ(toUnsigned("999999999999999999999999"), ULONG_MAX);
}

// Anything that is not a finite decimal reads as 0, including a doubled sign, nan, inf, an
// overflowing exponent and a hexadecimal float. A valid prefix such as ".5" before "x" is still
// taken.
TEST(Columns, DecimalsAreFiniteOrZero) {
    EXPECT_DOUBLE_EQ(toDouble("  -12.345"), -12.345);
    EXPECT_DOUBLE_EQ(toDouble("+1.5e2"), 150.0);
    EXPECT_DOUBLE_EQ(toDouble(" .5x"), 0.5);
    EXPECT_EQ(toDouble("        "), 0.0);
    EXPECT_EQ(toDouble("abc"), 0.0);
    EXPECT_EQ(toDouble("+-1"), 0.0);
    EXPECT_EQ(toDouble("     nan"), 0.0);
    EXPECT_EQ(toDouble("    -inf"), 0.0);
    EXPECT_EQ(toDouble("1e999999"), 0.0);
    EXPECT_EQ(toDouble("0x1p3"), 0.0);
}

// Plain decimals take a shorter road than other numbers; both must give the very same double as the general
// reader, also for the most digits the shorter road takes, one digit more, and a mantissa just past 2^53.
TEST(Columns, PlainDecimalsReadExactlyLikeTheGeneralReader) {
    std::vector<std::string> texts = {"0",        "-0.000",          "5.",           "  12.5",     "-999.999",
                                      "1.5e2",    "2.5E-1",          "0.1",          "1.2.3",      "17x",
                                      "00000000000000000001.5",       "123456789012345678", "1234567890123456789",
                                      "9007199254740993",            "9007199254740992.0", "0.000000000000000001"};
    // The generator is seeded, so every run tests the same texts. Each text is an optional minus
    // (when the top two bits of state are zero), 1 to 12 digits, and a decimal point.
    unsigned state = 11;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        std::string text = (state >> 30) == 0 ? "-" : "";
        for (unsigned digits = 1 + (state >> 8) % 12, d = 0; d < digits; ++d) {
            state = state * 1103515245u + 12345u;
            text += static_cast<char>('0' + (state >> 16) % 10);
        }
        // The offset from the end runs from 0 to one less than the digit count, so the point never
        // lands before the first digit. For "-123" it gives "-123.", "-12.3" or "-1.23".
        text.insert(text.size() - (state >> 12) % (text.size() - (text[0] == '-')), ".");
        texts.push_back(text);
    }
    for (std::string const& text : texts) {
        // from_chars accepts no leading blanks, so they are skipped first. Every text has a
        // non-blank, so start is never npos. A failed parse leaves expected at 0.0.
        std::size_t const start = text.find_first_not_of(' ');
        double expected = 0.0;
        std::from_chars(text.data() + start, text.data() + text.size(), expected);
        double const read = toDouble(text);
        // Bit patterns are compared so that "-0.000" must also keep the sign of -0.0, which
        // EXPECT_EQ on doubles would not tell apart from 0.0.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << ": " << read << " " << expected;
    }
}

} // namespace
