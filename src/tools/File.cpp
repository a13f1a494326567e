#include "tools/File.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Tools::File {

namespace {

bool endsWith(std::string const& text, std::string const& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string withTrailingSlash(std::string path) {
    if (!endsWith(path, "/")) path += '/';
    return path;
}

// Takes the path one link further, as the system reads it; false where the path is no link.
bool followLink(std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
    std::string destination(PATH_MAX, '\0');
    ssize_t const length = readlink(path.c_str(), &destination[0], destination.size());
    if (length <= 0) return false;
    destination.resize(static_cast<std::size_t>(length));
    // A relative link is read from the link's own directory.
    std::size_t const slash = path.rfind('/');
    if (destination[0] != '/' && slash != std::string::npos) destination = path.substr(0, slash + 1) + destination;
    path = destination;
    return true;
}

// No further than the system follows links.
constexpr int mostLinks = 40;

} // namespace

Kind kind(std::string const& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return Kind::Unreadable;
    if (S_ISREG(status.st_mode)) return Kind::RegularFile;
    return S_ISDIR(status.st_mode) ? Kind::Directory : Kind::Other;
}

bool isDirectory(std::string const& path) { return kind(path) == Kind::Directory; }

bool isRegularFile(std::string const& path) { return kind(path) == Kind::RegularFile; }

std::string finalPath(std::string const& path) {
    struct stat status;
    if (stat(path.c_str(), &status) == 0) {
        // What exists is found by the system's own resolution. A link that names no path, such as /dev/stdout on a
        // pipe, is written through its own name.
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        char resolved[PATH_MAX];
        return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
    }
    std::string final = path;
    // A link to a file yet to be made: followed by hand.
    for (int links = 0; links <= mostLinks; ++links)
        if (!followLink(final)) return final;
    return path;
}

int linkCount(std::string const& path) {
    std::string final = path;
    for (int links = 0; links <= mostLinks; ++links)
        if (!followLink(final)) return links;
    return -1;
}

std::string canonicalName(std::string const& path) {
    std::string const final = finalPath(path);
    std::size_t const slash = final.rfind('/');
    std::string const directory = slash == std::string::npos ? "." : final.substr(0, slash + 1);
    char resolved[PATH_MAX];
    if (!realpath(directory.c_str(), resolved)) return final;
    return std::string(resolved) + "/" + final.substr(slash + 1);
}

bool isSameFile(std::string const& one, std::string const& other) {
    struct stat first, second;
    if (stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return canonicalName(one) == canonicalName(other);
}

std::string getPathToWorkingDir() {
    // The buffer grows until the path fits: deep working directories are not cut short.
    std::string buffer(4096, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            throw std::runtime_error(std::string("Error reading the working directory: ") + std::strerror(errno));
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer + "/";
}

std::string getAbsolutePath(std::string const& path) {
    if (path == ".") return getPathToWorkingDir();
    if (path.compare(0, 3, "../") == 0) {
        std::string const absolute = getPathToWorkingDir() + path;
        return isDirectory(absolute) ? withTrailingSlash(absolute) : absolute;
    }
    if (isRegularFile(path) && path.compare(0, 1, "/") != 0) return getPathToWorkingDir() + path;
    if (isDirectory(path)) return withTrailingSlash(path);
    return path;
}

void listFiles(std::vector<std::string>& files, std::string const& directory, std::string const& extension) {
    std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(directory.c_str()), closedir);
    if (!handle) throw std::runtime_error("Error opening " + directory + ": " + std::strerror(errno));
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        dirent const* entry = readdir(handle.get());
        if (entry == nullptr) {
            // A listing cut short by a read error would silently skip files.
            if (errno != 0) throw std::runtime_error("Error reading " + directory + ": " + std::strerror(errno));
            break;
        }
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (extension.empty() || (name.size() > extension.size() && endsWith(name, extension)))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    files.insert(files.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

} // namespace Tools::File
