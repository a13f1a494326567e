#ifndef VARN_WORKFLOW_WORKFLOW_H
#define VARN_WORKFLOW_WORKFLOW_H

#include <string>

#include "argument/Arguments.h"
#include "workflow/Scheme.h"

namespace Workflow {

// Runs a scheme over one PDB file or every ".pdb" file of a directory (in parallel), with a progress bar on
// standard output. A file that fails is reported on standard error and the run goes on; the runs return whether
// no file failed. A file fails when it cannot be read, classified or written, or a script of it is refused or
// cannot be written; a warning, or a file that the parser skips, is no failure.
class Workflow {
public:
    // Directory paths end in "/". Fails with std::runtime_error, whose text is the whole message, when a part
    // of the scheme cannot be created, a directory input has an output that is a file or does not exist, or the
    // input directory cannot be listed; no file is processed then.
    bool run(Scheme::Scheme const& scheme, std::string const& inputPath, std::string const& outputPath,
             Argument::Arguments const& arguments) const;
    bool runDirectory(Scheme::Parser const& parser, Scheme::Classifier const& classifier,
                      Scheme::Writer const& writer, std::string const& inputDirectory,
                      std::string const& outputDirectory, std::string const& extension) const;
    // Never lets a std::exception of the parser, classifier or writer escape.
    bool runFile(Scheme::Parser const& parser, Scheme::Classifier const& classifier, Scheme::Writer const& writer,
                 std::string const& inputPath, std::string const& outputPath) const;
};

} // namespace Workflow

#endif
