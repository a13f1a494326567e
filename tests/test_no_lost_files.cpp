// With one path the result replaces the input. A run that dies or fails while it writes must leave the input as
// it was: the result goes to a hidden temporary file beside it, which only a complete result replaces it with.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "StructureText.h"
#include "TestSupport.h"

namespace {

class InPlaceRun : public testing::Test {
protected:
    void SetUp() override {
        original = helices(60000);
        writeFile(input, original);
    }

    // Starts the program on the input alone, its output thrown away, as the user nobody when asked (see
    // unprivileged()); before it starts, the child process limits the size of the files it writes to
    // fileSizeLimit bytes, when that is given, and then gets an error from writing past it instead of the signal.
    // The program starts with the given signal's usual action, or ignoring it when asked, whatever this process
    // does with it.
    pid_t start(rlim_t fileSizeLimit = RLIM_INFINITY, bool asUnprivilegedUser = false, int signal = 0,
                bool ignored = false) const {
        std::vector<std::string> items = {VARN_BINARY, "-e", VARN_SOURCE_DIR "/data/maps/varn/", input, "1"};
        if (asUnprivilegedUser)
            items.insert(items.begin(), unprivileged().prefix.begin(), unprivileged().prefix.end());
        std::vector<char*> argv;
        for (std::string& item : items) argv.push_back(item.data());
        argv.push_back(nullptr);
        std::string const errors = standardError();
        pid_t const pid = ::fork();
        if (pid == 0) {
            int const null = ::open("/dev/null", O_WRONLY);
            int const err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(null, 1);
            ::dup2(err, 2);
            if (fileSizeLimit != RLIM_INFINITY) {
                rlimit const limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                ::signal(SIGXFSZ, SIG_IGN);
            }
            if (signal != 0) ::signal(signal, ignored ? SIG_IGN : SIG_DFL);
            // Signals that usually dump core (SIGQUIT, SIGXFSZ) leave none behind.
            rlimit const noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    static int wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    std::string standardError() const { return streams.file("stderr"); }

    // Waits until the program has begun to write its result to a temporary file.
    bool writing() const {
        for (auto const deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
             std::chrono::steady_clock::now() < deadline;) {
            for (std::string const& name : leftovers()) {
                // The file may be gone again by now.
                std::error_code gone;
                auto const size = std::filesystem::file_size(dir.file(name), gone);
                if (name.front() == '.' && !gone && size > 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // The entries of the directory besides the input and the turn stage's report.
    std::set<std::string> leftovers() const {
        std::set<std::string> names = dir.entries();
        names.erase("structure.pdb");
        names.erase("alpha-sheets.txt");
        return names;
    }

    TempDir const dir;
    TempDir const streams;
    std::string const input = dir.file("structure.pdb");
    std::string original;
};

} // namespace

TEST_F(InPlaceRun, KilledWhileWritingLeavesTheInputIntact) {
    pid_t const pid = start();
    // The temporary file appears when writing starts; the process is killed as soon as it holds anything.
    bool const started = writing();
    ::kill(pid, SIGKILL);
    int const status = wait(pid);
    ASSERT_TRUE(started) << "the program never started to write";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program finished before it was killed";

    EXPECT_TRUE(readFile(input) == original) << "the input changed";
    // Nothing can remove the temporary file of a killed process: it stays, hidden, named after the target and
    // the process, and no later run lists it as an input.
    std::set<std::string> const left = leftovers();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->rfind(".structure.pdb." + std::to_string(pid) + ".", 0), 0u) << *left.begin();
    EXPECT_EQ(left.begin()->substr(left.begin()->size() - 4), ".tmp") << *left.begin();
}

TEST_F(InPlaceRun, FullDiskLeavesTheInputIntactAndNoTemporaryFile) {
    int const status = wait(start(original.size() / 2));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(readFile(standardError()), "Error writing protein file " + input + ": File too large\n");
    EXPECT_TRUE(readFile(input) == original) << "the input changed";
    EXPECT_EQ(leftovers(), std::set<std::string>{});
}

TEST_F(InPlaceRun, UnwritableDirectoryLeavesTheInputIntactAndNoTemporaryFile) {
    if (!unprivileged().impossible.empty()) GTEST_SKIP() << unprivileged().impossible;
    ::chmod(dir.path.c_str(), 0555);
    int const status = wait(start(RLIM_INFINITY, true));
    ::chmod(dir.path.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(readFile(standardError()), "Error writing protein file " + input + ": Permission denied\n");
    EXPECT_TRUE(readFile(input) == original) << "the input changed";
    EXPECT_EQ(leftovers(), std::set<std::string>{});
}

namespace {

struct Interruption {
    char const* name;
    int signal;
    bool ignored;
};

void PrintTo(Interruption const& c, std::ostream* out) { *out << c.name; }

class InterruptedRun : public InPlaceRun, public testing::WithParamInterface<Interruption> {};

} // namespace

// SIGINT, SIGTERM, SIGHUP and every other signal whose usual action ends the program end it as they usually do,
// but only after it has removed its temporary files; a signal that it was started to ignore, as nohup does with
// SIGHUP, stays ignored.
TEST_P(InterruptedRun, RemovesItsTemporaryFilesAndEndsByTheSignal) {
    Interruption const& c = GetParam();
    pid_t const pid = start(RLIM_INFINITY, false, c.signal, c.ignored);
    bool const started = writing();
    // Stopped, the program cannot finish the file before the signal comes.
    ::kill(pid, SIGSTOP);
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    bool const stopped = WIFSTOPPED(status);
    std::size_t const temporaries = leftovers().size();
    ::kill(pid, stopped && temporaries == 1 ? c.signal : SIGKILL);
    ::kill(pid, SIGCONT);
    status = wait(pid);
    ASSERT_TRUE(started) << "the program never started to write";
    ASSERT_TRUE(stopped) << "the program ended before it was stopped";
    ASSERT_EQ(temporaries, 1u) << "the program finished writing before it was stopped";

    EXPECT_EQ(leftovers(), std::set<std::string>{});
    std::string const text = readFile(input);
    if (c.ignored) {
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_NE(text.find("REMARK 650"), std::string::npos);
        return;
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);
    EXPECT_EQ(readFile(standardError()), "");
    // The input is as it was, or, when the result was complete just before the signal, the result.
    std::string const lastLine = original.substr(original.rfind('\n', original.size() - 2) + 1);
    EXPECT_TRUE(text == original || (text.find("REMARK 650") != std::string::npos &&
                                     text.compare(text.size() - lastLine.size(), lastLine.size(), lastLine) == 0))
        << "the input changed";
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedRun,
                         testing::Values(Interruption{"SIGINT", SIGINT, false}, Interruption{"SIGTERM", SIGTERM, false},
                                         Interruption{"SIGHUP", SIGHUP, false},
                                         Interruption{"IgnoredSIGHUP", SIGHUP, true},
                                         Interruption{"SIGQUIT", SIGQUIT, false}, Interruption{"SIGUSR1", SIGUSR1, false},
                                         Interruption{"SIGALRM", SIGALRM, false},
                                         // Raised by a write to a closed pipe, or past the file size limit.
                                         Interruption{"SIGPIPE", SIGPIPE, false}, Interruption{"SIGXFSZ", SIGXFSZ, false}),
                         [](auto const& info) { return std::string(info.param.name); });
