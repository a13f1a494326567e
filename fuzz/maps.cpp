// A self-organizing map read from a class-mask file and a weight file, then queried. The input holds the
// class-mask text, a zero byte and the weight text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "esom/ESOM.h"
#include "tools/String.h"

namespace {

// Whether the weight text declares a map of more than 2^20 weights. The reader allocates what the header
// declares, as long as the machine's memory could hold it; such allocations are legal, but they would exceed the
// fuzzer's memory limit, and reading and printing a few million weights under the sanitizers can outlast the
// per-input time limit on a busy machine. Such maps are skipped.
bool declaresHugeMap(std::string const& weights) {
    std::istringstream in(weights);
    std::vector<unsigned long> numbers;
    for (std::string line; numbers.size() < 3 && std::getline(in, line);) {
        Tools::String::rtrim(line);
        if (line.empty() || line[0] != '%') {
            if (line.empty() || line[0] != '#') break;
            continue;
        }
        std::vector<std::string> words;
        Tools::String::splitByWhitespace(words, line.substr(1));
        words.resize(numbers.empty() ? 2 : 1);
        for (std::string const& word : words)
            numbers.push_back(static_cast<std::uint32_t>(std::strtoul(word.c_str(), nullptr, 0)));
    }
    if (numbers.size() < 3) return false;
    double const weightsDeclared = static_cast<double>(numbers[0]) * static_cast<double>(numbers[1]) *
                                   std::max(1.0, static_cast<double>(numbers[2]));
    return weightsDeclared > static_cast<double>(1ul << 20);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    char const* const text = reinterpret_cast<char const*>(data);
    char const* const end = text + size;
    char const* const split = std::find(text, end, '\0');
    std::string const weightText(split == end ? end : split + 1, end);
    if (declaresHugeMap(weightText)) return 0;
    std::istringstream classMask(std::string(text, split));
    std::istringstream weights(weightText);
    try {
        ESOM::ESOM const map(classMask, weights);
        std::vector<double> features(map.countFeatures(), 0.5);
        map.getClass(features);
        std::ostringstream printed;
        map.print(printed, '\t');
    } catch (std::exception const&) {
        // A malformed map is an error the program reports; only crashes and undefined behaviour matter here.
    }
    return 0;
}
