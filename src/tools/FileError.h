#ifndef VARN_TOOLS_FILEERROR_H
#define VARN_TOOLS_FILEERROR_H

#include <stdexcept>
#include <string>

namespace Tools {

// A file that could not be written, when it is not the one the caller named (such as a script written beside an
// output file): the message then names this file rather than the caller's.
class FileError : public std::runtime_error {
public:
    FileError(std::string const& path, std::string const& reason) : std::runtime_error(reason), path(path) {}
    std::string const& getPath() const { return path; }

private:
    std::string path;
};

} // namespace Tools

#endif
