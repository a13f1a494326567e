#include "protein/parser/PDB.h"

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "tools/Columns.h"
#include "tools/LineReader.h"
#include "tools/String.h"

namespace Protein::Parser {

namespace {

using Tools::Columns::column;
using Tools::Columns::field;
// Record names are compared as views, inline, on every line.
using namespace std::string_view_literals;

// Chain id and residue number are needed by every atom line, the coordinates by every atom that is read.
std::size_t constexpr atomLineKeyLength = 22;
std::size_t constexpr atomLineCoordinatesLength = 54;
// A missing-residue line must reach its sequence number.
std::size_t constexpr missingResidueLineLength = 21;
std::size_t constexpr seqresChainLength = 12;

// A line that ends before a field its record cannot do without is malformed, not merely short.
void requireLength(std::string const& line, std::size_t length) {
    if (line.size() < length)
        throw std::out_of_range("Line too short (" + std::to_string(line.size()) + " characters, " +
                                std::to_string(length) + " needed): " + line);
}

std::string_view recordName(std::string const& line) { return field(line, 0, 6); }

// The lines of a file without their line ends. A line longer than the longest line fails its file, so that a line
// without end (a device such as /dev/zero) is never held in memory.
class LineReader {
public:
    explicit LineReader(std::string const& path) : in(path) {}

    bool isOpen() const { return static_cast<bool>(in); }

