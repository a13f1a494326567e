/*
 * Trims, splits and parses text; trimming, and skipping space after a number, test a fixed set of
 * six characters rather than the locale.
 */
#include "tools/String.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Tools::String {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
} // namespace

void rtrim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    text.erase(end);
}

void ltrim(std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size() && isSpace(text[begin])) ++begin;
    text.erase(0, begin);
}

void splitByWhitespace(std::vector<std::string>& tokens, std::string const& text) {
    std::istringstream stream(text);
    std::string token;
    while (stream >> token) tokens.push_back(token);
}

void splitByTab(std::vector<std::string>& fields, std::string const& text) {
    if (text.empty()) return;
    std::size_t begin = 0;
    // Each tab closes the field before it, so "a\t\tb" gives "a", "", "b" and "a\t" gives "a" and
    // an empty last field.
    for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', begin)) {
        fields.emplace_back(text, begin, tab - begin);
        begin = tab + 1;
    }
    fields.emplace_back(text, begin);
}

std::optional<double> parseDouble(std::string const& text) {
    char const* const begin = text.c_str();
    char* end = nullptr;
    double const value = std::strtod(begin, &end);
    // strtod skips leading white space itself, so an end left at begin means no number was read at
    // all.
    if (end == begin) return std::nullopt;
    while (isSpace(*end)) ++end;
    // Any character left over, such as ",5" of "0,5", rejects the text, and an x anywhere rules
    // out the hexadecimal forms strtod would take.
    if (end != begin + text.size() || std::strpbrk(begin, "xX")) return std::nullopt;
    return value;
}

} // namespace Tools::String
