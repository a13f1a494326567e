#ifndef VARN_TESTS_TESTSUPPORT_H
#define VARN_TESTS_TESTSUPPORT_H

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// A fresh directory under the system's temporary directory, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = pattern + "/";
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(TempDir const&) = delete;
    TempDir& operator=(TempDir const&) = delete;

    // The directory path, ending in "/".
    std::string const& str() const { return path; }

    std::string write(std::string const& name, std::string const& content = "x\n") const {
        std::ofstream(path + name) << content;
        return path + name;
    }
    std::string mkdir(std::string const& name) const {
        std::filesystem::create_directories(path + name);
        return path + name + "/";
    }

private:
    std::string path;
};

inline std::string readFile(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