    // The next line; false at the end of the file.
    bool next(std::string& line) {
        Tools::LineReader::Read const read = lines.next(line);
        if (read == Tools::LineReader::Read::TooLong)
            throw std::runtime_error("Line " + std::to_string(lines.count() + 1) + " is longer than " +
                                     std::to_string(Tools::LineReader::longestLine) +
                                     " characters, far longer than any PDB record");
        return read == Tools::LineReader::Read::Line;
    }

private:
    std::ifstream in;
    Tools::LineReader lines{in};
};

unsigned long remarkNumber(std::string const& line) {
    return static_cast<std::uint32_t>(Tools::Columns::toUnsigned(field(line, 6, 4)));
}

bool isMmcifDataBlock(std::string const& line) { return line.compare(0, 5, "data_") == 0; }

std::string_view atomNameField(std::string const& line) { return field(line, 13, 3); }

char alternateLocation(std::string const& line) { return column(line, 16); }

std::string trimmed(std::string_view text) {
    std::string result(text);
    Tools::String::ltrim(result);
    Tools::String::rtrim(result);
    return result;
}

std::string proteinIdFromPath(std::string const& path) {
    std::size_t const slash = path.rfind('/');
    std::string id = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t const dot = id.rfind('.');
    if (dot != std::string::npos) id.erase(dot);
    return id;
}

char seqresChainId(std::string const& line) {
    requireLength(line, seqresChainLength);
    return line[11];
}

// Calls f(name) for the residue names of a SEQRES line, three characters each from column 20 on, up to the first
// blank name. A name counts when all its three columns are present, so a line whose trailing blanks were
// stripped lists the same names as the padded line.
template <typename F> void forEachSeqresName(std::string const& line, F f) {
    for (std::size_t offset = 19; offset + 3 <= line.size(); offset += 4) {
        std::string_view const name = field(line, offset, 3);
        if (name == "   ") break;
        f(name);
    }
}

// A REMARK 465 line after the column header that lists a residue of the first model.
bool isMissingResidueLine(std::string const& line) {
    return line.size() > 13 && (line[13] == ' ' || (line[13] == '1' && line[12] == ' '));
}

// Appends a REMARK 465 residue without atoms, unless the chain already holds a residue of its number and code:
// files that list a present residue as missing keep the present one.
void addMissingResidue(Chain& chain, Residue const& entry) {
    if (!chain.containsResidue(entry.getSequencePosition(), entry.getInsertionCode()))
        chain.addResidue(entry.getName(), entry.getSequencePosition(), entry.getInsertionCode());
}

// Whether atoms were read, but no amide hydrogen among them.
bool lacksAmideHydrogens(Protein const& protein) {
    bool atoms = false;
    for (auto const& entry : protein.getChains())
        for (auto const& residue : entry.second->getResidues()) {
            if (residue->hasHydrogen()) return false;
            atoms = atoms || !residue->isMissing();
        }
    return atoms;
}

} // namespace

PDB::PDB(bool inputHydrogens, bool validateSequence, bool keepPDBLines, bool skipSecondaryStructure,
         std::unique_ptr<HAtomCriterion::HAtomCriterion> criterion,
         std::unordered_set<std::string> const& dropLinePrefixes,
         std::unordered_set<unsigned long> const& dropRemarkLineNumbers,
         std::unordered_set<std::string> const& noHydrogenResidueNames,
         std::unordered_set<std::string> const& setToMissingResidueNames)
    : dropLinePrefixes(dropLinePrefixes), dropRemarkLineNumbers(dropRemarkLineNumbers),
      noHydrogenResidueNames(noHydrogenResidueNames), setToMissingResidueNames(setToMissingResidueNames),
      inputHydrogens(inputHydrogens), validateSequence(validateSequence), keepPDBLines(keepPDBLines),
      skipSecondaryStructure(skipSecondaryStructure), hAtomCriterion(std::move(criterion)) {
    if (!hAtomCriterion) throw std::invalid_argument("The PDB reader needs an amide-hydrogen criterion");
}

std::unique_ptr<Protein> PDB::parse(std::string const& path) const {
    auto protein = std::make_unique<Protein>(proteinIdFromPath(path));
    parseSequence(*protein, path);
    // Without amide hydrogens the structure has no hydrogen bond: a file whose hydrogens go by other names would
    // come out without helices and sheets, and nothing would say why.
    if (inputHydrogens && lacksAmideHydrogens(*protein))
        protein->addWarning("no amide hydrogen in " + path +
                            " for --input-hydrogens, so no hydrogen bond can be found and no helix or sheet "
                            "assigned; name the amide hydrogens H, HN or D, or run without --input-hydrogens");
    if (validateSequence) validateParsedSequence(*protein);
    if (!skipSecondaryStructure) parseSecondaryStructure(*protein, path);
    return protein;
}

void PDB::parseSequence(Protein& protein, std::string const& path) const {
    LineReader lines(path);
    if (!lines.isOpen()) return;

    std::string line;
    std::string record;
    std::string residueKey;
    std::string name;
    std::vector<std::string> residueLines;
    MissingResidues missingResidues;
    std::unordered_map<char, std::unordered_set<std::string>> seqresNames;
    std::bitset<256> terminatedChains;
    bool headerSeen = false;
    bool endOfModel = false;
    std::string mmcifDataBlock;

    while (lines.next(line)) {
        if (mmcifDataBlock.empty() && isMmcifDataBlock(line)) mmcifDataBlock = line;
        record.assign(recordName(line));

        if (record == "REMARK"sv) {
            unsigned long const number = remarkNumber(line);
            if (dropRemarkLineNumbers.count(number)) continue;
            if (number == 465) {
                if (!headerSeen) {
                    headerSeen = field(line, 15, 12) == "RES C SSSEQI";
                } else if (isMissingResidueLine(line)) {
                    requireLength(line, missingResidueLineLength);
                    char const chainId = line[19];
                    missingResidues[chainId].second.emplace_back(
                        chainId, 0, std::string(field(line, 15, 3)), Tools::Columns::toInt(field(line, 21, 5)),
                        column(line, 26), nullptr, nullptr);
                }
            }
            protein.addRemarkLine(number, std::string(field(line, 11, std::string::npos)), line);
            continue;
        }

        if (keepPDBLines && !dropLinePrefixes.count(record)) protein.addPDBLine(line);

        if (record == "ENDMDL"sv) {
            endOfModel = true;
        } else if (record == "TER   "sv) {
            // A TER record without a chain id terminates no chain.
            if (line.size() > 21) terminatedChains.set(static_cast<unsigned char>(line[21]));
        } else if (record == "SEQRES"sv) {
            auto& names = seqresNames[seqresChainId(line)];
            forEachSeqresName(line, [&names](std::string_view residueName) { names.emplace(residueName); });
        } else if (!endOfModel) {
            bool const atom = record == "ATOM  "sv;
            if (!atom && record != "HETATM"sv) continue;
            // The atom records of mmCIF read by PDB columns would give a wrong structure.
            if (!mmcifDataBlock.empty())
                throw std::runtime_error("mmCIF data block \"" + mmcifDataBlock +
                                         "\": its atom records cannot be read, only the PDB format");
            requireLength(line, atomLineKeyLength);
            char const chainId = line[21];
            if (!atom) {
                // Hetero groups are read only where the chain's SEQRES lists them (modified residues).
                auto const listed = seqresNames.find(chainId);
                name.assign(field(line, 17, 3));
                if (listed == seqresNames.end() || !listed->second.count(name)) continue;
            }
            if (terminatedChains.test(static_cast<unsigned char>(chainId))) continue;
            std::string_view const key = field(line, 21, 6);
            if (key != residueKey) {
                addResidue(protein, missingResidues, residueLines);
                residueLines.clear();
                residueKey.assign(key);
            }
            residueLines.push_back(line);
        }
    }

    addResidue(protein, missingResidues, residueLines);
    for (auto& [chainId, entries] : missingResidues) {
        if (!protein.containsChain(chainId)) continue;
        Chain& chain = protein.getChain(chainId);
        for (auto& cursor = entries.first; cursor < entries.second.size(); ++cursor)
            addMissingResidue(chain, entries.second[cursor]);
    }
}

void PDB::addResidue(Protein& protein, MissingResidues& missingResidues, std::vector<std::string>& residueLines) const {
    if (residueLines.empty()) return;
    std::string const& first = residueLines.front();
    requireLength(first, atomLineKeyLength);
    char const chainId = first[21];
    int const sequenceNumber = Tools::Columns::toInt(field(first, 22, 4));
    std::string const name(field(first, 17, 3));
    char const insertionCode = column(first, 26);

    Chain& chain = protein.addChain(chainId);

    // REMARK 465 residues that precede this one in sequence-number order go in front of it.
    auto const missing = missingResidues.find(chainId);
    if (missing != missingResidues.end()) {
        auto& cursor = missing->second.first;
        auto const& entries = missing->second.second;
        auto const addNext = [&]() { addMissingResidue(chain, entries[cursor++]); };
        if (chain.size() == 0 && insertionCode != ' ')
            while (cursor < entries.size() && entries[cursor].getSequencePosition() == sequenceNumber) addNext();
        while (cursor < entries.size() && entries[cursor].getSequencePosition() < sequenceNumber) addNext();
    }

    Residue& residue = chain.addResidue(name, sequenceNumber, insertionCode);
    if (setToMissingResidueNames.count(name)) return;

    removeAlternateLocations(residueLines);
    bool const validBackbone = validateBackbone(residueLines) || validateAndSortBackbone(residueLines);

    for (std::string const& line : residueLines) {
        requireLength(line, atomLineCoordinatesLength);
        // Occupancy and B-factor may be left off; the B-factor then reads as 0.0.
        residue.addAtom(Tools::Columns::toDouble(field(line, 30, 8)), Tools::Columns::toDouble(field(line, 38, 8)),
                        Tools::Columns::toDouble(field(line, 46, 8)), trimmed(atomNameField(line)),
                        Tools::Columns::toDouble(field(line, 60, 6)));
    }

    std::string trimmedName = name;
    Tools::String::rtrim(trimmedName);
    if (!inputHydrogens && validBackbone && chain.size() > 1 && !noHydrogenResidueNames.count(trimmedName) &&
        residue.getPredecessor()->hasValidBackbone())
        hAtomCriterion->setHydrogen(residue);
}

void PDB::removeAlternateLocations(std::vector<std::string>& lines) const {
    if (lines.empty()) return;
    char const firstIndicator = alternateLocation(lines.front());
    bool const single = std::all_of(lines.begin(), lines.end(), [firstIndicator](std::string const& line) {
        return alternateLocation(line) == firstIndicator;
    });
    if (single) return;

    // The indicator of the highest occupancy wins; on a tie the first one met.
    char chosen = ' ';
    double best = -1.0;
    for (std::string const& line : lines) {
        char const indicator = alternateLocation(line);
        if (indicator == ' ') continue;
        double const occupancy = Tools::Columns::toDouble(field(line, 56, 4));
        if (occupancy > best) {
            best = occupancy;
            chosen = indicator;
        }
    }
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [chosen](std::string const& line) {
                                   char const indicator = alternateLocation(line);
                                   return indicator != ' ' && indicator != chosen;
                               }),
                lines.end());
}

