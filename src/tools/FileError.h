#ifndef VARN_TOOLS_FILEERROR_H
#define VARN_TOOLS_FILEERROR_H

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// Files of one result that could not be written, each for its own reason, while the others were written.
class FileErrors : public std::runtime_error {
public:
    explicit FileErrors(std::vector<FileError> errors)
        : std::runtime_error(describe(errors)), errors(std::move(errors)) {}
    std::vector<FileError> const& getErrors() const { return errors; }

private:
    static std::string describe(std::vector<FileError> const& errors) {
        std::string text;
        for (FileError const& error : errors)
            text += (text.empty() ? "" : "; ") + error.getPath() + ": " + error.what();
        return text;
    }

    std::vector<FileError> errors;
};

} // namespace Tools

#endif
