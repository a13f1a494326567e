#ifndef VARN_SCHEMES_VARN_WRITER_WRITER_H
#define VARN_SCHEMES_VARN_WRITER_WRITER_H

#include <memory>
#include <string>
#include <vector>

#include "argument/Arguments.h"
#include "protein/writer/Writer.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Writer {

// Writes the PDB result with fresh HELIX, SHEET and TURN records in place of the input ones, then the Chimera and
// PyMOL scripts beside it when asked for.
class Writer : public Workflow::Scheme::Writer {
public:
    // Reads --write-hydrogens, --write-sse-only, --write-chimera and --write-pymol.
    explicit Writer(Argument::Arguments const& arguments);

    // Runs every writer in order on the same path. A structure that cannot be written stops its scripts; each
    // script is written or fails on its own, and those that fail are thrown together as Tools::FileErrors once
    // the others are written. Before any file is replaced, a script that would land on the input, on the
    // structure, on the other script or on an output of another input of the run, through a link or under its own
    // name, is refused.
    void write(std::string const& path, Protein::Protein const& protein) const override;
    std::vector<std::string> targets(std::string const& path) const override;

    // This part's section of the help text, and the flags and options that it lists.
    static void usage();
    static void declare(Argument::Known& known);

private:
    // The structure's writer first, then the scripts'.
    std::vector<std::unique_ptr<Protein::Writer::Writer>> writers;
};

} // namespace Schemes::VARN::Writer

#endif
