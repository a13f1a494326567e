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

    // Runs every writer in order on the same path; a failure stops the rest.
    void write(std::string const& path, Protein::Protein const& protein) const override;

    // This part's section of the help text, and the flags and options that it lists.
    static void usage();
    static void declare(Argument::Known& known);

private:
    std::vector<std::unique_ptr<Protein::Writer::Writer>> writers;
};

} // namespace Schemes::VARN::Writer

#endif