bool PDB::validateBackbone(std::vector<std::string> const& lines) const {
    return lines.size() >= 4 && atomNameField(lines[0]) == "N  " && atomNameField(lines[1]) == "CA " &&
           atomNameField(lines[2]) == "C  " && atomNameField(lines[3]) == "O  ";
}

bool PDB::validateAndSortBackbone(std::vector<std::string>& lines) const {
    if (lines.size() < 4) return false;
    std::string_view constexpr backbone[] = {"N  ", "CA ", "C  ", "O  "};
    auto const rank = [&backbone](std::string const& line) {
        std::string_view const atomName = atomNameField(line);
        return static_cast<std::size_t>(std::find(std::begin(backbone), std::end(backbone), atomName) -
                                        std::begin(backbone));
    };
    std::size_t counts[5] = {};
    for (std::string const& line : lines) ++counts[rank(line)];
    if (counts[0] != 1 || counts[1] != 1 || counts[2] != 1 || counts[3] != 1) return false;
    // Each backbone name occurs once, so a stable sort by rank puts N, CA, C, O first and keeps the rest in order.
    std::stable_sort(lines.begin(), lines.end(),
                     [&rank](std::string const& a, std::string const& b) { return rank(a) < rank(b); });
    return true;
}

bool PDB::consecutiveSequence(Residue const& a, Residue const& b) const {
    if (static_cast<long long>(b.getSequencePosition()) == static_cast<long long>(a.getSequencePosition()) + 1)
        return true;
    if (b.getSequencePosition() != a.getSequencePosition()) return false;
    auto const codeA = static_cast<unsigned char>(a.getInsertionCode());
    auto const codeB = static_cast<unsigned char>(b.getInsertionCode());
    return codeB == codeA + 1 || (codeA == ' ' && codeB == 'A');
}

