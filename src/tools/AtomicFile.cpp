#include "tools/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "tools/File.h"

namespace Tools {

namespace {

[[noreturn]] void fail(int errorNumber) { throw std::runtime_error(std::strerror(errorNumber)); }

// The temporary files that exist, so that a signal that ends the program can remove them first. A file is made and
// entered, and renamed or removed and left out, under the lock, so that none escapes the signal.
struct Temporaries {
    std::mutex lock;
    std::unordered_set<std::string> paths;
    // Every file made since the current Run began, by device and inode, also once it is in place.
    std::set<std::pair<dev_t, ino_t>> made;
};

Temporaries& temporaries() {
    // Never destroyed: a signal may come while the program exits.
    static Temporaries* const all = new Temporaries;
    return *all;
}

// The caller holds the lock.
void rememberMade(Temporaries& all, int fd) {
    struct stat status;
    if (::fstat(fd, &status) == 0) all.made.emplace(status.st_dev, status.st_ino);
}

thread_local std::vector<std::string> warnings;

// Opens a new file next to target, named after it, with the permissions a new file would get (umask applies).
int openTemporary(std::string const& target, std::string& temporary) {
    static unsigned long counter = 0;
    std::size_t const slash = target.rfind('/');
    std::size_t const baseStart = slash == std::string::npos ? 0 : slash + 1;
    // Hidden, with an ending no input listing picks up; the base is cut so the name stays within NAME_MAX.
    std::string const prefix = target.substr(0, baseStart) + "." + target.substr(baseStart, 200) + "." +
                               std::to_string(::getpid()) + ".";
    Temporaries& all = temporaries();
    std::lock_guard<std::mutex> const hold(all.lock);
    for (int attempt = 0;; ++attempt) {
        temporary = prefix + std::to_string(counter++) + ".tmp";
        all.paths.insert(temporary);
        int const fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            rememberMade(all, fd);
            return fd;
        }
        int const error = errno;
        all.paths.erase(temporary);
        // A name left over by an earlier process with the same id is skipped.
        if (error != EEXIST || attempt == 100) {
            temporary.clear();
            fail(error);
        }
    }
}

// Puts the complete file at temporary in target's place; 0 or the error number. A rename over an existing file
// makes some file systems (ext4) write the new text out at once, as if it were flushed, which a file that can be
// made again need not wait for: its two names are exchanged instead, just as atomically, and the old text, now
// under the temporary name, removed. Where the system cannot exchange names, it is renamed.
int moveIntoPlace(std::string const& temporary, std::string const& target, bool exchange) {
    Temporaries& all = temporaries();
    std::lock_guard<std::mutex> const hold(all.lock);
#ifdef RENAME_EXCHANGE
    if (exchange && ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        // The new text is in place: an old one that stays is worth a word, not a failure.
        int const error = ::unlink(temporary.c_str()) == 0 ? 0 : errno;
        if (error != 0 && error != ENOENT)
            warnings.push_back(target + " was replaced, but its old text could not be removed from " + temporary +
                               ": " + std::strerror(error));
        all.paths.erase(temporary);
        return 0;
    }
#endif
    if (::rename(temporary.c_str(), target.c_str()) != 0) return errno;
    all.paths.erase(temporary);
    return 0;
}

// Reads into text what read(buffer, size) gives, with a buffer of the size that read(nullptr, 0) gives first; again
// when the text grew in between. Its size, or -1 with errno set.
template <typename Read> ssize_t readSized(std::string& text, Read read) {
    for (;;) {
        ssize_t const size = read(nullptr, 0);
        text.clear();
        if (size <= 0) return size;
        text.resize(static_cast<std::size_t>(size));
        ssize_t const got = read(&text[0], text.size());
        if (got >= 0) {
            text.resize(static_cast<std::size_t>(got));
            return got;
        }
        if (errno != ERANGE) return -1;
    }
}

// Gives the new file at fd every extended attribute of the file at path, POSIX ACLs among them, that it does not
// hold already (such as a security label that the system gave it). One sentence for each that cannot be read or
// set, for the file system or for this process (file capabilities ask for privileges).
std::vector<std::string> copyAttributes(std::string const& path, int fd) {
    std::vector<std::string> unkept;
    std::string names;
    if (readSized(names, [&](char* list, std::size_t size) { return ::listxattr(path.c_str(), list, size); }) < 0) {
        // A file system without extended attributes has none to keep.
        if (errno != ENOTSUP)
            unkept.push_back(path + " was replaced without its extended attributes: " + std::strerror(errno));
        return unkept;
    }
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        char const* const name = names.c_str() + at;
        auto const ofTarget = [&](char* buffer, std::size_t size) {
            return ::getxattr(path.c_str(), name, buffer, size);
        };
        auto const ofResult = [&](char* buffer, std::size_t size) { return ::fgetxattr(fd, name, buffer, size); };
        std::string value, held;
        int error = 0;
        if (readSized(value, ofTarget) < 0)
            error = errno;
        else if (readSized(held, ofResult) >= 0 && held == value)
            continue;
        else if (::fsetxattr(fd, name, value.data(), value.size(), 0) != 0)
            error = errno;
        // One that went in the meantime is no loss.
        if (error != 0 && error != ENODATA)
            unkept.push_back(path + " was replaced without its extended attribute " + name + ": " +
                             std::strerror(error));
    }
    return unkept;
}

