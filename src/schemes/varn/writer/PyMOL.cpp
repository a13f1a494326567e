#include "schemes/varn/writer/PyMOL.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "tools/AtomicFile.h"
#include "tools/FileError.h"

namespace Schemes::VARN::Writer {

PyMOL::Colour const PyMOL::colours[13] = {
    {"col-protein", 200, 200, 200}, {"col-helices", 20, 95, 153},   {"col-strands", 210, 135, 20},
    {"col-rh-alpha", 20, 95, 153},  {"col-rh-pi", 6, 33, 54},       {"col-rh-310", 137, 174, 203},
    {"col-lh-alpha", 151, 20, 135}, {"col-lh-310", 202, 134, 197},  {"col-rb-pp", 232, 194, 137},
    {"col-rb-227", 105, 67, 10},    {"col-mixed", 143, 97, 169},    {"col-termini", 131, 184, 26},
    {"col-kinks", 192, 219, 140}};

namespace {

// A ".pdb" ending gives way to the extension; any other name keeps its ending, so a script never replaces the
// output (nor, when both are one path, the input).
std::string scriptPath(std::string const& outputPath, std::string const& extension) {
    std::string const pdb = ".pdb";
    bool const endsInPdb =
        outputPath.size() >= pdb.size() && outputPath.compare(outputPath.size() - pdb.size(), pdb.size(), pdb) == 0;
    return (endsInPdb ? outputPath.substr(0, outputPath.size() - pdb.size()) : outputPath) + extension;
}

// A Python string literal that holds text as it is: nothing in a file name can end it or the line.
std::string pythonString(std::string const& text) {
    std::string literal = "\"";
    for (char c : text) {
        auto const byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            literal += escaped;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The name the script loads the structure under and selects it by. PyMOL rewrites any other character of an
// object name, and appends "_" to a name that is a selection keyword; keywords hold no digit.
std::string objectName(std::string const& proteinId) {
    std::string name;
    bool digit = false;
    for (char c : proteinId) {
        bool const kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isAsciiDigit(c) || c == '_' || c == '-' || c == '.';
        name += kept ? c : '_';
        digit = digit || isAsciiDigit(c);
    }
    return digit ? name : name + "_";
}

} // namespace

PyMOL::PyMOL() : extension(".py") {}

std::string PyMOL::residueNumber(Protein::Residue const& residue) {
    std::string number = std::to_string(residue.getSequencePosition());
    if (residue.getInsertionCode() != ' ') number += residue.getInsertionCode();
    return number;
}

std::string PyMOL::target(std::string const& path) const { return scriptPath(path, extension); }

void PyMOL::write(std::string const& path, Protein::Protein const& protein) const {
    std::string const script = target(path);
    try {
        Tools::AtomicFile file(script);
        std::ostream& out = file.stream();
        writeHeader(out, path.substr(path.rfind('/') + 1), protein);
        unsigned long k = 0;
        for (auto const& entry : protein.getChains()) {
            Protein::Chain const& chain = *entry.second;
            // Pi helices after the others of their chain, then the strands.
            for (bool const pi : {false, true})
                for (auto const& helix : chain.getHelices())
                    if ((helix->getClassification() == 3) == pi) writeHelix(out, chain, *helix, ++k);
            for (auto const& strand : chain.getStrands()) writeSSEKinks(out, chain, *strand, ++k);
        }
        writeFooter(out, protein);
        file.commit();
    } catch (std::exception const& e) {
        throw Tools::FileError(script, e.what());
    }
}

void PyMOL::writeHeader(std::ostream& out, std::string const& fileName, Protein::Protein const& protein) const {
    std::string const object = objectName(protein.getProteinId());
    // The angle module is an add-on; without it the colours are still applied.
    out << "try:\n"
           "    from pymol import anglebetweenhelices\n"
           "except ImportError:\n"
           "    anglebetweenhelices = None\n"
           "    print(\"anglebetweenhelices is not installed: the kink angles are not measured\")\n";
    // Without HELIX and SHEET records PyMOL would assign secondary structure of its own on loading.
    out << "auto_dss = cmd.get(\"auto_dss\")\n"
           "cmd.set(\"auto_dss\", 0)\n"
           "cmd.load("
        << pythonString(fileName) << ", " << pythonString(object) << ")\n"
        << "cmd.set(\"auto_dss\", auto_dss)\n"
           "cmd.hide(\"everything\")\n"
           "cmd.show(\"cartoon\")\n"
           "cmd.bg_color(\"black\")\n";
    for (Colour const& colour : colours)
        out << "cmd.set_color(\"" << colour.name << "\", [" << colour.red << ", " << colour.green << ", "
            << colour.blue << "])\n";
    out << "cmd.color(\"col-protein\", \"/" << object << "////\")\n"
        << "cmd.color(\"col-helices\", \"ss h & /" << object << "////\")\n"
        << "cmd.color(\"col-strands\", \"ss s & /" << object << "////\")\n";
}

void PyMOL::writeResidueRegion(std::ostream& out, Protein::Chain const& chain, unsigned long first,
                               unsigned long last) const {
    std::string numbers;
    bool negative = false;
    for (unsigned long id = std::min(first, last); id <= last; ++id) {
        Protein::Residue const& residue = *chain.getResidues().at(id);
        if (id != std::min(first, last)) numbers += '+';
        numbers += residueNumber(residue);
        negative = negative || residue.getSequencePosition() < 0;
    }
    // A blank chain id is written as an empty one; a residue field cannot hold a negative number, which the
    // residue property takes with its minus sign escaped.
    std::string selection = "/" + objectName(chain.getProteinId()) + "//" +
                            (chain.getChainId() == ' ' ? std::string("''") : std::string(1, chain.getChainId())) + "/";
    if (!negative) {
        selection += numbers + "/";
    } else {
        selection += " and resi ";
        for (char c : numbers) selection += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    out << pythonString(selection);
}

void PyMOL::writeHelix(std::ostream& out, Protein::Chain const& chain, Protein::Helix const& helix,
                       unsigned long elementIndex) const {
    unsigned long const front = helix.getFrontResidue().getResidueId();
    unsigned long const back = helix.getBackResidue().getResidueId();
    out << "cmd.color(\"";
    writeHelixColorName(out, helix);
    out << "\", ";
    writeResidueRegion(out, chain, front, back);
    out << ")\ncmd.color(\"col-termini\", ";
    writeResidueRegion(out, chain, front, front);
    out << ")\ncmd.color(\"col-termini\", ";
    writeResidueRegion(out, chain, back, back);
    out << ")\n";
    writeSSEKinks(out, chain, helix, elementIndex);
}

void PyMOL::writeHelixColorName(std::ostream& out, Protein::Helix const& helix) const {
    switch (helix.getClassification()) {
    case 1: out << "col-rh-alpha"; break;
    case 3: out << "col-rh-pi"; break;
    case 4:
    case 8: out << "col-rb-227"; break;
    case 5: out << "col-rh-310"; break;
    case 6: out << "col-lh-alpha"; break;
    case 10: out << "col-rb-pp"; break;
    case 11: out << "col-lh-310"; break;
    default: out << "col-mixed"; break;
    }
}

void PyMOL::writeSSEKinks(std::ostream& out, Protein::Chain const& chain, Protein::SSE const& element,
                          unsigned long elementIndex) const {
    std::vector<Protein::Kink> const& kinks = element.getKinks();
    bool const strand = element.getType() == 1;
    std::string const prefix = (strand ? "S" : "H") + std::to_string(elementIndex) + ".";
    for (std::size_t j = 0; j < kinks.size(); ++j) {
        unsigned long const start =
            (j == 0 ? element.getFrontResidue() : kinks[j - 1].getBackResidue()).getResidueId();
        unsigned long const end =
            (j + 1 == kinks.size() ? element.getBackResidue() : kinks[j + 1].getFrontResidue()).getResidueId();
        unsigned long const front = kinks[j].getFrontResidue().getResidueId();
        unsigned long const back = kinks[j].getBackResidue().getResidueId();
        std::string const before = prefix + std::to_string(2 * j + 1), after = prefix + std::to_string(2 * j + 2);
        out << "cmd.select(\"" << before << "\", ";
        writeResidueRegion(out, chain, start, front);
        out << ")\ncmd.select(\"" << after << "\", ";
        writeResidueRegion(out, chain, back, end);
        out << ")\nif anglebetweenhelices: anglebetweenhelices.angle_between_helices(\"" << before << "\", \""
            << after << (strand ? "\", \"cafit_orientation\")\n" : "\")\n") << "cmd.color(\"col-kinks\", ";
        writeResidueRegion(out, chain, front, back);
        out << ")\n";
    }
}

void PyMOL::writeFooter(std::ostream& out, Protein::Protein const&) const { out << "cmd.zoom(\"all\")\n"; }

} // namespace Schemes::VARN::Writer
