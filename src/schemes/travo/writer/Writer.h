#ifndef VARN_SCHEMES_TRAVO_WRITER_WRITER_H
#define VARN_SCHEMES_TRAVO_WRITER_WRITER_H

#include <memory>
#include <string>

#include "argument/Arguments.h"
#include "protein/writer/Writer.h"
#include "workflow/Scheme.h"

namespace Schemes::TRAVO::Writer {

// Writes the PDB result with fresh HELIX and TURN records; this scheme assigns no sheets, so the input's SHEET
// records are kept.
class Writer : public Workflow::Scheme::Writer {
public:
    // Reads --write-hydrogens and --write-sse-only.
    explicit Writer(Argument::Arguments const& arguments);

    void write(std::string const& path, Protein::Protein const& protein) const override;

    // This part's section of the help text, and the flags and options that it lists.
    static void usage();
    static void declare(Argument::Known& known);

private:
    std::unique_ptr<Protein::Writer::Writer> writer;
};

} // namespace Schemes::TRAVO::Writer

#endif
