#include "tools/LineReader.h"

namespace Tools {

LineReader::Read LineReader::next(std::string& line) {
    line.clear();
    bool read = false;
    for (;;) {
        in.getline(chunk, sizeof chunk);
        auto count = static_cast<std::size_t>(in.gcount());
        // The chunk is full, and the line goes on after it.
        bool const goesOn = in.fail() && count == sizeof chunk - 1;
        if (in.fail() && !goesOn) break;
        read = true;
        // The line end is extracted and counted, but not stored.
        if (!goesOn && !in.eof()) --count;
        line.append(chunk, count);
        // One character more than the longest line may be the carriage return of its line end.
        if (line.size() > longestLine + 1) return Read::TooLong;
        if (!goesOn) break;
        in.clear();
    }
    if (!read) return Read::End;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > longestLine) return Read::TooLong;
    ++number;
    return Read::Line;
}

} // namespace Tools
