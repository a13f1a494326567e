#ifndef VARN_TESTS_TEMPDIRECTORY_H
#define VARN_TESTS_TEMPDIRECTORY_H

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <stdlib.h>

// A fresh directory for one test, removed with everything in it at the end.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
        path = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDirectory(TempDirectory const&) = delete;
    TempDirectory& operator=(TempDirectory const&) = delete;

    std::string file(std::string const& name) const { return (path / name).string(); }

    // Names of the entries, to show that no temporary file was left behind.
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (auto const& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
        return names;
    }

    std::filesystem::path path;
};

inline std::string readFile(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(std::string const& path, std::string const& text) {
    std::ofstream(path, std::ios::binary) << text;
}

#endif
