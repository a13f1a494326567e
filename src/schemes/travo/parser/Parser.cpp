/*
 * Builds the scheme's PDB parser once from the command-line flags and passes each parse call to
 * it; usage and declare both list the same two flags.
 */
#include "schemes/travo/parser/Parser.h"

#include <iostream>

#include "criteria/HAtomCriterion.h"
#include "protein/parser/PDB.h"

namespace Schemes::TRAVO::Parser {

// The two flags fill the first two arguments and the rest are fixed, with McDonald as the hydrogen
// criterion and the PDB parser's default tables.
Parser::Parser(Argument::Arguments const& arguments)
    : parser(std::make_unique<Protein::Parser::PDB>(
          arguments.hasFlag("input-hydrogens"), arguments.hasFlag("validate-sequence"), true, true,
          std::make_unique<HAtomCriterion::McDonald>(4.0), Protein::Parser::PDB::dropLinePrefixesDefault,
          Protein::Parser::PDB::dropRemarkLineNumbersDefault, Protein::Parser::PDB::noHydrogenResidueNamesDefault,
          Protein::Parser::PDB::setToMissingResidueNamesDefault)) {}

std::unique_ptr<Protein::Protein> Parser::parse(std::string const& path) const { return parser->parse(path); }

void Parser::usage() {
    std::cout << "Parser" << std::endl;
    std::cout << "  --input-hydrogens    <use input hydrogen atoms>" << std::endl;
    std::cout << "  --validate-sequence  <validate parsed sequence>" << std::endl;
}

// Must register every flag that usage prints, or those flags would not be known arguments.
void Parser::declare(Argument::Known& known) { known.flags.insert({"input-hydrogens", "validate-sequence"}); }

} // namespace Schemes::TRAVO::Parser
