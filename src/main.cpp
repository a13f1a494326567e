/*
 * Runs the shared workflow with the VARN scheme and returns its exit status.
 */
#include "schemes/varn/Scheme.h"
#include "workflow/Main.h"

int main(int argc, char** argv) { return Workflow::main(Schemes::VARN::Scheme(), argc, argv); }
