#ifndef VARN_PROTEIN_PARSER_CIF_H
#define VARN_PROTEIN_PARSER_CIF_H

#include "protein/parser/PDB.h"

namespace Protein::Parser {

// Reads exactly like the PDB reader: PDB-format text only. The atom records of an mmCIF file fail there with a
// message of their own instead of being read by PDB columns.
class CIF : public PDB {
public:
    using PDB::PDB;
};

} // namespace Protein::Parser

#endif
