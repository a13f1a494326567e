#ifndef VARN_PROTEIN_CHAIN_H
#define VARN_PROTEIN_CHAIN_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protein/Residue.h"
#include "protein/SSE.h"
#include "protein/Sheet.h"

namespace Protein {

// One chain: its residues in input order (a residue's index is its residue id) and its elements.
class Chain {
public:
    Chain(char chainId, std::string const& proteinId) : proteinId(proteinId), chainId(chainId) {}
    virtual ~Chain();
    Chain(Chain const&) = delete;
    Chain& operator=(Chain const&) = delete;

    char getChainId() const { return chainId; }
    std::string const& getProteinId() const { return proteinId; }
    std::vector<std::unique_ptr<Residue>> const& getResidues() const { return residues; }
    unsigned long size() const { return residues.size(); }
    std::map<int, std::map<char, Residue*>> const& getSequence() const { return sequence; }

    bool containsResidue(int sequenceNumber, char insertionCode) const;
    // Throws std::out_of_range when the number or the code is absent.
    Residue& getResidue(int sequenceNumber, char insertionCode) const;
    // Appends a residue; a taken number and code throws std::runtime_error, the residue stays appended unindexed.
    Residue& addResidue(std::string const& name, int sequenceNumber, char insertionCode);

    // Residue ids are range-checked (std::out_of_range) before anything is created.
    Helix& addHelix(unsigned long front, unsigned long back, unsigned long classification, double purity,
                    std::string const& comment);
    Strand& addStrand(unsigned long front, unsigned long back, unsigned long classification, double purity,
                      std::string const& comment);
    Turn& addTurn(unsigned long front, unsigned long back, unsigned long category, unsigned long classification,
                  double energy, double purity, std::string const& comment);
    Sheet& addSheet(Strand const& first);

    std::vector<std::unique_ptr<Helix>> const& getHelices() const { return helices; }
    std::vector<std::unique_ptr<Turn>> const& getTurns() const { return turns; }
    std::vector<std::unique_ptr<Strand>> const& getStrands() const { return strands; }
    std::vector<std::unique_ptr<Sheet>> const& getSheets() const { return sheets; }

    // Appends count angles from the start residue and angle on, cycling phi, psi, omega, then the next residue.
    void getTorsionAngles(std::vector<double>& angles, unsigned long const& start,
                          Residue::torisonAngles_enum startAngle, unsigned long count) const;

private:
    std::string proteinId;
    char chainId;
    std::map<int, std::map<char, Residue*>> sequence;
    std::vector<std::unique_ptr<Residue>> residues;
    std::vector<std::unique_ptr<Helix>> helices;
    std::vector<std::unique_ptr<Turn>> turns;
    std::vector<std::unique_ptr<Strand>> strands;
    std::vector<std::unique_ptr<Sheet>> sheets;
};

} // namespace Protein

#endif
