#include "tools/RunOutputs.h"

#include <cstddef>
#include <tuple>

#include "tools/File.h"

namespace Tools {

RunOutputs const* RunOutputs::current = nullptr;

RunOutputs::RunOutputs(std::vector<std::vector<std::string>> const& outputsOfInputs) : previous(current) {
    struct Claim {
        int links;
        std::size_t input;
        std::string const* output;

        bool before(Claim const& other) const {
            return std::tie(links, input) < std::tie(other.links, other.input);
        }
    };
    std::map<std::string, std::vector<Claim>> claims;
    for (std::size_t input = 0; input < outputsOfInputs.size(); ++input)
        for (std::string const& output : outputsOfInputs[input])
            claims[File::canonicalName(output)].push_back({File::linkCount(output), input, &output});
    for (auto const& [file, claimed] : claims) {
        Claim const* keeper = &claimed.front();
        for (Claim const& claim : claimed)
            if (claim.before(*keeper)) keeper = &claim;
        for (Claim const& claim : claimed)
            if (claim.input != keeper->input) refused.emplace(*claim.output, *keeper->output);
    }
    current = this;
}

RunOutputs::~RunOutputs() { current = previous; }

std::string RunOutputs::keptBy(std::string const& path) {
    if (!current) return "";
    auto const found = current->refused.find(path);
    return found == current->refused.end() ? "" : found->second;
}

} // namespace Tools
