#ifndef VARN_TESTS_TESTSUPPORT_H
#define VARN_TESTS_TESTSUPPORT_H

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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

inline std::string quoted(std::string const& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Permission bits do not stop root, so tests of them run the program as the user nobody when they run as root.
struct Unprivileged {
    // The words that go before the program's path: none when this process is no superuser.
    std::vector<std::string> prefix;
    // Why the program cannot run as nobody here, for the skip message; empty when it can.
    std::string impossible;
};

inline Unprivileged const& unprivileged() {
    static Unprivileged const found = [] {
        if (::geteuid() != 0) return Unprivileged{};
        Unprivileged result{{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"}, ""};
        std::string check;
        for (auto const& word : result.prefix) check += quoted(word) + " ";
        check += "sh -c " + quoted("test -x " + quoted(VARN_BINARY) + " && test -r " +
                                   quoted(VARN_SOURCE_DIR "/data/maps/varn/normal-3.wts"));
        if (std::system(check.c_str()) != 0)
            result.impossible = "setpriv cannot run the program and read its maps as the user nobody";
        return result;
    }();
    return found;
}

// Runs a built program with the given items, capturing both streams; as the user nobody when asked and this
// process is root (see unprivileged()). A run that hangs is killed after ten minutes and reported with status
// 124.
inline Outcome runProgram(std::string const& binary, std::vector<std::string> const& items,
                          bool asUnprivilegedUser = false) {
    TempDir const streams;
    std::string command = "timeout -k 10 600";
    if (asUnprivilegedUser)
        for (auto const& word : unprivileged().prefix) command += " " + quoted(word);
    command += " " + quoted(binary);
    for (auto const& item : items) command += " " + quoted(item);
    command += " >" + quoted(streams.str() + "out") + " 2>" + quoted(streams.str() + "err") + " </dev/null";
    int const status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(streams.str() + "out"),
            readFile(streams.str() + "err")};
}

// Runs a built program within a modest memory bound, so that a fault that lets memory grow fails the test rather
// than the machine. AddressSanitizer reserves terabytes of address space for its own use, so a sanitized program
// gets the bound from its allocator (no allocation above 256 MB, no more than 1 GB resident); any other from the
// limit on its address space (512 MiB).
inline Outcome runInBoundedMemory(std::string const& binary, std::vector<std::string> const& items) {
#if defined(__SANITIZE_ADDRESS__)
    char const* const options = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> command{(options ? "ASAN_OPTIONS=" + std::string(options) + ":" : "ASAN_OPTIONS=") +
                                         "max_allocation_size_mb=256:hard_rss_limit_mb=1024",
                                     binary};
    command.insert(command.end(), items.begin(), items.end());
    return runProgram("env", command);
#else
    std::vector<std::string> command{"-c", "ulimit -v 524288 && exec \"$0\" \"$@\"", binary};
    command.insert(command.end(), items.begin(), items.end());
    return runProgram("/bin/sh", command);
#endif
}

// The main scheme's program and the second scheme's.
inline Outcome runVarn(std::vector<std::string> const& items, bool asUnprivilegedUser = false) {
    return runProgram(VARN_BINARY, items, asUnprivilegedUser);
}
inline Outcome runTravo(std::vector<std::string> const& items) { return runProgram(VARN_TRAVO_BINARY, items); }

// Runs the body in a child process, where its failed expectations show, and gives its exit status: 0 when they
// all held, 1 when not, or the status that the body ends the child with itself.
inline int inChildProcess(std::function<void()> const& body) {
    std::fflush(stdout);
    pid_t const pid = ::fork();
    if (pid == 0) {
        body();
        std::fflush(stdout);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// From now on every removal of a file by this process fails with EPERM, as where the directory forbids it; false
// when the system does not let the process restrict itself so.
inline bool forbidUnlink() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_unlinkat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_unlink, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    sock_fprog const program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// One drawing of the progress bar.
inline std::string bar(std::string const& percent, int cells) {
    return std::string(3 - percent.size(), ' ') + percent + "% [" + std::string(cells, '=') +
           std::string(50 - cells, ' ') + "]\r";
}

#endif