void PDB::validateParsedSequence(Protein const& protein) const {
    auto const header = [&protein](char chainId) {
        return "Parsed sequence of chain " + std::string(1, chainId) + " in " + protein.getProteinId() + " differs:";
    };
    std::optional<char> current;
    unsigned long position = 0;
    unsigned long differences = 0;
    // A differing chain is reported once its SEQRES lines are over.
    auto const reportCurrent = [&]() {
        if (!current || differences == 0 || !protein.containsChain(*current)) return;
        std::string report = header(*current);
        for (auto const& residue : protein.getChain(*current).getResidues()) report += ' ' + residue->getName();
        std::cout << report << std::endl;
    };

    for (std::string const& line : protein.getPDBLines()) {
        std::string_view const record = recordName(line);
        if (record == "SEQRES") {
            char const chainId = seqresChainId(line);
            if (chainId != current) {
                reportCurrent();
                position = 0;
                differences = 0;
                current = chainId;
                // A chain that SEQRES lists but the structure lacks is reported without residues.
                if (!protein.containsChain(chainId)) std::cout << header(chainId) << std::endl;
            }
            if (!protein.containsChain(chainId)) continue;
            auto const& residues = protein.getChain(chainId).getResidues();
            forEachSeqresName(line, [&](std::string_view name) {
                if (position >= residues.size() || residues[position]->getName() != name) ++differences;
                ++position;
            });
        } else if (postSEQRESLinePrefixes.count(std::string(record))) {
            break;
        }
    }
    reportCurrent();
}