// Signals from outside whose usual action ends the program: a thread of their own waits for them. SIGRTMIN also
// carries the write signals (below) to it.
constexpr int endingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGXCPU, SIGPWR};
// Signals that a failed write raises in the writing thread itself (a closed pipe, the file size limit), where no
// other thread can wait for them: a handler passes them on.
constexpr int writeSignals[] = {SIGPIPE, SIGXFSZ};

bool hasUsualAction(int signal) {
    struct sigaction action;
    return ::sigaction(signal, nullptr, &action) == 0 && !(action.sa_flags & SA_SIGINFO) &&
           action.sa_handler == SIG_DFL;
}

// The signals that end the program with their usual action and that it was not started to ignore or handle, as
// under nohup.
sigset_t const& cleanupSignals() {
    static sigset_t const signals = [] {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : endingSignals)
            if (hasUsualAction(signal)) sigaddset(&set, signal);
        if (hasUsualAction(SIGRTMIN)) sigaddset(&set, SIGRTMIN);
        return set;
    }();
    return signals;
}

volatile sig_atomic_t passedOn = 0;

void passOn(int signal) {
    passedOn = signal;
    ::kill(::getpid(), SIGRTMIN);
}

// Waits for one of the signals, removes every temporary file and ends the process by that signal, or by the write
// signal passed on. The lock stays taken, so that no thread makes a temporary file in the meantime.
void removeTemporariesOnSignal(sigset_t signals) {
    int received = 0;
    if (::sigwait(&signals, &received) != 0) return;
    int const ending = received == SIGRTMIN && passedOn != 0 ? static_cast<int>(passedOn) : received;
    Temporaries& all = temporaries();
    all.lock.lock();
    for (std::string const& path : all.paths) ::unlink(path.c_str());
    ::signal(ending, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, ending);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(ending);
    ::_exit(128 + ending);
}

} // namespace

