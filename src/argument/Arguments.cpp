#include "argument/Arguments.h"

#include "argument/Exception.h"
#include "tools/String.h"

namespace Argument {

Arguments::Arguments(int argc, char** argv, bool skipFirst) {
    std::vector<std::string> items;
    for (int i = skipFirst ? 1 : 0; i < argc; ++i) items.emplace_back(argv[i]);
    parse(items);
}

Arguments::Arguments(std::string const& line) {
    std::vector<std::string> items;
    Tools::String::splitByWhitespace(items, line);
    parse(items);
}

std::string const& Arguments::getOption(char const& letter, std::string const& defaultValue) const {
    auto const found = options.find(letter);
    return found == options.end() ? defaultValue : found->second;
}

void Arguments::parse(std::vector<std::string> const& items) {
    for (std::size_t n = 0; n < items.size(); ++n) {
        std::string const& item = items[n];
        if (item.size() >= 2 && item.compare(0, 2, "--") == 0) {
            flags.insert(item.substr(2));
        } else if (!item.empty() && item[0] == '-') {
            // A lone "-" has no letter: at() reports it as out of range.
            char const letter = item.substr(1).at(0);
            // The value test comes first, so "-e a -e" is a missing value rather than a duplicate.
            if (n + 1 == items.size() || (!items[n + 1].empty() && items[n + 1][0] == '-'))
                throw Exception::MissingOptionValue("Missing option value for " + item + ".");
            if (options.count(letter) != 0) throw Exception::DuplicateOption("Duplicate option " + item + ".");
            options.emplace(letter, items[++n]);
        } else {
            arguments.push_back(item);
        }
    }
}

} // namespace Argument
