#ifndef VARN_PROTEIN_WRITER_PDB_H
#define VARN_PROTEIN_WRITER_PDB_H

#include <ostream>
#include <string>
#include <unordered_set>

#include "protein/writer/Writer.h"

namespace Protein::Writer {

// Writes the kept input lines with the REMARK block and fresh HELIX, SHEET and TURN records, or those records only.
class PDB : public Writer {
public:
    static std::unordered_set<std::string> const pdbHeaderLinePrefixes;
    static std::unordered_set<std::string> const postSSELinePrefixes;

    // helix, sheet, turn: leave out input records of that kind, which the writer generates itself.
    PDB(bool writeHydrogens, bool writeAllLines, bool helix, bool sheet, bool turn);

    void write(std::string const& path, Protein const& protein) const override;

    virtual void writeRemarks(std::ostream& out, Protein const& protein) const;
    virtual void writeHelices(std::ostream& out, Protein const& protein) const;
    virtual void writeSheets(std::ostream& out, Protein const& protein) const;
    virtual void writeTurns(std::ostream& out, Protein const& protein) const;

private:
    std::unordered_set<std::string> replacedRecords;
    bool writeHydrogens;
    bool writeAllLines;
};

} // namespace Protein::Writer

#endif
