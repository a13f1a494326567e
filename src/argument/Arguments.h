#ifndef VARN_ARGUMENT_ARGUMENTS_H
#define VARN_ARGUMENT_ARGUMENTS_H

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Argument {

// The flags (names without "--") and option letters that a program reads.
struct Known {
    std::unordered_set<std::string> flags;
    std::unordered_set<char> options;
};

// The parsed command line: positional items in order, one-letter options with a value ("-e value") and flags
// ("--name"). It knows no option or flag by name; every part of the program asks for what it needs.
class Arguments {
public:
    // Takes argv[1..argc-1] with skipFirst, else argv[0..argc-1]. Given the known names, any other flag or option
    // is refused (Exception::UnknownOption) before it can take the next item as its value; without them every
    // name is taken.
    Arguments(int argc, char** argv, bool skipFirst, Known const* known = nullptr);
    explicit Arguments(std::string const& line);
    virtual ~Arguments() = default;

    std::vector<std::string> const& getArguments() const { return arguments; }
    std::unordered_map<char, std::string> const& getOptions() const { return options; }
    std::unordered_set<std::string> const& getFlags() const { return flags; }
    // The number of positional items.
    unsigned long size() const { return arguments.size(); }

    bool hasOption(char const& letter) const { return options.count(letter) != 0; }
    // Throws std::out_of_range when the letter was not given.
    std::string const& getOption(char const& letter) const { return options.at(letter); }
    std::string const& getOption(char const& letter, std::string const& defaultValue) const;
    // The name without the leading "--".
    bool hasFlag(std::string const& name) const { return flags.count(name) != 0; }

private:
    void parse(std::vector<std::string> const& items, Known const* known);

    std::vector<std::string> arguments;
    std::unordered_map<char, std::string> options;
    std::unordered_set<std::string> flags;
};

} // namespace Argument

#endif
