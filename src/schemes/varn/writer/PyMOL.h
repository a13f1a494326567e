#ifndef VARN_SCHEMES_VARN_WRITER_PYMOL_H
#define VARN_SCHEMES_VARN_WRITER_PYMOL_H

#include <ostream>
#include <string>

#include "protein/writer/Writer.h"

namespace Schemes::VARN::Writer {

// A PyMOL script beside the output file that colours the assignment: helices by class with their termini, and
// the kinks of helices and strands, with the angle between the pieces on either side of each kink. write() walks
// the protein and leaves every piece of text to a virtual step, so that other viewers' scripts share the walk.
class PyMOL : public Protein::Writer::Writer {
public:
    PyMOL();

    // The script is the target of the output path. A script that cannot be written throws Tools::FileError naming
    // the script; an existing one stays as it was.
    void write(std::string const& path, Protein::Protein const& protein) const override;
    // The output path with ".pdb" replaced by the extension, or the extension appended.
    std::string target(std::string const& path) const override;

    virtual void writeHeader(std::ostream& out, std::string const& fileName, Protein::Protein const& protein) const;
    // The chain's residues with ids first to last (the last alone when first lies after it). A chain id or an
    // insertion code that the viewer cannot name throws std::runtime_error.
    virtual void writeResidueRegion(std::ostream& out, Protein::Chain const& chain, unsigned long first,
                                    unsigned long last) const;
    virtual void writeHelix(std::ostream& out, Protein::Chain const& chain, Protein::Helix const& helix,
                            unsigned long elementIndex) const;
    virtual void writeHelixColorName(std::ostream& out, Protein::Helix const& helix) const;
    virtual void writeSSEKinks(std::ostream& out, Protein::Chain const& chain, Protein::SSE const& element,
                               unsigned long elementIndex) const;
    virtual void writeFooter(std::ostream& out, Protein::Protein const& protein) const;

protected:
    struct Colour {
        char const* name;
        int red, green, blue;
    };
    static Colour const colours[13];

    // A letter, a digit or a blank: the chain ids and insertion codes that both viewers' residue lists hold as
    // they are.
    static bool isPlainCharacter(char c);
    // A chain id or insertion code for a message: itself when printable, else its byte in hexadecimal.
    static std::string shownCharacter(char c);
    // "the insertion code ... of residue ... in chain ...", for a message.
    static std::string insertionCodeOf(Protein::Residue const& residue);
    // The sequence number followed by the insertion code unless that is blank.
    static std::string residueNumber(Protein::Residue const& residue);

    std::string extension;
};

} // namespace Schemes::VARN::Writer

#endif
