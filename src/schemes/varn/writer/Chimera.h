#ifndef VARN_SCHEMES_VARN_WRITER_CHIMERA_H
#define VARN_SCHEMES_VARN_WRITER_CHIMERA_H

#include "schemes/varn/writer/PyMOL.h"

namespace Schemes::VARN::Writer {

// A Chimera command script with the colours of the PyMOL script, and an axis through the backbone of every piece
// of a kinked element.
class Chimera : public PyMOL {
public:
    Chimera();

    // A file name that a Chimera command cannot hold (a double quote, a semicolon or a control character) throws
    // std::runtime_error.
    void writeHeader(std::ostream& out, std::string const& fileName, Protein::Protein const& protein) const override;
    void writeResidueRegion(std::ostream& out, Protein::Chain const& chain, unsigned long first,
                            unsigned long last) const override;
    void writeHelix(std::ostream& out, Protein::Chain const& chain, Protein::Helix const& helix,
                    unsigned long elementIndex) const override;
    void writeSSEKinks(std::ostream& out, Protein::Chain const& chain, Protein::SSE const& element,
                       unsigned long elementIndex) const override;
    void writeFooter(std::ostream& out, Protein::Protein const& protein) const override;

    // A chain id or an insertion code other than a letter, a digit or a blank throws std::runtime_error.
    virtual void writeResidue(std::ostream& out, Protein::Residue const& residue) const;
    // The backbone of the element's residues from first to last, never past the element's back residue.
    virtual void writeAxis(std::ostream& out, Protein::SSE const& element, Protein::Residue const& first,
                           Protein::Residue const& last) const;
};

} // namespace Schemes::VARN::Writer

#endif
