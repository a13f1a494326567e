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
    pid_t start(rlim_t fileSizeLimit = RLIM_INFINITY, bool asUnprivilegedUser = false) const {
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
    bool writing = false;
    for (auto const deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
         !writing && std::chrono::steady_clock::now() < deadline;) {
        for (std::string const& name : leftovers())
            if (name.front() == '.' && std::filesystem::file_size(dir.file(name)) > 0) writing = true;
        if (!writing) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid, SIGKILL);
    int const status = wait(pid);
    ASSERT_TRUE(writing) << "the program never started to write";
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
    EXPECT_EQ(WEXITSTATUS(status), 0);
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
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(standardError()), "Error writing protein file " + input + ": Permission denied\n");
    EXPECT_TRUE(readFile(input) == original) << "the input changed";
    EXPECT_EQ(leftovers(), std::set<std::string>{});
}
