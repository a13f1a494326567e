#ifndef VARN_PROTEIN_WRITER_PDB_H
#define VARN_PROTEIN_WRITER_PDB_H

#include <ostream>
#include <string>
#include <unordered_set>

#include "protein/writer/Writer.h"

namespace Protein::Writer {

// Writes the kept input lines with the REMARK block and fresh HELIX, SHEET and TURN records, or those records only
// (with the input's SHEET records when they are kept rather than replaced, as in the full output).
class PDB : public Writer {
public:
    static std::unordered_set<std::string> const pdbHeaderLinePrefixes;
    static std::unordered_set<std::string> const postSSELinePrefixes;

    // helix, sheet, turn: leave out input records of that kind, which the writer generates itself.
    PDB(bool writeHydrogens, bool writeAllLines, bool helix, bool sheet, bool turn);

    // The file is replaced only when complete. An output that cannot be written throws std::runtime_error with
    // the system's reason; any failure leaves an existing file as it was. The records alone are never written over
    // the file marked Tools::AtomicFile::Irreplaceable (the input), which is refused before anything is written.
    void write(std::string const& path, Protein const& protein) const override;

    virtual void writeRemarks(std::ostream& out, Protein const& protein) const;
    virtual void writeHelices(std::ostream& out, Protein const& protein) const;
    virtual void writeSheets(std::ostream& out, Protein const& protein) const;
    virtual void writeTurns(std::ostream& out, Protein const& protein) const;

private:
    // Copies the kept input lines with the REMARK block, the new records and the hydrogen lines inserted.
    void writeLines(std::ostream& out, Protein const& protein) const;

    std::unordered_set<std::string> replacedRecords;
    bool writeHydrogens;
    bool writeAllLines;
};

} // namespace Protein::Writer

#endif