namespace {

// The program writes its REMARK 650 and 700 blocks as text sections: after a line with a blank column 12, a
// "KINKS" line and a column header open the kink lines, and in REMARK 650 a "PURITY" line (columns 24-29) and a
// column header open the purity lines. Such a section runs on while column 15 holds text.
struct RemarkBlock {
    enum Section { TEXT, KINK_HEADER, KINKS, PURITY_HEADER, PURITIES };
    unsigned long number = 0;
    Section section = TEXT;
    bool afterBlank = false;
};

// Where a record names its chain and its front and back residues; each sequence number is followed by the
// insertion code.
struct ResidueColumns {
    std::size_t chain;
    std::size_t front;
    std::size_t back;
    std::size_t width;
};

ResidueColumns constexpr helixColumns{19, 20, 32, 5};
ResidueColumns constexpr sheetColumns{21, 22, 33, 4};

// The last column that each record cannot do without: the class of a HELIX record, the sense of a SHEET record,
// the residue on the previous strand of a registration, the start of a TURN record's energy. Blanks that an
// editor stripped after it read as blanks.
std::size_t constexpr helixLength = 40;
std::size_t constexpr sheetLength = 40;
std::size_t constexpr registrationLength = 69;
std::size_t constexpr turnLength = 75;
// A purity line must reach its class code.
std::size_t constexpr purityLineLength = 27;
// The text of a kink line must reach its chain, then its back residue; the class after it may be absent, as it is
// on the strand kink lines.
std::size_t constexpr kinkChainLength = 27;
std::size_t constexpr kinkLength = 32;

std::string residueLabel(int sequenceNumber, char insertionCode) {
    return std::to_string(sequenceNumber) + (insertionCode == ' ' ? "" : std::string(1, insertionCode));
}

Chain& chainOf(Protein const& protein, char chainId) {
    if (!protein.containsChain(chainId))
        throw std::out_of_range(std::string("No chain ") + chainId + " in the structure");
    return protein.getChain(chainId);
}

Residue& residueOf(Chain const& chain, std::string_view sequenceNumberField, char insertionCode) {
    int const sequenceNumber = Tools::Columns::toInt(sequenceNumberField);
    if (!chain.containsResidue(sequenceNumber, insertionCode))
        throw std::out_of_range("No residue " + residueLabel(sequenceNumber, insertionCode) + " in chain " +
                                chain.getChainId());
    return chain.getResidue(sequenceNumber, insertionCode);
}

struct ElementRange {
    Chain& chain;
    unsigned long front;
    unsigned long back;
};

// The record must reach past its back residue's insertion code.
ElementRange elementRange(Protein const& protein, std::string const& line, ResidueColumns const& columns) {
    Chain& chain = chainOf(protein, line[columns.chain]);
    auto const residueAt = [&](std::size_t offset) -> Residue const& {
        return residueOf(chain, field(line, offset, columns.width), line[offset + columns.width]);
    };
    Residue const& front = residueAt(columns.front);
    Residue const& back = residueAt(columns.back);
    if (back.getResidueId() < front.getResidueId())
        throw std::runtime_error("Element ends before it starts: " + line);
    return {chain, front.getResidueId(), back.getResidueId()};
}

void readHelix(Protein const& protein, std::string const& line) {
    requireLength(line, helixLength);
    ElementRange const range = elementRange(protein, line, helixColumns);
    range.chain.addHelix(range.front, range.back, Tools::Columns::toUnsigned(field(line, 38, 2)), 1.0,
                         trimmed(field(line, 40, 29)));
}

void readTurn(Protein const& protein, std::string const& line) {
    requireLength(line, turnLength);
    ElementRange const range = elementRange(protein, line, helixColumns);
    // The energy runs to the end of the line: one below -9.999 widens its field.
    range.chain.addTurn(range.front, range.back, Tools::Columns::toUnsigned(field(line, 66, 2)),
                        Tools::Columns::toUnsigned(field(line, 71, 2)),
                        Tools::Columns::toDouble(field(line, 74, std::string::npos)), 1.0, "");
}

// The type of a registration atom, which must be the residue's atom of that name: so the record is written again
// as it was read.
Atom::backboneAtomTypes_enum registrationAtom(PDB const& reader, Residue const& residue, std::string_view nameField) {
    std::string const name = trimmed(nameField);
    Atom::backboneAtomTypes_enum const type = reader.getAtomSymnol(name);
    bool present = false;
    try {
        present = residue.getAtom(type).getName() == name;
    } catch (std::out_of_range const&) {
    }
    if (!present)
        throw std::runtime_error("No atom " + name + " in residue " +
                                 residueLabel(residue.getSequencePosition(), residue.getInsertionCode()) +
                                 " of chain " + residue.getChainId() + " for a strand registration");
    return type;
}

void readStrand(PDB const& reader, Protein const& protein, std::string const& line) {
    requireLength(line, sheetLength);
    ElementRange const range = elementRange(protein, line, sheetColumns);
    Chain& chain = range.chain;
    Strand& strand = chain.addStrand(range.front, range.back, 0, 1.0, "");
    // Sense 0 marks the first strand of a sheet; a strand without a registration starts a sheet as well.
    if (line[39] == '0' || column(line, 42) == ' ' || chain.getSheets().empty()) {
        chain.addSheet(strand);
        return;
    }
    requireLength(line, registrationLength);
    Residue const& residue = residueOf(chain, field(line, 50, 4), column(line, 54));
    Residue const& previous = residueOf(chain, field(line, 65, 4), column(line, 69));
    chain.getSheets().back()->addStrand(strand, residue, registrationAtom(reader, residue, field(line, 42, 3)),
                                        previous, registrationAtom(reader, previous, field(line, 57, 3)),
                                        line[38] == ' ');
}

// One line of a REMARK 650 or 700 block; a kink line's text from column 12 goes to kinkLines.
void readBlockLine(RemarkBlock& block, unsigned long number, std::string const& line,
                   std::vector<std::string>& kinkLines) {
    if (number != block.number) block = RemarkBlock{number};
    bool const sectionGoesOn = column(line, 14) != ' ';
    switch (block.section) {
    case RemarkBlock::KINK_HEADER:
        block.section = RemarkBlock::KINKS;
        return;
    case RemarkBlock::PURITY_HEADER:
        block.section = RemarkBlock::PURITIES;
        return;
    case RemarkBlock::KINKS:
        if (sectionGoesOn) {
            // The whole text, so that a class of any width is read; trailing blanks are padding.
            std::string text(field(line, 11, std::string::npos));
            Tools::String::rtrim(text);
            kinkLines.push_back(std::move(text));
            return;
        }
        break;
    case RemarkBlock::PURITIES:
        // The helix stage computes purities anew; a purity line is only checked.
        if (sectionGoesOn) {
            requireLength(line, purityLineLength);
            return;
        }
        break;
    case RemarkBlock::TEXT:
        break;
    }
    block.section = RemarkBlock::TEXT;
    if (block.afterBlank && field(line, 11, 5) == "KINKS")
        block.section = RemarkBlock::KINK_HEADER;
    else if (block.afterBlank && number == 650 && field(line, 23, 6) == "PURITY")
        block.section = RemarkBlock::PURITY_HEADER;
    block.afterBlank = column(line, 11) == ' ';
}

// Element number n (counted from 1) of a chain's helices, sheets or a sheet's strands.
template <typename Elements>
auto& numberedElement(Elements const& elements, std::string_view numberField, std::string const& owner,
                      char const* kind) {
    unsigned long const number = Tools::Columns::toUnsigned(numberField);
    if (number == 0 || number > elements.size())
        throw std::out_of_range(owner + " has no " + kind + " " + std::to_string(number) + ", only " +
                                std::to_string(elements.size()));
    return *elements[number - 1];
}

// The element that find gives for a kink line; its failure becomes the kink line's reading failure.
template <typename Find> SSE& kinkElement(char const* message, std::string const& kinkLine, Find find) {
    try {
        return find();
    } catch (std::exception const& e) {
        throw std::runtime_error(message + kinkLine + ". " + e.what());
    }
}

} // namespace

