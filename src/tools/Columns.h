#ifndef VARN_TOOLS_COLUMNS_H
#define VARN_TOOLS_COLUMNS_H

#include <cstddef>
#include <string_view>

// Fixed-column fields of record lines, read without allocating. Nothing here throws: a field that runs past the
// end of the line is cut there, and text that holds no number reads as 0.
namespace Tools::Columns {

// At most length characters from offset on; empty when the line ends before offset.
std::string_view field(std::string_view line, std::size_t offset, std::size_t length);
// The character at offset, or a blank past the end of the line (as if the line were padded with blanks).
char column(std::string_view line, std::size_t offset);

// Leading white space, an optional sign and decimal digits; 0 without digits, clamped to the range of int.
int toInt(std::string_view text);
// Leading white space, an optional sign, then "0x" for hexadecimal, a leading 0 for octal, else decimal digits;
// 0 without digits. A minus sign negates modulo 2^64, as the C library does; the value saturates on overflow.
unsigned long toUnsigned(std::string_view text);
// Leading white space and a decimal floating-point number; 0.0 when there is none or when it is not finite
// ("nan", "inf", or out of the range of double).
double toDouble(std::string_view text);

} // namespace Tools::Columns

#endif
