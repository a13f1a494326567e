// A self-organizing map read from a class-mask file and a weight file, then queried. The input holds the
// class-mask text, a zero byte and the weight text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "esom/ESOM.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    char const* const text = reinterpret_cast<char const*>(data);
    char const* const end = text + size;
    char const* const split = std::find(text, end, '\0');
    std::string const weightText(split == end ? end : split + 1, end);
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
