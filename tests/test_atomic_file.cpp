#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "TestSupport.h"
#include "tools/AtomicFile.h"

namespace {

mode_t modeOf(std::string const& path) {
    struct stat status;
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

// Runs the statement, which must throw std::runtime_error with the system's text for errorNumber.
template <typename Statement> void expectSystemError(Statement statement, int errorNumber) {
    try {
        statement();
        ADD_FAILURE() << "no error; expected: " << std::strerror(errorNumber);
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), std::strerror(errorNumber));
    }
}

TEST(AtomicFile, CommitReplacesTargetKeepingItsPermissions) {
    TempDirectory dir;
    std::string const target = dir.file("out.pdb");
    writeFile(target, "old text\n");
    chmod(target.c_str(), 0640);
    {
        Tools::AtomicFile file(target);
        file.stream() << "new text\n";
        EXPECT_EQ(readFile(target), "old text\n"); // untouched until the commit
        file.commit();
    }
    EXPECT_EQ(readFile(target), "new text\n");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(dir.entries(), std::set<std::string>{"out.pdb"});
}

// A file replaced by the superuser keeps its owner and group, as it keeps its permission bits, so that its owner
// can go on writing it; setuid bits too, which a change of owner would clear.
TEST(AtomicFile, CommitKeepsTheOwnerOfTheTarget) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file of another owner";
    passwd const* const nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    TempDirectory dir;
    std::string const target = dir.file("out.pdb");
    writeFile(target, "old text\n");
    ASSERT_EQ(chown(target.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    chmod(target.c_str(), 04664);
    Tools::AtomicFile file(target);
    file.stream() << "new text\n";
    file.commit();
    struct stat status;
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
    EXPECT_EQ(status.st_mode & 07777, 04664u);
    EXPECT_EQ(readFile(target), "new text\n");
}

// The value of the file's extended attribute, or nothing when it has none of that name.
std::optional<std::string> attribute(std::string const& path, char const* name) {
    std::string value(4096, '\0');
    ssize_t const size = getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// Numbers as the system stores them in an attribute value: little-endian, in the given number of bytes.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string stored;
    for (int i = 0; i < bytes; ++i) stored += static_cast<char>(value >> (8 * i) & 0xff);
    return stored;
}

// A POSIX ACL as the system stores it: owner and group as the mode gives them, user 65534 may read and write (and
// so the mask), others nothing.
std::string accessControlList() {
    struct Entry {
        std::uint32_t tag, permissions, id;
    };
    std::string acl = littleEndian(2, 4);
    for (Entry const& entry : {Entry{1, 6, ~0u}, Entry{2, 6, 65534}, Entry{4, 4, ~0u}, Entry{0x10, 6, ~0u},
                               Entry{0x20, 0, ~0u}})
        acl += littleEndian(entry.tag, 2) + littleEndian(entry.permissions, 2) + littleEndian(entry.id, 4);
    return acl;
}

// File capabilities as the system stores them (revision 2, CAP_NET_RAW permitted): only a privileged process may
// set them, and a write clears them.
std::string fileCapability() { return littleEndian(0x02000000, 4) + littleEndian(1u << 13, 4) + std::string(12, '\0'); }

// A replaced file keeps its extended attributes, its POSIX ACL among them, with the mask that its group bits show;
// replaced by the superuser, its file capabilities as well.
TEST(AtomicFile, CommitKeepsTheExtendedAttributesOfTheTarget) {
    TempDirectory dir;
    std::string const target = dir.file("out.pdb");
    writeFile(target, "old text\n");
    std::string const note("a\0b", 3);
    if (setxattr(target.c_str(), "user.varn.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "the file system takes no user attributes: " << std::strerror(errno);
    ASSERT_EQ(setxattr(target.c_str(), "user.varn.empty", "", 0, 0), 0);
    std::string const acl = accessControlList();
    bool const acls = setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
    std::string const capability = fileCapability();
    bool const capabilities =
        setxattr(target.c_str(), "security.capability", capability.data(), capability.size(), 0) == 0;
    mode_t const mode = modeOf(target);
    {
        Tools::AtomicFile file(target);
        file.stream() << "new text\n";
        file.commit();
    }
    EXPECT_EQ(readFile(target), "new text\n");
    EXPECT_EQ(attribute(target, "user.varn.note"), note);
    EXPECT_EQ(attribute(target, "user.varn.empty"), std::string());
    if (acls) {
        EXPECT_EQ(mode, 0660u);
        EXPECT_EQ(attribute(target, "system.posix_acl_access"), acl);
    }
    if (capabilities) {
        EXPECT_EQ(attribute(target, "security.capability"), capability);
    }
    EXPECT_EQ(modeOf(target), mode);
    EXPECT_EQ(Tools::AtomicFile::takeWarnings(), std::vector<std::string>{});
}

TEST(AtomicFile, NewFileGetsTheUsualPermissions) {
    TempDirectory dir;
    std::string const target = dir.file("new.pdb");
    mode_t const mask = umask(022);
    {
        Tools::AtomicFile file(target);
        file.stream() << "text\n";
        file.commit();
    }
    umask(mask);
    EXPECT_EQ(readFile(target), "text\n");
    EXPECT_EQ(modeOf(target), 0644u);
}

// Also to a file that does not exist yet, and through a link to a link, relative to the link's directory.
TEST(AtomicFile, SymbolicLinkIsFollowed) {
    TempDirectory dir;
    std::filesystem::create_directory(dir.file("sub"));
    writeFile(dir.file("real.pdb"), "old\n");
    std::filesystem::create_symlink(dir.file("real.pdb"), dir.file("link.pdb"));
    std::filesystem::create_symlink("../fresh.pdb", dir.file("sub/dangling.pdb"));
    std::filesystem::create_symlink("sub/dangling.pdb", dir.file("chain.pdb"));
    for (auto const& [link, real] : {std::pair<char const*, char const*>{"link.pdb", "real.pdb"},
                                     std::pair<char const*, char const*>{"chain.pdb", "fresh.pdb"}}) {
        Tools::AtomicFile file(dir.file(link));
        file.stream() << "new\n";
        file.commit();
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file(link))) << link;
        EXPECT_EQ(readFile(dir.file(real)), "new\n") << link;
    }
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"chain.pdb", "fresh.pdb", "link.pdb", "real.pdb", "sub"}));
}

