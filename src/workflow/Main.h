#ifndef VARN_WORKFLOW_MAIN_H
#define VARN_WORKFLOW_MAIN_H

#include "workflow/Scheme.h"

namespace Workflow {

// The program: parses the command line (program path included), refusing any flag or option that the scheme does
// not know, answers --help with the scheme's help text, and otherwise runs the scheme over
// "[INPUT] [OUTPUT] THREADS". Returns the process exit status: 0 when done or after help, 1 for a wrong number of
// items or a run that could not start, 2 for malformed arguments, 3 when the run went through every file but some
// file failed (Workflow::run).
int main(Scheme::Scheme const& scheme, int argc, char** argv);

} // namespace Workflow

#endif
