#include "protein/writer/PDB.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "tools/AtomicFile.h"
#include "tools/Columns.h"
#include "tools/String.h"

namespace Protein::Writer {

std::unordered_set<std::string> const PDB::pdbHeaderLinePrefixes = {
    "HEADER", "OBSLTE", "TITLE ", "SPLT  ", "CAVEAT", "COMPND", "SOURCE", "KEYWDS",
    "EXPDTA", "NUMMDL", "MDLTYP", "AUTHOR", "REVDAT", "SPRSDE", "JRNL  ", "REMARK"};

std::unordered_set<std::string> const PDB::postSSELinePrefixes = {
    "SITE  ", "SSBOND", "LINK  ", "CRYST1", "MODEL ", "ORIGX1", "SCALE1", "ATOM  ", "HETATM", "ANISOU", "CISPEP"};

namespace {

using namespace std::string_view_literals;

// Chain id, sequence number and insertion code of an atom line.
struct ResidueKey {
    char chainId;
    int sequenceNumber;
    char insertionCode;

    bool operator==(ResidueKey const& other) const {
        return chainId == other.chainId && sequenceNumber == other.sequenceNumber &&
               insertionCode == other.insertionCode;
    }
};

bool startsWith(std::string const& line, char const* prefix) { return line.rfind(prefix, 0) == 0; }

bool isAtomLine(std::string const& line) { return startsWith(line, "ATOM") || startsWith(line, "HETATM"); }

// Records that describe the atom of the line before them, and so stand among their residue's atom lines.
bool describesAtom(std::string const& line) {
    return startsWith(line, "ANISOU") || startsWith(line, "SIGATM") || startsWith(line, "SIGUIJ");
}

// A serial number, identifier or count in its field of the given number of columns. One that outgrows the field
// starts again from 0 in it, as atom serial numbers do, so that the rest of the record keeps its columns.
unsigned long wrapped(unsigned long value, int columns) {
    unsigned long limit = 1;
    for (int i = 0; i < columns; ++i) limit *= 10;
    return value % limit;
}

// Columns 22-27 of an atom line; nothing for a line too short to name its chain.
bool readResidueKey(std::string const& line, ResidueKey& key) {
    if (line.size() < 22) return false;
    key.chainId = line[21];
    key.sequenceNumber = Tools::Columns::toInt(Tools::Columns::field(line, 22, 4));
    key.insertionCode = Tools::Columns::column(line, 26);
    return true;
}

// Whether the atom lines of the residue from lines[first] on hold an amide hydrogen ("H", "HN" or "D"): the input's
// own, which a computed line would repeat. The name is read as this program's reader reads it (columns 14-16, so
// "1H" counts) and as other readers do (columns 13-16, so a name "H" that starts in column 13 counts too).
bool holdsHydrogenLine(std::vector<std::string> const& lines, std::size_t first, ResidueKey const& residue) {
    ResidueKey key{};
    for (std::size_t i = first; i < lines.size(); ++i) {
        std::string const& line = lines[i];
        if (describesAtom(line)) continue;
        if (!isAtomLine(line) || !readResidueKey(line, key) || !(key == residue)) return false;
        for (std::size_t const start : {12, 13}) {
            std::string name(Tools::Columns::field(line, start, 16 - start));
            Tools::String::ltrim(name);
            Tools::String::rtrim(name);
            if (isAmideHydrogenName(name)) return true;
        }
    }
    return false;
}

// The amide H of the residue of atom line L, cut from L: its columns 1-13, the atom name "H", columns 17-30,
// the H coordinates, columns 55-77 as far as L has them and the element symbol.
void writeHydrogenLine(std::ostream& out, std::string const& line, Atom const& hydrogen) {
    Geometry::Point const& p = hydrogen.getPoint();
    out.write(line.data(), 13);
    out << "H  ";
    out.write(line.data() + 16, 14);
    out << std::right << std::fixed << std::setprecision(3) << std::setw(8) << p.getX() << std::setw(8) << p.getY()
        << std::setw(8) << p.getZ();
    out.write(line.data() + 54, static_cast<std::streamsize>(std::min<std::size_t>(23, line.size() - 54)));
    out << "H  \n";
}

// Name, blank, chain id, sequence number in width 4 and insertion code, the residue fields of a SHEET record.
void writeSheetResidue(std::ostream& out, Residue const& residue) {
    out << residue.getName() << ' ' << residue.getChainId() << std::right << std::setw(4)
        << residue.getSequencePosition() << residue.getInsertionCode();
}

// The registered atom's name, left-justified in width 3, and its residue.
void writeRegistrationResidue(std::ostream& out, Residue const& residue, Atom::backboneAtomTypes_enum atom) {
    out << std::left << std::setw(3) << residue.getAtom(atom).getName();
    writeSheetResidue(out, residue);
}

// A record line put together in a string: a structure has thousands of TURN records, and a stream's formatting
// machinery per field costs more than the rest of writing them. The text is what the stream gives: fields
// right-aligned in their width unless said otherwise, never cut.
class RecordLine {
public:
    RecordLine& text(std::string_view text) {
        line.append(text);
        return *this;
    }
    RecordLine& character(char c) {
        line.push_back(c);
        return *this;
    }
    RecordLine& right(std::string_view text, std::size_t width) {
        if (text.size() < width) line.append(width - text.size(), ' ');
        return this->text(text);
    }
    RecordLine& left(std::string_view text, std::size_t width) {
        this->text(text);
        if (text.size() < width) line.append(width - text.size(), ' ');
        return *this;
    }
    template <typename Number> RecordLine& number(Number value, std::size_t width = 0) {
        char digits[24];
        char const* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
    }
    // Fixed-point with three decimals, as the stream prints it under std::fixed and std::setprecision(3) (both are
    // printf's "%.3f").
    RecordLine& fixed3(double value, std::size_t width) {
        char digits[512];
        char const* const end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
        return right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
    }
    // As the residue's stream output: name in width 3, blank, chain id, sequence number in width 5, insertion code.
    RecordLine& residue(Residue const& residue) {
        return right(residue.getName(), 3)
            .character(' ')
            .character(residue.getChainId())
            .number(residue.getSequencePosition(), 5)
            .character(residue.getInsertionCode());
    }