// Without a commit, and when the stream failed, the target keeps every byte and no temporary file remains.
TEST(AtomicFile, UncommittedOrFailedOutputLeavesTargetUntouched) {
    TempDirectory dir;
    std::string const target = dir.file("out.pdb");
    writeFile(target, "old text\n");
    {
        Tools::AtomicFile file(target);
        file.stream() << "abandoned\n";
    }
    {
        Tools::AtomicFile file(target);
        file.stream() << "half";
        file.stream().setstate(std::ios::badbit);
        EXPECT_THROW(file.commit(), std::runtime_error);
    }
    EXPECT_EQ(readFile(target), "old text\n");
    EXPECT_EQ(dir.entries(), std::set<std::string>{"out.pdb"});
}

TEST(AtomicFile, TargetThatCannotBeWrittenIsAnError) {
    TempDirectory dir;
    writeFile(dir.file("plain"), "x");
    // A regular file in place of a directory: the output cannot be opened, whoever runs the test.
    expectSystemError([&] { Tools::AtomicFile file(dir.file("plain") + "/out.pdb"); }, ENOTDIR);
    expectSystemError([&] { Tools::AtomicFile file(dir.path.string()); }, EISDIR);
    EXPECT_EQ(dir.entries(), std::set<std::string>{"plain"});
}

// Permission bits do not stop root: as root, the body runs in a child process that has become the user nobody.
// The result is 0 when the body passed, 77 when the child could not give up its privileges.
int asUnprivilegedUser(std::function<void()> const& body) {
    if (geteuid() != 0) {
        body();
        return testing::Test::HasFailure() ? 1 : 0;
    }
    return inChildProcess([&] {
        passwd const* const nobody = getpwnam("nobody");
        if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(77);
        body();
    });
}

