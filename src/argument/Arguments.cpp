#include "argument/Arguments.h"

#include "argument/Exception.h"
#include "tools/String.h"

namespace Argument {

namespace {

Exception::UnknownOption unknownOption(std::string const& item) {
    return Exception::UnknownOption("Unknown option " + item + ".");
}

} // namespace

Arguments::Arguments(int argc, char** argv, bool skipFirst, Known const* known) {
    std::vector<std::string> items;
    for (int i = skipFirst ? 1 : 0; i < argc; ++i) items.emplace_back(argv[i]);
    parse(items, known);
}

Arguments::Arguments(std::string const& line) {
    std::vector<std::string> items;
    Tools::String::splitByWhitespace(items, line);
    parse(items, nullptr);
}

std::string const& Arguments::getOption(char const& letter, std::string const& defaultValue) const {
    auto const found = options.find(letter);
    return found == options.end() ? defaultValue : found->second;
}

void Arguments::parse(std::vector<std::string> const& items, Known const* known) {
    for (std::size_t n = 0; n < items.size(); ++n) {
        std::string const& item = items[n];
        if (item.size() >= 2 && item.compare(0, 2, "--") == 0) {
            std::string name = item.substr(2);
            if (known && known->flags.count(name) == 0) throw unknownOption(item);
            flags.insert(std::move(name));
        } else if (!item.empty() && item[0] == '-') {
            // A lone "-" names no option at all. An unknown letter is refused here, before it takes the next item,
            // which may be the input; so is a known letter with more text, such as "-e=maps/", whose text would be
            // lost while the next item became the value.
            if (item.size() == 1 || (known && (item.size() != 2 || known->options.count(item[1]) == 0)))
                throw unknownOption(item);
            char const letter = item[1];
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