    void clear() { line.clear(); }
    void writeTo(std::ostream& out) const { out.write(line.data(), static_cast<std::streamsize>(line.size())); }

private:
    std::string line;
};

} // namespace

PDB::PDB(bool writeHydrogens, bool writeAllLines, bool helix, bool sheet, bool turn)
    : writeHydrogens(writeHydrogens), writeAllLines(writeAllLines) {
    if (helix) replacedRecords.insert("HELIX ");
    if (sheet) replacedRecords.insert("SHEET ");
    if (turn) replacedRecords.insert("TURN  ");
}

void PDB::write(std::string const& path, Protein const& protein) const {
    // The records alone hold no atom: in place of the input they would lose every coordinate of the user's file.
    if (!writeAllLines && Tools::AtomicFile::Irreplaceable::isMarked(path))
        throw std::runtime_error("With --write-sse-only the records alone would replace the input file: give an "
                                 "output path");
    Tools::AtomicFile file(path);
    std::ostream& out = file.stream();
    if (!writeAllLines) {
        writeHelices(out, protein);
        // Input SHEET records that are kept rather than replaced are part of the assignment: they follow the
        // HELIX records here as in the full output.
        if (replacedRecords.count("SHEET ") == 0)
            for (std::string const& line : protein.getPDBLines())
                if (line.compare(0, 6, "SHEET ") == 0) out << line << '\n';
        writeSheets(out, protein);
        writeTurns(out, protein);
    } else {
        writeLines(out, protein);
    }
    file.commit();
}

void PDB::writeLines(std::ostream& out, Protein const& protein) const {
    bool remarksWritten = false;
    bool helicesWritten = false;
    bool secondaryStructureWritten = false;
    // Later models repeat the atoms of the first, but the residues hold the first model's hydrogens only.
    bool firstModel = true;
    ResidueKey previous{'?', -999999, ' '};
    ResidueKey key{};
    std::string record;
    std::vector<std::string> const& lines = protein.getPDBLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string const& line = lines[i];
        record.assign(line, 0, 6);
        if (!remarksWritten && pdbHeaderLinePrefixes.count(record) == 0) {
            writeRemarks(out, protein);
            remarksWritten = true;
        }
        if (!secondaryStructureWritten) {
            bool const sheetLine = startsWith(line, "SHEET");
            if (sheetLine || postSSELinePrefixes.count(record) != 0) {
                if (!helicesWritten) writeHelices(out, protein);
                helicesWritten = true;
                if (!sheetLine) {
                    writeSheets(out, protein);
                    writeTurns(out, protein);
                    secondaryStructureWritten = true;
                }
            }
        }
        if (writeHydrogens && firstModel && isAtomLine(line) && readResidueKey(line, key) && !(key == previous)) {
            previous = key;
            if (line.size() >= 54 && protein.containsChain(key.chainId)) {
                Chain const& chain = protein.getChain(key.chainId);
                if (chain.containsResidue(key.sequenceNumber, key.insertionCode)) {
                    Residue const& residue = chain.getResidue(key.sequenceNumber, key.insertionCode);
                    if (residue.hasHydrogen() && !holdsHydrogenLine(lines, i, key))
                        writeHydrogenLine(out, line, residue.getHydrogen());
                }
            }
        }
        if (record == "ENDMDL"sv) firstModel = false;
        if (replacedRecords.count(record) == 0)
            out.write(line.data(), static_cast<std::streamsize>(line.size())).put('\n');
    }
}

