#include "schemes/varn/writer/Writer.h"

#include <iostream>

#include "protein/writer/PDB.h"
#include "schemes/varn/writer/Chimera.h"
#include "schemes/varn/writer/PyMOL.h"

namespace Schemes::VARN::Writer {

Writer::Writer(Argument::Arguments const& arguments) {
    writers.push_back(std::make_unique<Protein::Writer::PDB>(arguments.hasFlag("write-hydrogens"),
                                                             !arguments.hasFlag("write-sse-only"), true, true, true));
    if (arguments.hasFlag("write-chimera")) writers.push_back(std::make_unique<Chimera>());
    if (arguments.hasFlag("write-pymol")) writers.push_back(std::make_unique<PyMOL>());
}

void Writer::write(std::string const& path, Protein::Protein const& protein) const {
    for (auto const& writer : writers) writer->write(path, protein);
}

void Writer::usage() {
    std::cout << "WRITER" << std::endl;
    std::cout << "  --write-hydrogens   <output artificial hydrogen atoms>" << std::endl;
    std::cout << "  --write-sse-only    <output HELIX, SHEET, and TURN lines only>" << std::endl;
    std::cout << "  --write-chimera     <output Chimera visualization script>" << std::endl;
    std::cout << "  --write-pymol       <output PyMOL visualization script>" << std::endl;
}

void Writer::declare(Argument::Known& known) {
    known.flags.insert({"write-hydrogens", "write-sse-only", "write-chimera", "write-pymol"});
}

} // namespace Schemes::VARN::Writer
