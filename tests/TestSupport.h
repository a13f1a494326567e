#ifndef VARN_TESTS_TESTSUPPORT_H
#define VARN_TESTS_TESTSUPPORT_H

#include <filesystem>
#include <string>

#include "TempDirectory.h"

// A temporary directory named the way the program names directories, with a final "/".
class TempDir : public TempDirectory {
public:
    std::string str() const { return path.string() + "/"; }

    std::string write(std::string const& name, std::string const& content = "x\n") const {
        writeFile(file(name), content);
        return file(name);
    }
    std::string mkdir(std::string const& name) const {
        std::filesystem::create_directories(path / name);
        return file(name) + "/";
    }
};

// Changes the working directory for one scope.
class WorkingDir {
public:
    explicit WorkingDir(std::string const& path) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingDir() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }
    WorkingDir(WorkingDir const&) = delete;
    WorkingDir& operator=(WorkingDir const&) = delete;

private:
    std::filesystem::path previous;
};

// What a run of the program left on its two streams, and its exit status.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// One drawing of the progress bar.
inline std::string bar(std::string const& percent, int cells) {
    return std::string(3 - percent.size(), ' ') + percent + "% [" + std::string(cells, '=') +
           std::string(50 - cells, ' ') + "]\r";
}

#endif