void PDB::writeRemarks(std::ostream& out, Protein const& protein) const {
    for (auto const& [number, lines] : protein.getRemarks())
        for (RemarkLine const& line : lines) {
            if (line.inputLine.empty())
                out << "REMARK" << std::right << std::setw(4) << number << ' ' << std::left << std::setw(69)
                    << line.text << '\n';
            else
                out << std::left << std::setw(80) << line.inputLine << '\n';
        }
}

void PDB::writeHelices(std::ostream& out, Protein const& protein) const {
    for (auto const& entry : protein.getChains()) {
        unsigned long k = 0;
        for (auto const& helix : entry.second->getHelices()) {
            ++k;
            unsigned long const serial = wrapped(k, 4);
            // The length is no serial number: it has the five columns of the PDB field, 72-76.
            out << "HELIX " << std::right << std::setw(4) << serial << std::setw(4) << serial << ' '
                << helix->getFrontResidue() << ' ' << helix->getBackResidue() << std::setw(2)
                << helix->getClassification() << ' ' << std::left << std::setw(30) << helix->getComment().substr(0, 25)
                << std::right << std::setw(5) << helix->length() << "    \n";
        }
    }
}

void PDB::writeSheets(std::ostream& out, Protein const& protein) const {
    unsigned long s = 0;
    for (auto const& entry : protein.getChains()) {
        for (auto const& sheet : entry.second->getSheets()) {
            ++s;
            std::vector<Strand const*> const& strands = sheet->getStrands();
            for (std::size_t n = 1; n <= strands.size(); ++n) {
                Strand const& strand = *strands[n - 1];
                out << "SHEET " << std::right << std::setw(4) << wrapped(n, 4) << ' ' << std::setw(3) << wrapped(s, 3)
                    << std::setw(2) << wrapped(sheet->size(), 2) << ' ';
                writeSheetResidue(out, strand.getFrontResidue());
                out << ' ';
                writeSheetResidue(out, strand.getBackResidue());
                if (n == 1) {
                    out << " 0" << std::string(40, ' ') << '\n';
                    continue;
                }
                Sheet::Registration const& registration = sheet->getRegistrations().at(n - 2);
                out << (registration.parallel ? " 1" : "-1") << "  ";
                writeRegistrationResidue(out, *registration.residue, registration.atom);
                out << "  ";
                writeRegistrationResidue(out, *registration.previousResidue, registration.previousAtom);
                out << std::string(10, ' ') << '\n';
            }
        }
    }
}

void PDB::writeTurns(std::ostream& out, Protein const& protein) const {
    std::vector<Turn const*> turns;
    for (auto const& entry : protein.getChains()) {
        turns.clear();
        for (auto const& turn : entry.second->getTurns()) turns.push_back(turn.get());
        std::stable_sort(turns.begin(), turns.end(),
                         [](Turn const* a, Turn const* b) { return a->getCategory() < b->getCategory(); });
        unsigned long serial = 0;
        unsigned long identifier = 0;
        RecordLine line;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            Turn const& turn = *turns[i];
            identifier = i > 0 && turns[i - 1]->getCategory() == turn.getCategory() ? identifier + 1 : 1;
            line.clear();
            line.text("TURN  ")
                .number(wrapped(++serial, 4), 4)
                .number(wrapped(identifier, 4), 4)
                .character(' ')
                .residue(turn.getFrontResidue())
                .character(' ')
                .residue(turn.getBackResidue())
                .character(' ')
                .left(turn.getComment(), 27)
                .number(turn.getCategory(), 2)
                .character(' ')
                .number(turn.length())
                .character(' ')
                .number(turn.getClassification(), 2)
                .character(' ')
                .fixed3(turn.getEnergy(), 6)
                .character('\n')
                .writeTo(out);
        }
    }
}

} // namespace Protein::Writer
