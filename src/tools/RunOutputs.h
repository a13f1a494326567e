#ifndef VARN_TOOLS_RUNOUTPUTS_H
#define VARN_TOOLS_RUNOUTPUTS_H

#include <map>
#include <string>
#include <vector>

namespace Tools {

// The outputs of a directory run, known by the files they land on, so that no two outputs of different inputs
// land on one file through links, whichever is written first. Of the outputs that land on one file, the one that
// gets there through the fewest links (its own name first) keeps it, and among equals the first in the run's
// order; every other is refused. Outputs of one input that meet are left to that input's writer, which judges
// its scripts against its structure. Made before the threads start and only read while they run.
class RunOutputs {
public:
    // The outputs of every input of the run, in the run's order, each input's under their own names.
    explicit RunOutputs(std::vector<std::vector<std::string>> const& outputsOfInputs);
    ~RunOutputs();
    RunOutputs(RunOutputs const&) = delete;
    RunOutputs& operator=(RunOutputs const&) = delete;

    // The output of another input that keeps the file which the output named path would land on, or "".
    static std::string keptBy(std::string const& path);

private:
    // Each refused output, with the output that keeps its file.
    std::map<std::string, std::string> refused;
    RunOutputs const* previous;
    static RunOutputs const* current;
};

} // namespace Tools

#endif
