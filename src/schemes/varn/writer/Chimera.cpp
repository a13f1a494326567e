/*
 * Writes a Chimera command script through the walk of the PyMOL writer, replacing its Python lines
 * with Chimera commands. The header opens the structure by file name and defines the shared
 * colours, each helix is ribbon-coloured by class with its termini, and each kinked element gets
 * its kinks coloured and an axis through every piece between them. Residue lists go through
 * writeResidue, whose std::runtime_error for an unusable chain id or insertion code write() turns
 * into a Tools::FileError for the script. The footer adds nothing.
 */
#include "schemes/varn/writer/Chimera.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Schemes::VARN::Writer {

// The inherited target() replaces ".pdb" with this extension or appends it, so the script is the
// output path ending in ".cmd".
Chimera::Chimera() { extension = ".cmd"; }

void Chimera::writeHeader(std::ostream& out, std::string const& fileName, Protein::Protein const&) const {
    // A semicolon ends a command and a line end ends the script's line; a blank would split the name.
    for (char c : fileName)
        if (c == '"' || c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw std::runtime_error(
                "the file name holds a double quote, a semicolon or a control character, which a Chimera command "
                "cannot take");
    // The check above keeps a double quote out of the name, so quotes added around a name with a
    // blank cannot be ended early.
    bool const blank = fileName.find(' ') != std::string::npos;
    out << "open " << (blank ? "\"" + fileName + "\"" : fileName) << ";\n"
        << "background solid black;\n"
           "~display;\n";
    for (Colour const& colour : colours) {
        char hex[8];
        // Each channel lies in 0..255, so two hex digits each fit the eight bytes with the
        // terminator: 20, 95, 153 gives #145f99.
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
        out << "colordef " << colour.name << ' ' << hex << ";\n";
    }
    // col-axes is not in the shared table, so only this script defines it; helices and strands
    // first take the plain colours here, and writeHelix then recolours each helix by class.
    out << "colordef col-axes #666666;\n"
           "ribcolor col-protein;\n"
           "color col-helices,r helix;color col-strands,r strand;\n";
}

void Chimera::writeResidue(std::ostream& out, Protein::Residue const& residue) const {
    char const chainId = residue.getChainId();
    // Any other character is syntax in a residue specifier or ends its command, and the specifier has no escape.
    if (!isPlainCharacter(chainId))
        throw std::runtime_error("the chain id " + shownCharacter(chainId) +
                                 " is no letter, digit or blank, so a Chimera residue specifier cannot hold it");
    if (!isPlainCharacter(residue.getInsertionCode()))
        throw std::runtime_error(insertionCodeOf(residue) +
                                 " is no letter, digit or blank, so a Chimera residue specifier cannot hold it");
    // A blank chain id is left out: a blank would end the residue list in a Chimera command.
    out << residueNumber(residue) << '.';
    if (chainId != ' ') out << chainId;
}

void Chimera::writeResidueRegion(std::ostream& out, Protein::Chain const& chain, unsigned long first,
                                 unsigned long last) const {
    // Residues are joined by commas from id first to last; when first lies after last the loop
    // writes nothing and only the residue with id last is listed.
    out << "#0:";
    for (unsigned long id = first; id < last; ++id) {
        writeResidue(out, *chain.getResidues().at(id));
        out << ',';
    }
    writeResidue(out, *chain.getResidues().at(last));
}

void Chimera::writeHelix(std::ostream& out, Protein::Chain const& chain, Protein::Helix const& helix,
                         unsigned long elementIndex) const {
    unsigned long const front = helix.getFrontResidue().getResidueId();
    unsigned long const back = helix.getBackResidue().getResidueId();
    out << "ribcolor ";
    writeHelixColorName(out, helix);
    out << ' ';
    writeResidueRegion(out, chain, front, back);
    // The front and back residues are coloured again on their own after the whole helix, so
    // col-termini is what shows on them.
    out << ";\nribcolor col-termini ";
    writeResidueRegion(out, chain, front, front);
    out << ";\nribcolor col-termini ";
    writeResidueRegion(out, chain, back, back);
    out << ";\n";
    writeSSEKinks(out, chain, helix, elementIndex);
}

void Chimera::writeSSEKinks(std::ostream& out, Protein::Chain const& chain, Protein::SSE const& element,
                            unsigned long) const {
    // An element without kinks gets no axis at all.
    if (element.getKinks().empty()) return;
    Protein::Residue const* pieceFront = &element.getFrontResidue();
    for (Protein::Kink const& kink : element.getKinks()) {
        out << "ribcolor col-kinks ";
        writeResidueRegion(out, chain, kink.getFrontResidue().getResidueId(), kink.getBackResidue().getResidueId());
        out << ";\n";
        // Each axis runs from the front of the current piece to the front of the kink, and the
        // next piece starts at the kink's back: for an element 10 to 25 with one kink 15 to 17,
        // residues 15 to 17 are coloured and the axes 10 to 15 and 17 to 25 are defined.
        writeAxis(out, element, *pieceFront, kink.getFrontResidue());
        pieceFront = &kink.getBackResidue();
    }
    writeAxis(out, element, *pieceFront, element.getBackResidue());
}

void Chimera::writeFooter(std::ostream&, Protein::Protein const&) const {}

void Chimera::writeAxis(std::ostream& out, Protein::SSE const& element, Protein::Residue const& first,
                        Protein::Residue const& last) const {
    // Any nonzero type is named strand; the two residues follow as writeResidue prints them,
    // giving a name such as "helix10.A-15.A".
    out << "define axis name " << (element.getType() != 0 ? "strand" : "helix");
    writeResidue(out, first);
    out << '-';
    writeResidue(out, last);
    out << " radius 0.5 color col-axes #0:";
    // By residue id and within the element: a last residue before the first (overlapping kinks) is listed alone.
    unsigned long const end = std::min(last.getResidueId(), element.getBackResidue().getResidueId());
    // Residues are followed through their successors, so a missing successor also ends the list;
    // each contributes its N, CA and C atoms.
    for (Protein::Residue const* residue = &first; residue && residue->getResidueId() < end;
         residue = residue->getSuccessor()) {
        writeResidue(out, *residue);
        out << "@N,CA,C:";
    }
    writeResidue(out, last);
    out << "@N,CA,C;\n";
}

} // namespace Schemes::VARN::Writer
