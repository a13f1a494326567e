#ifndef VARN_TOOLS_ATOMICFILE_H
#define VARN_TOOLS_ATOMICFILE_H

#include <memory>
#include <ostream>
#include <set>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/stat.h>

namespace Tools {

// Output to a file that replaces its target only when it is complete: the text goes to a temporary file in the
// target's directory, and commit() renames it over the target. Without a successful commit the temporary file is
// removed and the target stays as it was. An existing target keeps its permission bits and its extended attributes
// (POSIX ACLs among them); a symbolic link is followed, so the file it points to is replaced, or made when it does
// not exist yet. Failures throw std::runtime_error with the system's reason (strerror text).
class AtomicFile {
public:
    // While one lives, a signal whose usual action ends the program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, a closed
    // pipe and the like) first removes every temporary file of the process and then ends it as the signal does; a
    // signal that the process was started to ignore (as under nohup) stays ignored. The signals are held back on the
    // thread that creates it and on every thread started from there while it lives, so it belongs on the main
    // thread before any other thread starts.
    class SignalCleanup {
    public:
        SignalCleanup();
        ~SignalCleanup();
        SignalCleanup(SignalCleanup const&) = delete;
        SignalCleanup& operator=(SignalCleanup const&) = delete;

    private:
        sigset_t previous;
    };

    // A target that exists and is neither a regular file nor a directory (a device, a pipe) is written directly.
    // While one of these lives, every AtomicFile refuses such a target with "Not a regular file" instead: for a
    // target that the user did not name, as in a directory run, a named pipe would hold the run until a reader
    // comes. Made before the threads start and only read while they run.
    class RegularTargetsOnly {
    public:
        RegularTargetsOnly();
        ~RegularTargetsOnly();
        RegularTargetsOnly(RegularTargetsOnly const&) = delete;
        RegularTargetsOnly& operator=(RegularTargetsOnly const&) = delete;

    private:
        bool previous;
        static bool active;
        friend class AtomicFile;
    };

    // Marks a file that cannot be made again, the user's input, for the AtomicFiles that the current thread
    // creates while the mark lives: one that replaces this file (under any name) flushes its text to disk before
    // the rename, so that a crash cannot leave neither the old text nor the new one. Any other output can be
    // made again and is not held up by a flush. A path whose status cannot be read marks nothing.
    class Irreplaceable {
    public:
        explicit Irreplaceable(std::string const& path);
        ~Irreplaceable();
        Irreplaceable(Irreplaceable const&) = delete;
        Irreplaceable& operator=(Irreplaceable const&) = delete;

        // Whether the path names the file marked on this thread (under any name, also once it was replaced).
        static bool isMarked(std::string const& path);

        // Marks every input of a run, on all threads, while it lives: no file written for one input may land on
        // another. An input is known by the file it was at the start (device and inode, which a hard link shares,
        // but not a file that this process made: it may have got the inode of an input that was replaced) and by
        // its canonical name, which stays when the file is replaced by its result. Made before the threads start
        // and only read while they run.
        class Run {
        public:
            explicit Run(std::vector<std::string> const& paths);
            ~Run();
            Run(Run const&) = delete;
            Run& operator=(Run const&) = delete;

            // Whether the path names an input of the run.
            static bool isInput(std::string const& path);
            // Whether the path names an input of the run other than the file marked on this thread.
            static bool isOtherInput(std::string const& path);
            // Tells that the file open at fd was made by this process while the run lives, as an AtomicFile's
            // is: it may have got the inode of an input that was replaced, and is no input.
            static void made(int fd);

        private:
            bool holds(std::string const& path) const;

            std::set<std::pair<dev_t, ino_t>> inputs;
            std::set<std::string> names;
            Run const* previous;
            static Run const* current;
        };

    private:
        struct Identity {
            bool marked = false;
            dev_t device = 0;
            ino_t inode = 0;
            std::string name;

            bool is(struct stat const& status) const {
                return marked && device == status.st_dev && inode == status.st_ino;
            }
        };
        Identity previous;
        friend class AtomicFile;
        static thread_local Identity current;
    };

    // The sentences of the commits on this thread since the last call that put their files in place but not all
    // of them: one for an old text that could not be removed afterwards, naming the file that holds it, and one
    // for each extended attribute that the new file could not take, naming it.
    static std::vector<std::string> takeWarnings();

    explicit AtomicFile(std::string const& target);
    ~AtomicFile();
    AtomicFile(AtomicFile const&) = delete;
    AtomicFile& operator=(AtomicFile const&) = delete;

    std::ostream& stream() { return out; }
    void commit();
    // Whether commit() flushes the text to disk: only when it replaces a file marked Irreplaceable.
    bool flushesToDisk() const { return flush; }

private:
    // Buffered writes to a file descriptor that remember the first error instead of retrying.
    class Buffer : public std::streambuf {
    public:
        Buffer();
        void attach(int fd) { this->fd = fd; }
        int error() const { return errorNumber; }

    protected:
        int_type overflow(int_type ch) override;
        int sync() override;

    private:
        bool drain();

        static std::size_t const capacity = 1 << 16;
        std::unique_ptr<char[]> data;
        int fd = -1;
        int errorNumber = 0;
    };

    void discard() noexcept;

    std::string target;
    std::string temporary;
    int fd = -1;
    bool replacing = false;
    // The permission bits of the replaced file.
    mode_t mode = 0;
    bool flush = false;
    bool committed = false;
    Buffer buffer;
    std::ostream out;
};

} // namespace Tools

#endif
