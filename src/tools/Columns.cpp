#include "tools/Columns.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Tools::Columns {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::size_t leadingSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    return i;
}

// Drops leading white space and a sign; true when the sign was a minus.
bool skipSpaceAndSign(std::string_view& text) {
    std::size_t i = leadingSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    text.remove_prefix(i);
    return negative;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// The leading digits of the base, saturating at the maximum of unsigned long.
unsigned long readDigits(std::string_view text, unsigned base) {
    unsigned long constexpr max = std::numeric_limits<unsigned long>::max();
    unsigned long value = 0;
    for (char c : text) {
        auto const digit = static_cast<unsigned>(digitValue(c));
        if (digit >= base) break;
        value = value > (max - digit) / base ? max : value * base + digit;
    }
    return value;
}

// Plain decimals, the coordinates of every atom line, without the general reader: a whole number of at most 2^53
// divided by a power of ten of at most 10^18 is one correctly rounded division of two exact doubles, and so the
// same double that the general reader rounds the text to. Anything else (an exponent, more digits, no digit
// before the point) is left to the general reader.
bool readPlainDecimal(char const* text, char const* end, double& value) {
    static double constexpr powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    bool const negative = text < end && *text == '-';
    if (negative) ++text;
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    auto const isDigit = [end](char const* c) { return c < end && *c >= '0' && *c <= '9'; };
    for (; isDigit(text); ++text, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*text - '0');
    if (digits == 0) return false;
    if (text < end && *text == '.')
        for (++text; isDigit(text); ++text, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + static_cast<unsigned>(*text - '0');
    if (digits > 18 || mantissa > (std::uint64_t{1} << 53) || (text < end && (*text == 'e' || *text == 'E')))
        return false;
    double const magnitude = static_cast<double>(mantissa) / powersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

std::string_view field(std::string_view line, std::size_t offset, std::size_t length) {
    return offset < line.size() ? line.substr(offset, length) : std::string_view();
}

char column(std::string_view line, std::size_t offset) { return offset < line.size() ? line[offset] : ' '; }

int toInt(std::string_view text) {
    bool const negative = skipSpaceAndSign(text);
    unsigned long const magnitude = readDigits(text, 10);
    long long constexpr limit = std::numeric_limits<int>::max();
    long long const clamped = magnitude > static_cast<unsigned long>(limit) + 1 ? limit + 1
                                                                                  : static_cast<long long>(magnitude);
    if (negative) return static_cast<int>(-clamped);
    return static_cast<int>(clamped > limit ? limit : clamped);
}

unsigned long toUnsigned(std::string_view text) {
    bool const negative = skipSpaceAndSign(text);
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && digitValue(text[2]) < 16) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '0') {
        base = 8;
    }
    unsigned long const value = readDigits(text, base);
    return negative ? 0 - value : value;
}

double toDouble(std::string_view text) {
    std::size_t i = leadingSpace(text);
    // from_chars reads a minus but no plus.
    if (i < text.size() && text[i] == '+') {
        if (++i < text.size() && text[i] == '-') return 0.0;
    }
    double value = 0.0;
    if (readPlainDecimal(text.data() + i, text.data() + text.size(), value)) return value;
    auto const result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

} // namespace Tools::Columns
