#ifndef VARN_TOOLS_STRING_H
#define VARN_TOOLS_STRING_H

#include <optional>
#include <string>
#include <vector>

namespace Tools::String {

// Removes trailing white space (blank, tab, line feed, vertical tab, form feed, carriage return) in place.
void rtrim(std::string& text);
// Removes leading white space in place.
void ltrim(std::string& text);
// Appends every maximal run of non-white-space characters of the text to tokens.
void splitByWhitespace(std::vector<std::string>& tokens, std::string const& text);
// Appends the tab-separated fields of the text to fields: every tab ends a field, so two tabs in a row give an
// empty field; an empty text has no field.
void splitByTab(std::vector<std::string>& fields, std::string const& text);
// The decimal number that the whole text holds, as strtod reads it ("nan" and "inf" included), white space around it
// allowed; none when the text holds no number, more than one (such as "0,5") or a hexadecimal one.
std::optional<double> parseDouble(std::string const& text);

} // namespace Tools::String

#endif
