#ifndef VARN_PROTEIN_PROTEIN_H
#define VARN_PROTEIN_PROTEIN_H

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "protein/Chain.h"

namespace Protein {

// One REMARK line: its text from column 12 on and, for a line read from a file, the whole line as it came, which the
// writer copies so that column 11 and lines of a layout of their own keep every character.
struct RemarkLine {
    std::string text;
    std::string inputLine;

    bool operator==(RemarkLine const& other) const { return text == other.text && inputLine == other.inputLine; }
};

// One structure: chains by chain id, the input lines kept for the writer and the REMARK lines by number.
class Protein {
public:
    explicit Protein(std::string const& proteinId) : proteinId(proteinId) {}
    virtual ~Protein();
    Protein(Protein const&) = delete;
    Protein& operator=(Protein const&) = delete;

    std::string const& getProteinId() const { return proteinId; }

    // The existing chain with this id, or a new empty one.
    Chain& addChain(char chainId);
    bool containsChain(char chainId) const { return chains.count(chainId) != 0; }
    // Throws std::out_of_range when absent.
    Chain& getChain(char chainId) const { return *chains.at(chainId); }
    // Ascending chain-id order; every stage processes chains in this order.
    std::map<char, std::unique_ptr<Chain>> const& getChains() const { return chains; }
    // Residues of all chains, missing residues included.
    unsigned long size() const;

    void addPDBLine(std::string const& line) { pdbLines.push_back(line); }
    std::vector<std::string> const& getPDBLines() const { return pdbLines; }

    // inputLine is empty for a line that the program makes: the writer lays it out from its number and text.
    void addRemarkLine(unsigned long number, std::string const& text, std::string const& inputLine = "") {
        remarks[number].push_back({text, inputLine});
    }
    void removeRemark(unsigned long number) { remarks.erase(number); }
    bool hasRemark(unsigned long number) const { return remarks.count(number) != 0; }
    // The texts of the lines of that number. Throws std::out_of_range when absent.
    std::vector<std::string> getRemarkLines(unsigned long const& number) const;
    std::map<unsigned long, std::vector<RemarkLine>> const& getRemarks() const { return remarks; }

    // What the user should know of a structure that was read all the same; the workflow reports each as a warning.
    void addWarning(std::string const& text) { warnings.push_back(text); }
    std::vector<std::string> const& getWarnings() const { return warnings; }

    std::vector<std::unique_ptr<Pocket>> const& getPockets() const { return pockets; }
    // A new pocket of the given residue ids per chain; absent chains or ids throw std::out_of_range.
    Pocket& addPocket(std::unordered_map<char, std::unordered_set<unsigned long>> const& residueIds);

private:
    std::string proteinId;
    std::map<char, std::unique_ptr<Chain>> chains;
    std::vector<std::unique_ptr<Pocket>> pockets;
    std::vector<std::string> pdbLines;
    std::map<unsigned long, std::vector<RemarkLine>> remarks;
    std::vector<std::string> warnings;
};

} // namespace Protein

#endif