TEST(AtomicFile, WriteProtectionIsRespected) {
    TempDirectory dir;
    chmod(dir.path.c_str(), 0755);
    std::string const target = dir.file("out.pdb");
    writeFile(target, "old\n");
    chmod(target.c_str(), 0444);
    std::string const locked = dir.file("locked");
    std::filesystem::create_directory(locked);
    chmod(locked.c_str(), 0555);
    int const status = asUnprivilegedUser([&] {
        expectSystemError([&] { Tools::AtomicFile file(target); }, EACCES);
        expectSystemError([&] { Tools::AtomicFile file(locked + "/new.pdb"); }, EACCES);
    });
    chmod(locked.c_str(), 0755);
    if (status == 77) GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EQ(status, 0) << "expectations failed as the user nobody";
    EXPECT_EQ(readFile(target), "old\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"locked", "out.pdb"}));
}

// Gives the directory and its file "out.pdb", holding "old text", to the user nobody, the file in the group given
// (nobody's own by default): the file that the tests running as nobody replace. Without the superuser, both stay
// the running user's.
void giveToNobody(TempDirectory const& dir, std::optional<gid_t> group = std::nullopt) {
    passwd const* const nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    writeFile(dir.file("out.pdb"), "old text\n");
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(dir.path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(chown(dir.file("out.pdb").c_str(), nobody->pw_uid, group.value_or(nobody->pw_gid)), 0);
}

void replaceWithNewText(std::string const& target) {
    Tools::AtomicFile file(target);
    file.stream() << "new text\n";
    file.commit();
}

// The kernel clears setuid and setgid bits when a process without privilege writes a file; the replacement is
// written before its bits are final, so its owner gets back the bits the file had.
TEST(AtomicFile, OwnerKeepsSetuidBitsOfTheTarget) {
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(giveToNobody(dir));
    std::string const target = dir.file("out.pdb");
    ASSERT_EQ(chmod(target.c_str(), 06755), 0);
    int const status = asUnprivilegedUser([&] { replaceWithNewText(target); });
    if (status == 77) GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EQ(status, 0) << "expectations failed as the user nobody";
    EXPECT_EQ(readFile(target), "new text\n");
    EXPECT_EQ(modeOf(target), 06755u);
}

// A group that the process may not give the replacement is not kept, and neither is the setgid bit, which would
// then stand for the other group.
TEST(AtomicFile, SetgidBitGoesWithAGroupThatCannotBeKept) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file a group that its owner is not in";
    passwd const* const nobody = getpwnam("nobody");
    group const* const daemon = getgrnam("daemon");
    ASSERT_NE(nobody, nullptr);
    ASSERT_NE(daemon, nullptr);
    ASSERT_NE(daemon->gr_gid, nobody->pw_gid);
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(giveToNobody(dir, daemon->gr_gid));
    std::string const target = dir.file("out.pdb");
    ASSERT_EQ(chmod(target.c_str(), 06775), 0);
    int const status = asUnprivilegedUser([&] { replaceWithNewText(target); });
    if (status == 77) GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EQ(status, 0) << "expectations failed as the user nobody";
    struct stat result;
    ASSERT_EQ(stat(target.c_str(), &result), 0);
    EXPECT_EQ(result.st_uid, nobody->pw_uid);
    EXPECT_EQ(result.st_gid, nobody->pw_gid);
    EXPECT_EQ(result.st_mode & 07777, 04775u);
}

// An attribute that the process may not give the replacement, such as file capabilities, is named; the file is
// replaced all the same, with every other attribute.
TEST(AtomicFile, AttributeThatCannotBeSetIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file an attribute that its owner cannot set";
    TempDirectory dir;
    ASSERT_NO_FATAL_FAILURE(giveToNobody(dir));
    std::string const target = dir.file("out.pdb");
    std::string const capability = fileCapability();
    if (setxattr(target.c_str(), "user.varn.note", "kept", 4, 0) != 0 ||
        setxattr(target.c_str(), "security.capability", capability.data(), capability.size(), 0) != 0)
        GTEST_SKIP() << "the file system takes no user attributes or file capabilities: " << std::strerror(errno);
    int const status = asUnprivilegedUser([&] {
        replaceWithNewText(target);
        std::string const warning =
            target + " was replaced without its extended attribute security.capability: " + std::strerror(EPERM);
        EXPECT_EQ(Tools::AtomicFile::takeWarnings(), std::vector<std::string>{warning});
    });
    if (status == 77) GTEST_SKIP() << "cannot become the user nobody";
    EXPECT_EQ(status, 0) << "expectations failed as the user nobody";
    EXPECT_EQ(readFile(target), "new text\n");
    EXPECT_EQ(attribute(target, "user.varn.note"), std::string("kept"));
    EXPECT_EQ(attribute(target, "security.capability"), std::nullopt);
    EXPECT_EQ(dir.entries(), std::set<std::string>{"out.pdb"});
}

// Only a file marked irreplaceable, under whatever name it is replaced, waits for the disk; and only on the
// thread that marked it, while the mark lives.
TEST(AtomicFile, OnlyAnIrreplaceableFileIsFlushedToDisk) {
    TempDirectory dir;
    std::string const input = dir.file("in.pdb");
    std::string const earlier = dir.file("earlier.pdb");
    writeFile(input, "input\n");
    writeFile(earlier, "earlier output\n");
    std::filesystem::create_symlink(input, dir.file("link.pdb"));
    auto flushes = [](std::string const& path) { return Tools::AtomicFile(path).flushesToDisk(); };

    EXPECT_FALSE(flushes(input));
    {
        Tools::AtomicFile::Irreplaceable const mark(input);
        EXPECT_TRUE(flushes(input));
        EXPECT_TRUE(flushes(dir.file("link.pdb")));
        EXPECT_TRUE(flushes(dir.file("./in.pdb")));
        EXPECT_FALSE(flushes(earlier));
        EXPECT_FALSE(flushes(dir.file("new.pdb")));
        bool otherThread = true;
        std::thread([&] { otherThread = flushes(input); }).join();
        EXPECT_FALSE(otherThread);
    }
    EXPECT_FALSE(flushes(input));
    Tools::AtomicFile::Irreplaceable const missing(dir.file("missing.pdb"));
    EXPECT_FALSE(flushes(input));
    EXPECT_FALSE(flushes(dir.file("missing.pdb")));
}

// The inputs of a run are known under every name, by link, by another path or by a hard link, also once one of them
// has been replaced by a new file (its result); the file marked on this thread is no other input.
TEST(AtomicFile, RunKnowsItsInputsAfterTheyAreReplaced) {
    using Run = Tools::AtomicFile::Irreplaceable::Run;
    TempDirectory dir;
    std::string const b = dir.file("b.pdb"), z = dir.file("z.pdb");
    writeFile(b, "b\n");
    writeFile(z, "z\n");
    std::filesystem::create_symlink("b.pdb", dir.file("link.py"));
    std::filesystem::create_hard_link(b, dir.file("hard.pdb"));
    std::filesystem::create_directory(dir.file("sub"));
    Run const run({b, z});
    Tools::AtomicFile::Irreplaceable const mark(z);
    for (bool const replaced : {false, true}) {
        if (replaced) {
            for (std::string const& input : {b, z}) {
                Tools::AtomicFile result(input);
                result.stream() << "result\n";
                result.commit();
            }
        }
        for (std::string const& name : {b, dir.file("link.py"), dir.file("sub/../b.pdb")}) {
            EXPECT_TRUE(Run::isOtherInput(name)) << name << (replaced ? " replaced" : "");
        }
        EXPECT_TRUE(Tools::AtomicFile::Irreplaceable::isMarked(z)) << replaced;
        EXPECT_FALSE(Run::isOtherInput(z)) << replaced;
    }
    // The hard link keeps the old text of b.pdb, which is still the run's input.
    EXPECT_TRUE(Run::isOtherInput(dir.file("hard.pdb")));
}

// A full device: the failing write's reason reaches the caller.
TEST(AtomicFile, FullDeviceIsAnError) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    Tools::AtomicFile file("/dev/full");
    file.stream() << "text\n";
    expectSystemError([&] { file.commit(); }, ENOSPC);
}

} // namespace
