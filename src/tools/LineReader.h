#ifndef VARN_TOOLS_LINEREADER_H
#define VARN_TOOLS_LINEREADER_H

#include <cstddef>
#include <istream>
#include <string>

namespace Tools {

// The lines of a stream without their line ends; a carriage return before the line end goes with it, so that files
// with Windows line ends read like others. A line is read a chunk at a time and held only up to the longest line,
// so that a stream without line ends (a device such as /dev/zero) cannot exhaust the memory.
class LineReader {
public:
    // The longest line read, line end not counted. No record of the files read comes near it.
    static constexpr std::size_t longestLine = std::size_t{1} << 20;

    enum class Read { Line, End, TooLong };

    explicit LineReader(std::istream& in) : in(in) {}

    // The next line (Line); End at the end of the stream; TooLong for a line longer than longestLine, which is then
    // read no further and left partly in the stream.
    Read next(std::string& line);
    // Lines read so far.
    unsigned long count() const { return number; }

private:
    std::istream& in;
    unsigned long number = 0;
    char chunk[4096];
};

} // namespace Tools

#endif
