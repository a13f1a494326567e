/*
 * Runs the TRAVO scheme through the shared workflow entry point.
 */
#include "schemes/travo/Scheme.h"
#include "workflow/Main.h"

int main(int argc, char** argv) { return Workflow::main(Schemes::TRAVO::Scheme(), argc, argv); }
