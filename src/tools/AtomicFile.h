#ifndef VARN_TOOLS_ATOMICFILE_H
#define VARN_TOOLS_ATOMICFILE_H

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace Tools {

// Output to a file that replaces its target only when it is complete: the text goes to a temporary file in the
// target's directory, and commit() renames it over the target, after flushing it to disk when it replaces an
// existing file. Without a successful commit the temporary file is removed and the target stays as it was. An
// existing target keeps its permission bits; a symbolic link is followed, so the file it points to is replaced.
// Failures throw std::runtime_error with the system's reason (strerror text).
class AtomicFile {
public:
    explicit AtomicFile(std::string const& target);
    ~AtomicFile();
    AtomicFile(AtomicFile const&) = delete;
    AtomicFile& operator=(AtomicFile const&) = delete;

    std::ostream& stream() { return out; }
    void commit();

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
    bool committed = false;
    Buffer buffer;
    std::ostream out;
};

} // namespace Tools

#endif