Atom::backboneAtomTypes_enum PDB::getAtomSymnol(std::string_view name) const {
    static std::pair<std::string_view, Atom::backboneAtomTypes_enum> const types[] = {
        {"N", Atom::N}, {"CA", Atom::CA}, {"C", Atom::C}, {"O", Atom::O}, {"H", Atom::H}, {"OXT", Atom::OXT}};
    for (auto const& [atomName, type] : types)
        if (name == atomName) return type;
    throw std::runtime_error("Unknown registration atom \"" + std::string(name) + "\"");
}

void PDB::addKink(SSE& sse, Protein const& protein, std::string const& kinkLine) const {
    requireLength(kinkLine, kinkLength);
    Chain const& chain = chainOf(protein, kinkLine[14]);
    sse.addKink(residueOf(chain, field(kinkLine, 15, 5), kinkLine[20]),
                residueOf(chain, field(kinkLine, 27, 5), column(kinkLine, 32)),
                Tools::Columns::toUnsigned(field(kinkLine, 34, std::string::npos)), "");
}

void PDB::addKinksToHelices(Protein& protein, std::vector<std::string> const& kinkLines) const {
    for (std::string const& kinkLine : kinkLines) {
        SSE& helix = kinkElement("No helix found for kink ", kinkLine, [&]() -> SSE& {
            requireLength(kinkLine, kinkChainLength);
            Chain const& chain = chainOf(protein, kinkLine[26]);
            return numberedElement(chain.getHelices(), field(kinkLine, 0, 5),
                                   std::string("Chain ") + chain.getChainId(), "helix");
        });
        addKink(helix, protein, kinkLine);
    }
}

