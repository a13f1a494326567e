#include "tools/RunOutputs.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <tuple>

#include "tools/AtomicFile.h"
#include "tools/File.h"

namespace Tools {

namespace {

struct Output {
    std::size_t input;
    // Its place among its input's outputs: 0 for the structure.
    std::size_t place;
    std::string const* name;
    std::string landing;
    int links;

    bool before(Output const& other) const {
        return std::tie(links, input, place) < std::tie(other.links, other.input, other.place);
    }
};

// Of the outputs that land on one file, the first by the rule, then the first of its input's there, which that
// input's writer puts in place.
Output const& keeper(std::vector<Output const*> const& meeting) {
    Output const* first = meeting.front();
    for (Output const* output : meeting)
        if (output->before(*first)) first = output;
    for (Output const* output : meeting)
        if (output->input == first->input && output->place < first->place) first = output;
    return *first;
}

} // namespace

RunOutputs const* RunOutputs::current = nullptr;

RunOutputs::RunOutputs(std::vector<std::string> const& inputs,
                       std::vector<std::vector<std::string>> const& outputsOfInputs)
    : previous(current) {
    std::vector<Output> outputs;
    for (std::size_t input = 0; input < outputsOfInputs.size(); ++input)
        for (std::size_t place = 0; place < outputsOfInputs[input].size(); ++place) {
            std::string const& name = outputsOfInputs[input][place];
            outputs.push_back({input, place, &name, File::canonicalName(name), File::linkCount(name)});
        }
    // A structure that is not written takes its scripts with it.
    std::vector<bool> written(outputsOfInputs.size(), true);
    auto const notWritten = [&](Output const& output) {
        if (output.place == 0) written[output.input] = false;
    };
    auto const refuse = [&](Output const& output, std::string const& other) {
        refused[*output.name] = other;
        notWritten(output);
    };
    // Refused when they are written: onto a directory or a named pipe, into a directory that is not there, or onto
    // an input, but for a structure onto its own.
    auto const refusedThen = [&](Output const& output) {
        File::Kind const kind = File::kind(*output.name);
        std::string const directory = output.landing.substr(0, output.landing.rfind('/') + 1);
        return kind == File::Kind::Directory || kind == File::Kind::Other ||
               (!directory.empty() && !File::isDirectory(directory)) ||
               (AtomicFile::Irreplaceable::Run::isInput(*output.name) &&
                (output.place != 0 || !File::isSameFile(*output.name, inputs[output.input])));
    };
    std::map<std::string, Output const*> structures;
    for (bool const scripts : {false, true}) {
        std::map<std::string, std::vector<Output const*>> meetings;
        for (Output const& output : outputs) {
            if ((output.place != 0) != scripts || !written[output.input]) continue;
            if (output.links < 0) {
                refuse(output, "");
                continue;
            }
            landings.insert(output.landing);
            if (refusedThen(output)) {
                notWritten(output);
                continue;
            }
            auto const structure = structures.find(output.landing);
            if (structure == structures.end()) meetings[output.landing].push_back(&output);
            else if (structure->second->input != output.input) refuse(output, *structure->second->name);
        }
        for (auto const& [landing, meeting] : meetings) {
            Output const& kept = keeper(meeting);
            if (!scripts) structures[landing] = &kept;
            for (Output const* output : meeting)
                if (output->input != kept.input) refuse(*output, *kept.name);
        }
    }
    current = this;
}

RunOutputs::~RunOutputs() { current = previous; }

std::string RunOutputs::refusal(std::string const& path, std::string const& kind) {
    if (!current) return "";
    auto const found = current->refused.find(path);
    if (found == current->refused.end()) return "";
    if (found->second.empty()) return std::strerror(ELOOP);
    return "The " + kind + " would replace another output of the run, " + found->second;
}

bool RunOutputs::isOutput(std::string const& path) {
    return current && current->landings.count(File::canonicalName(path)) != 0;
}

} // namespace Tools
