#ifndef VARN_PROTEIN_PARSER_PDB_H
#define VARN_PROTEIN_PARSER_PDB_H

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "criteria/HAtomCriterion.h"
#include "protein/parser/Parser.h"

namespace Protein::Parser {

// Reads the first model of a PDB file: chains, residues with their atoms, missing residues, the kept input lines
// and the REMARK lines; unless skipSecondaryStructure is set, also the program's own HELIX, SHEET and TURN records
// and the kinks of its REMARK 650 and 700 blocks. Every step is virtual and reached through parse, so a subclass
// can replace any of them.
class PDB : public Parser {
public:
    static std::unordered_set<std::string> const dropLinePrefixesDefault;
    static std::unordered_set<unsigned long> const dropRemarkLineNumbersDefault;
    static std::unordered_set<std::string> const noHydrogenResidueNamesDefault;
    static std::unordered_set<std::string> const setToMissingResidueNamesDefault;
    static std::unordered_set<std::string> const postSEQRESLinePrefixes;

    // The REMARK 465 residues of one chain in file order, and how many of them were already added.
    using MissingResidues = std::map<char, std::pair<unsigned long, std::vector<Residue>>>;

    PDB(bool inputHydrogens, bool validateSequence, bool keepPDBLines, bool skipSecondaryStructure,
        std::unique_ptr<HAtomCriterion::HAtomCriterion> criterion,
        std::unordered_set<std::string> const& dropLinePrefixes,
        std::unordered_set<unsigned long> const& dropRemarkLineNumbers,
        std::unordered_set<std::string> const& noHydrogenResidueNames,
        std::unordered_set<std::string> const& setToMissingResidueNames);

    std::unique_ptr<Protein> parse(std::string const& path) const override;

    virtual void addResidue(Protein& protein, MissingResidues& missingResidues,
                            std::vector<std::string>& residueLines) const;
    virtual bool validateBackbone(std::vector<std::string> const& lines) const;
    virtual bool validateAndSortBackbone(std::vector<std::string>& lines) const;
    virtual void removeAlternateLocations(std::vector<std::string>& lines) const;
    virtual bool consecutiveSequence(Residue const& a, Residue const& b) const;
    virtual void parseSequence(Protein& protein, std::string const& path) const;
    virtual void validateParsedSequence(Protein const& protein) const;

    // The backbone atom type of a registration atom name as the writer prints it ("N", "CA", "C", "O", "H",
    // "OXT"); any other name throws std::runtime_error.
    virtual Atom::backboneAtomTypes_enum getAtomSymnol(std::string_view name) const;
    // Adds the kink of one REMARK 650 or 700 kink line (its text from column 12) to the element.
    virtual void addKink(SSE& sse, Protein const& protein, std::string const& kinkLine) const;
    // Kink lines name their helix by its number within the chain.
    virtual void addKinksToHelices(Protein& protein, std::vector<std::string> const& kinkLines) const;
    // Kink lines name their strand by its number within a sheet, and the sheet by its number within the chain.
    virtual void addKinksToStrands(Protein& protein, std::vector<std::string> const& kinkLines) const;
    // Reads the file again for the HELIX, SHEET and TURN records and the REMARK 650 and 700 kinks, and adds them
    // to the chains with purity 1.0.
    virtual void parseSecondaryStructure(Protein& protein, std::string const& path) const;

private:
    std::unordered_set<std::string> dropLinePrefixes;
    std::unordered_set<unsigned long> dropRemarkLineNumbers;
    std::unordered_set<std::string> noHydrogenResidueNames;
    std::unordered_set<std::string> setToMissingResidueNames;
    bool inputHydrogens;
    bool validateSequence;
    bool keepPDBLines;
    bool skipSecondaryStructure;
    std::unique_ptr<HAtomCriterion::HAtomCriterion> hAtomCriterion;
};

} // namespace Protein::Parser

#endif
