#ifndef VARN_PROTEIN_PARSER_CIF_H
#define VARN_PROTEIN_PARSER_CIF_H

#include "protein/parser/PDB.h"

namespace Protein::Parser {

// Reads exactly like the PDB reader: PDB-format text only. An mmCIF file fails there with its own message
// instead of being read by PDB columns.
class CIF : public PDB {
public:
    using PDB::PDB;
};

} // namespace Protein::Parser

#endif
