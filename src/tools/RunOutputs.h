#ifndef VARN_TOOLS_RUNOUTPUTS_H
#define VARN_TOOLS_RUNOUTPUTS_H

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tools {

// The outputs of a directory run, known before any is written by the files they land on, so that no two outputs of
// different inputs land on one file through links, whichever is written first. Structures come first: of those
// that land on one file, the one that gets there through the fewest links is written, among equals the one of the
// earlier input. Then the scripts of the structures that are written, on the files that no structure takes, by
// the same rule. Outputs of one input that meet are left to that input's writer, which judges its scripts against
// its structure and each other. An output whose links go round in a loop is not written either: once another
// output replaced a link of the loop, it would land there. Outputs that are refused for what they land on (an
// input, a named pipe) take no file from others. Made, after the run's Irreplaceable::Run, before the threads
// start, and only read while they run.
class RunOutputs {
public:
    // The inputs of the run in its order, and the outputs of each: its structure first, then its scripts in the
    // order in which they are written. An input that is not read has none.
    RunOutputs(std::vector<std::string> const& inputs, std::vector<std::vector<std::string>> const& outputsOfInputs);
    ~RunOutputs();
    RunOutputs(RunOutputs const&) = delete;
    RunOutputs& operator=(RunOutputs const&) = delete;

    // Why the output named path is not written, or "": the sentence names it by its kind ("output", "script").
    static std::string refusal(std::string const& path, std::string const& kind);
    // Whether an output of the run lands on the file at path.
    static bool isOutput(std::string const& path);

private:
    // Each refused output, with the output that takes its file ("" for a loop of links).
    std::map<std::string, std::string> refused;
    std::set<std::string> landings;
    RunOutputs const* previous;
    static RunOutputs const* current;
};

} // namespace Tools

#endif