void PDB::addKinksToStrands(Protein& protein, std::vector<std::string> const& kinkLines) const {
    for (std::string const& kinkLine : kinkLines) {
        SSE& strand = kinkElement("No sheet or strand found for kink ", kinkLine, [&]() -> SSE& {
            requireLength(kinkLine, kinkChainLength);
            Chain const& chain = chainOf(protein, kinkLine[26]);
            std::string const chainName = std::string("Chain ") + chain.getChainId();
            Sheet const& sheet = numberedElement(chain.getSheets(), field(kinkLine, 5, 4), chainName, "sheet");
            // The chain owns its strands as mutable objects; the sheet only refers to them.
            return const_cast<Strand&>(numberedElement(
                sheet.getStrands(), field(kinkLine, 0, 4),
                "Sheet " + std::to_string(Tools::Columns::toUnsigned(field(kinkLine, 5, 4))) + " of chain " +
                    chain.getChainId(),
                "strand"));
        });
        addKink(strand, protein, kinkLine);
    }
}

void PDB::parseSecondaryStructure(Protein& protein, std::string const& path) const {
    LineReader lines(path);
    if (!lines.isOpen())
        throw std::runtime_error(std::string("Cannot open the file again for its secondary structure: ") +
                                 std::strerror(errno));
    std::vector<std::string> helixKinkLines;
    std::vector<std::string> strandKinkLines;
    RemarkBlock block;
    std::string line;
    while (lines.next(line)) {
        std::string_view const record = recordName(line);
        if (record == "REMARK") {
            unsigned long const number = remarkNumber(line);
            if (number == 650 || number == 700)
                readBlockLine(block, number, line, number == 650 ? helixKinkLines : strandKinkLines);
            else
                block = RemarkBlock();
            continue;
        }
        // Any other line ends a REMARK block.
        block = RemarkBlock();
        if (record == "HELIX ")
            readHelix(protein, line);
        else if (record == "SHEET ")
            readStrand(*this, protein, line);
        else if (record == "TURN  ")
            readTurn(protein, line);
    }
    addKinksToHelices(protein, helixKinkLines);
    addKinksToStrands(protein, strandKinkLines);
}

} // namespace Protein::Parser
