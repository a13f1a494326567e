#include <gtest/gtest.h>

#include <climits>

#include "tools/Columns.h"

namespace {

using namespace Tools::Columns;

TEST(Columns, FieldsAreCutAtTheLineEnd) {
    EXPECT_EQ(field("ATOM  ", 0, 6), "ATOM  ");
    EXPECT_EQ(field("TER", 0, 6), "TER");
    EXPECT_EQ(field("REMARK", 11, 5), "");
    EXPECT_EQ(column("TER", 2), 'R');
    EXPECT_EQ(column("TER", 21), ' ');
}

TEST(Columns, IntegersSkipBlanksTakeASignAndClamp) {
    EXPECT_EQ(toInt("  12"), 12);
    EXPECT_EQ(toInt(" -7A"), -7);
    EXPECT_EQ(toInt("+3"), 3);
    EXPECT_EQ(toInt("    "), 0);
    EXPECT_EQ(toInt("A000"), 0);
    EXPECT_EQ(toInt("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(toInt("-99999999999999999999999"), INT_MIN);
}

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

} // namespace
