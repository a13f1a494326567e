#ifndef VARN_TOOLS_FILE_H
#define VARN_TOOLS_FILE_H

#include <string>
#include <vector>

// Paths as the workflow relies on them: every existing directory path ends in "/", so a file below it is the
// plain concatenation of directory path and name.
namespace Tools::File {

// What a path names, its status read following symbolic links.
enum class Kind { Unreadable, RegularFile, Directory, Other };
Kind kind(std::string const& path);
bool isDirectory(std::string const& path);
bool isRegularFile(std::string const& path);
// The path that a file written at path lands on: symbolic links followed, also to a file that does not exist yet
// (a loop of links, or a link that names no path, gives the path itself).
std::string finalPath(std::string const& path);
// How many symbolic links a file written at path goes through to land (0 for a path that is no link); -1 where they
// go round in a loop, or on further than the system follows them.
int linkCount(std::string const& path);
// The name that a file written at path lands on: its final path with the directory in canonical form, so that two
// names of one file compare equal, also before the file exists and after it has been replaced by another.
std::string canonicalName(std::string const& path);
// Whether files written at the two paths land on one file, through links or under different names: by device and
// inode where both exist, else by their canonical names.
bool isSameFile(std::string const& one, std::string const& other);

// The working directory followed by "/"; throws std::runtime_error when it cannot be read.
std::string getPathToWorkingDir();

// "." becomes the working directory; "../x" and relative paths of existing files are put below the working
// directory; existing directories end in "/". Dot components are not resolved; anything else is unchanged.
std::string getAbsolutePath(std::string const& path);

// Appends the bare names of the directory's entries that are longer than the extension and end with it (every
// entry for an empty extension), sorted by byte order. Subdirectories are listed by name, not entered.
// Throws std::runtime_error "Error opening <directory>: <reason>" when the directory cannot be opened.
void listFiles(std::vector<std::string>& files, std::string const& directory, std::string const& extension);

} // namespace Tools::File

#endif
