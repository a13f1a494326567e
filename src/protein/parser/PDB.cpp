#include "protein/parser/PDB.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "tools/Columns.h"
#include "tools/String.h"

namespace Protein::Parser {

namespace {

using Tools::Columns::column;
using Tools::Columns::field;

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

std::string_view atomNameField(std::string const& line) { return field(line, 13, 3); }

char alternateLocation(std::string const& line) { return column(line, 16); }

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
    if (validateSequence) validateParsedSequence(*protein);
    return protein;
}

void PDB::parseSequence(Protein& protein, std::string const& path) const {
    std::ifstream in(path);
    if (!in) return;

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

    while (std::getline(in, line)) {
        // Files with Windows line ends read like the same file without them.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        record.assign(recordName(line));

        if (record == "REMARK") {
            unsigned long const number = static_cast<std::uint32_t>(Tools::Columns::toUnsigned(field(line, 6, 4)));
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
            protein.addRemarkLine(number, std::string(field(line, 11, std::string::npos)));
            continue;
        }

        if (keepPDBLines && !dropLinePrefixes.count(record)) protein.addPDBLine(line);

        if (record == "ENDMDL") {
            endOfModel = true;
        } else if (record == "TER   ") {
            // A TER record without a chain id terminates no chain.
            if (line.size() > 21) terminatedChains.set(static_cast<unsigned char>(line[21]));
        } else if (record == "SEQRES") {
            auto& names = seqresNames[seqresChainId(line)];
            forEachSeqresName(line, [&names](std::string_view residueName) { names.emplace(residueName); });
        } else if (!endOfModel) {
            bool const atom = record == "ATOM  ";
            if (!atom && record != "HETATM") continue;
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

    std::string atomName;
    for (std::string const& line : residueLines) {
        requireLength(line, atomLineCoordinatesLength);
        atomName.assign(atomNameField(line));
        Tools::String::ltrim(atomName);
        Tools::String::rtrim(atomName);
        // Occupancy and B-factor may be left off; the B-factor then reads as 0.0.
        residue.addAtom(Tools::Columns::toDouble(field(line, 30, 8)), Tools::Columns::toDouble(field(line, 38, 8)),
                        Tools::Columns::toDouble(field(line, 46, 8)), atomName,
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

} // namespace Protein::Parser