AtomicFile::SignalCleanup::SignalCleanup() {
    sigset_t const& signals = cleanupSignals();
    ::pthread_sigmask(SIG_BLOCK, &signals, &previous);
    // One thread serves the whole process; it holds the signals back as well, and takes them with sigwait.
    static std::once_flag started;
    std::call_once(started, [&signals] { std::thread(removeTemporariesOnSignal, signals).detach(); });
    if (sigismember(&signals, SIGRTMIN) != 1) return;
    for (int signal : writeSignals) {
        if (!hasUsualAction(signal)) continue;
        struct sigaction action = {};
        action.sa_handler = passOn;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

AtomicFile::SignalCleanup::~SignalCleanup() {
    // The write signals that were passed on get their usual action back.
    for (int signal : writeSignals) {
        struct sigaction action;
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == passOn) ::signal(signal, SIG_DFL);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

std::vector<std::string> AtomicFile::takeWarnings() {
    std::vector<std::string> taken;
    taken.swap(warnings);
    return taken;
}

AtomicFile::Buffer::Buffer() : data(new char[capacity]) { setp(data.get(), data.get() + capacity); }

AtomicFile::Buffer::int_type AtomicFile::Buffer::overflow(int_type ch) {
    if (!drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int AtomicFile::Buffer::sync() { return drain() ? 0 : -1; }

bool AtomicFile::Buffer::drain() {
    if (errorNumber != 0) return false;
    for (char const* p = pbase(); p < pptr();) {
        ssize_t const written = ::write(fd, p, static_cast<std::size_t>(pptr() - p));
        if (written < 0) {
            if (errno == EINTR) continue;
            errorNumber = errno;
            return false;
        }
        p += written;
    }
    setp(data.get(), data.get() + capacity);
    return true;
}

bool AtomicFile::RegularTargetsOnly::active = false;

AtomicFile::RegularTargetsOnly::RegularTargetsOnly() : previous(active) { active = true; }

AtomicFile::RegularTargetsOnly::~RegularTargetsOnly() { active = previous; }

thread_local AtomicFile::Irreplaceable::Identity AtomicFile::Irreplaceable::current;

AtomicFile::Irreplaceable::Irreplaceable(std::string const& path) : previous(current) {
    struct stat status;
    current = ::stat(path.c_str(), &status) == 0
                  ? Identity{true, status.st_dev, status.st_ino, File::canonicalName(path)}
                  : Identity{};
}

AtomicFile::Irreplaceable::~Irreplaceable() { current = previous; }

bool AtomicFile::Irreplaceable::isMarked(std::string const& path) {
    if (!current.marked) return false;
    struct stat status;
    return (::stat(path.c_str(), &status) == 0 && current.is(status)) || File::canonicalName(path) == current.name;
}

AtomicFile::Irreplaceable::Run const* AtomicFile::Irreplaceable::Run::current = nullptr;

AtomicFile::Irreplaceable::Run::Run(std::vector<std::string> const& paths) : previous(current) {
    {
        // A file made before may have left its inode to an input.
        Temporaries& all = temporaries();
        std::lock_guard<std::mutex> const hold(all.lock);
        all.made.clear();
    }
    for (std::string const& path : paths) {
        struct stat status;
        if (::stat(path.c_str(), &status) == 0) inputs.emplace(status.st_dev, status.st_ino);
        names.insert(File::canonicalName(path));
    }
    current = this;
}

AtomicFile::Irreplaceable::Run::~Run() { current = previous; }

bool AtomicFile::Irreplaceable::Run::holds(std::string const& path) const {
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && inputs.count({status.st_dev, status.st_ino}) != 0) {
        Temporaries& all = temporaries();
        std::lock_guard<std::mutex> const hold(all.lock);
        if (all.made.count({status.st_dev, status.st_ino}) == 0) return true;
    }
    return names.count(File::canonicalName(path)) != 0;
}

void AtomicFile::Irreplaceable::Run::made(int fd) {
    Temporaries& all = temporaries();
    std::lock_guard<std::mutex> const hold(all.lock);
    rememberMade(all, fd);
}

bool AtomicFile::Irreplaceable::Run::isInput(std::string const& path) { return current && current->holds(path); }

bool AtomicFile::Irreplaceable::Run::isOtherInput(std::string const& path) {
    return current && !Irreplaceable::isMarked(path) && current->holds(path);
}

AtomicFile::AtomicFile(std::string const& path) : target(File::finalPath(path)), out(&buffer) {
    struct stat status;
    bool const exists = ::stat(target.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) fail(EISDIR);
    if (exists && !S_ISREG(status.st_mode) && RegularTargetsOnly::active)
        throw std::runtime_error("Not a regular file");
    // Replacing a file is no way around its write protection.
    if (exists && ::access(target.c_str(), W_OK) != 0) fail(errno);
    if (exists && !S_ISREG(status.st_mode)) {
        // A device or a pipe holds no data to lose and must not be replaced by a file: write to it directly.
        fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) fail(errno);
    } else {
        fd = openTemporary(target, temporary);
        replacing = exists;
        flush = exists && Irreplaceable::current.is(status);
        // The replacement keeps the owner and group where this process may give them (the superuser may; others
        // may keep the group), before the permission bits, as a change of owner clears setuid bits. Where it may
        // not, the file becomes this process's, as any new file would.
        if (exists && ::fchown(fd, status.st_uid, status.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), status.st_gid) != 0) {
        }
        mode = exists ? status.st_mode & 07777 : 0;
        // A setuid or setgid bit stands for its owner or group: it is not given to another one.
        struct stat replacement;
        if (exists && ::fstat(fd, &replacement) == 0) {
            if (replacement.st_uid != status.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
            if (replacement.st_gid != status.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
        }
        if (exists && ::fchmod(fd, mode) != 0) {
            int const error = errno;
            discard();
            fail(error);
        }
    }
    buffer.attach(fd);
}

AtomicFile::~AtomicFile() {
    if (!committed) discard();
}

void AtomicFile::commit() {
    if (committed) return;
    out.flush();
    int error = 0;
    if (!out) error = buffer.error() != 0 ? buffer.error() : EIO;
    // A write by a process without privilege clears setuid and setgid bits: give them back.
    if (error == 0 && replacing && (mode & (S_ISUID | S_ISGID)) != 0 && ::fchmod(fd, mode) != 0) error = errno;
    // Once the text is written: a write clears some attributes (file capabilities). After the permission bits, as
    // a change of them rewrites the mask of an ACL.
    std::vector<std::string> const unkept =
        error == 0 && replacing ? copyAttributes(target, fd) : std::vector<std::string>();
    if (error == 0 && flush && ::fsync(fd) != 0) error = errno;
    if (error == 0) {
        int const closing = fd;
        fd = -1;
        if (::close(closing) != 0) error = errno;
    }
    if (error == 0 && !temporary.empty()) error = moveIntoPlace(temporary, target, replacing && !flush);
    if (error != 0) {
        discard();
        fail(error);
    }
    warnings.insert(warnings.end(), unkept.begin(), unkept.end());
    committed = true;
}

void AtomicFile::discard() noexcept {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (temporary.empty()) return;
    Temporaries& all = temporaries();
    std::lock_guard<std::mutex> const hold(all.lock);
    ::unlink(temporary.c_str());
    all.paths.erase(temporary);
    temporary.clear();
}

} // namespace Tools
