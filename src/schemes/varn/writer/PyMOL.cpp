#include "schemes/varn/writer/PyMOL.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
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

// Whether Python's strict decoder takes the text as UTF-8: no stray or missing continuation byte, no form longer
// than needed, no surrogate and nothing beyond U+10FFFF.
bool isUtf8(std::string const& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto const lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) continue;
        // How many continuation bytes follow, and the range of the first of them; the others take any.
        std::size_t more = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        if (text.size() - i < more) return false;
        for (std::size_t k = 0; k < more; ++k, low = 0x80, high = 0xbf) {
            auto const byte = static_cast<unsigned char>(text[i++]);
            if (byte < low || byte > high) return false;
        }
    }
    return true;
}

std::string hexByte(unsigned char byte) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    return escaped;
}

// A Python expression for the text as it is: nothing in a file name can end its literal or the line. Text that is
// no UTF-8 is written as its bytes, which os.fsdecode turns back into the name the file system holds.
std::string pythonString(std::string const& text) {
    bool const utf8 = isUtf8(text);
    std::string literal = utf8 ? "\"" : "os.fsdecode(b\"";
    for (char c : text) {
        auto const byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte == 0x7f || (!utf8 && byte >= 0x80)) {
            literal += hexByte(byte);
        } else {
            literal += c;
        }
    }
    return literal + (utf8 ? "\"" : "\")");
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isAsciiDigit(c); }

// A residue as the residue property reads it: a minus sign would start a range and an insertion code other than a
// letter or a digit may be syntax, so both are escaped (such a code within double quotes, where PyMOL takes it).
std::string residueToken(int sequenceNumber, char insertionCode) {
    std::string token;
    for (char c : std::to_string(sequenceNumber)) token += c == '-' ? std::string("\\-") : std::string(1, c);
    if (insertionCode != ' ' && !isAsciiLetterOrDigit(insertionCode)) token += '\\';
    return insertionCode == ' ' ? token : token + insertionCode;
}

// The name the script loads the structure under and selects it by. PyMOL rewrites any other character of an
// object name, and appends "_" to a name that is a selection keyword; keywords hold no digit.
std::string objectName(std::string const& proteinId) {
    std::string name;
    bool digit = false;
    for (char c : proteinId) {
        bool const kept = isAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '.';
        name += kept ? c : '_';
        digit = digit || isAsciiDigit(c);
    }
    return digit ? name : name + "_";
}

} // namespace

PyMOL::PyMOL() : extension(".py") {}

bool PyMOL::isPlainCharacter(char c) { return isAsciiLetterOrDigit(c) || c == ' '; }

std::string PyMOL::shownCharacter(char c) {
    auto const byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7f ? std::string(1, c) : hexByte(byte);
}

std::string PyMOL::insertionCodeOf(Protein::Residue const& residue) {
    char const chainId = residue.getChainId();
    return "the insertion code " + shownCharacter(residue.getInsertionCode()) + " of residue " +
           std::to_string(residue.getSequencePosition()) +
           (chainId == ' ' ? std::string(" in the blank chain") : " in chain " + shownCharacter(chainId));
}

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
    out << "import os\n"
           "try:\n"
           "    from pymol import anglebetweenhelices\n"
           "except ImportError:\n"
           "    anglebetweenhelices = None\n"
           "    print(\"anglebetweenhelices is not installed: the kink angles are not measured\")\n";
    // Without HELIX and SHEET records PyMOL would assign secondary structure of its own on loading.
    out << "auto_dss = cmd.get(\"auto_dss\")\n"
           "cmd.set(\"auto_dss\", 0)\n"
           // Beside the script, wherever it runs from: PyMOL names the script it runs in __script__.
           "cmd.load(os.path.join(os.path.dirname(globals().get(\"__script__\", \"\")), "
        << pythonString(fileName) << "), " << pythonString(object) << ")\n"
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
    char const chainId = chain.getChainId();
    // PyMOL takes its chain ids as UTF-8, which a single byte beyond ASCII is not, and refuses any text with a NUL.
    auto const chainByte = static_cast<unsigned char>(chainId);
    if (chainByte == 0 || chainByte >= 0x80)
        throw std::runtime_error("the chain id " + shownCharacter(chainId) +
                                 (chainByte == 0 ? " is the NUL character" : " is no ASCII character") +
                                 ", so a PyMOL selection cannot name it");
    // The residue field takes numbers and codes as they are, the residue property escaped.
    std::string numbers, tokens;
    // A double quote as code would end the quotes that hold the other codes: a residue with it is the one of its
    // number whose code is none of the others that PyMOL keeps.
    std::string quoteNumbers, otherCodes;
    bool negative = false, plainCodes = true;
    for (unsigned long id = std::min(first, last); id <= last; ++id) {
        Protein::Residue const& residue = *chain.getResidues().at(id);
        int const number = residue.getSequencePosition();
        char const code = residue.getInsertionCode();
        // PyMOL reads a byte below the blank or beyond ASCII there as no insertion code at all.
        auto const byte = static_cast<unsigned char>(code);
        if (byte < 0x20 || byte >= 0x80)
            throw std::runtime_error(insertionCodeOf(residue) +
                                     " is no printable ASCII character, so a PyMOL selection cannot name it");
        if (id != std::min(first, last)) numbers += '+';
        numbers += residueNumber(residue);
        negative = negative || number < 0;
        plainCodes = plainCodes && isPlainCharacter(code);
        if (code != '"') {
            tokens += (tokens.empty() ? "" : "+") + residueToken(number, code);
            continue;
        }
        std::string const range = residueToken(number, ' ') + ":" + residueToken(number, ' ');
        quoteNumbers += (quoteNumbers.empty() ? "" : "+") + range;
        for (int other = ' '; other < 0x80; ++other)
            if (other != '"')
                otherCodes += (otherCodes.empty() ? "" : "+") + residueToken(number, static_cast<char>(other));
    }
    // A residue field cannot hold a negative number, nor a code that is selection syntax.
    std::string residues = " and resi " + tokens;
    if (!plainCodes) {
        std::string const quoted = "resi \"" + tokens + "\"";
        std::string const quotes = "resi " + quoteNumbers + " and not resi \"" + otherCodes + "\"";
        residues = " and " + (quoteNumbers.empty() ? quoted
                              : tokens.empty()     ? "(" + quotes + ")"
                                                   : "(" + quoted + " or (" + quotes + "))");
    }
    std::string selection = "/" + objectName(chain.getProteinId());
    if (isPlainCharacter(chainId)) {
        // A blank chain id is written as an empty one.
        selection += "//" + (chainId == ' ' ? std::string("''") : std::string(1, chainId)) + "/";
        selection += negative || !plainCodes ? residues : numbers + "/";
    } else {
        // Any other character is selection syntax in the chain field. The chain property takes it escaped within
        // quotes, and last: a double quote as chain id leaves a quote open, which at the end holds nothing.
        selection += residues + " and chain \"\\" + chainId + "\"";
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
