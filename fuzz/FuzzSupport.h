#ifndef VARN_FUZZ_FUZZSUPPORT_H
#define VARN_FUZZ_FUZZSUPPORT_H

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include <stdlib.h>

namespace Fuzz {

// Swallows what the program writes to std::cout and std::cerr, so that only sanitizer and fuzzer reports remain.
inline void silenceStreams() {
    static struct : std::streambuf {
        int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    } sink;
    std::cout.rdbuf(&sink);
    std::cerr.rdbuf(&sink);
}

// A scratch directory for one fuzzing process, on a memory file system where there is one (output files are
// flushed to disk on every run), removed at exit.
inline std::string const& scratchDirectory() {
    static std::string const path = [] {
        char const* base = std::getenv("VARN_FUZZ_SCRATCH");
        std::string pattern = std::string(base ? base : "/dev/shm") + "/varn-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            pattern = "/tmp/varn-fuzz-XXXXXX";
            if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
        }
        return pattern + "/";
    }();
    // Registered once the path exists, so that it runs before the path is destroyed.
    static bool const removedAtExit = std::atexit([] { std::system(("rm -rf '" + path + "'").c_str()); }) == 0;
    (void)removedAtExit;
    return path;
}

} // namespace Fuzz

#endif
