/*
 * Builds one PDB writer from the command-line flags and passes each write to it; usage and declare
 * both name the same two flags.
 */
#include "schemes/travo/writer/Writer.h"

#include <iostream>

#include "protein/writer/PDB.h"

namespace Schemes::TRAVO::Writer {

// --write-sse-only is negated, so the second argument is true unless that flag is given.
Writer::Writer(Argument::Arguments const& arguments)
    : writer(std::make_unique<Protein::Writer::PDB>(arguments.hasFlag("write-hydrogens"),
                                                    !arguments.hasFlag("write-sse-only"), true, false, true)) {}

void Writer::write(std::string const& path, Protein::Protein const& protein) const { writer->write(path, protein); }

void Writer::usage() {
    std::cout << "Writer" << std::endl;
    std::cout << "  --write-hydrogens   <output artificial hydrogen atoms>" << std::endl;
    std::cout << "  --write-sse-only    <output HELIX, SHEET, and TURN lines only>" << std::endl;
}

void Writer::declare(Argument::Known& known) { known.flags.insert({"write-hydrogens", "write-sse-only"}); }

} // namespace Schemes::TRAVO::Writer
