#include "schemes/varn/parser/Parser.h"

#include <iostream>

#include "criteria/HAtomCriterion.h"
#include "protein/parser/PDB.h"

namespace Schemes::VARN::Parser {

Parser::Parser(Argument::Arguments const& arguments)
    : parser(std::make_unique<Protein::Parser::PDB>(
          arguments.hasFlag("input-hydrogens"), arguments.hasFlag("validate-sequence"), true, true,
          std::make_unique<HAtomCriterion::McDonald>(4.0),
          // "STRAND " is seven characters and matches no six-character record name: input SHEET lines are kept
          // and left out by the writer instead.
          std::unordered_set<std::string>{"HELIX ", "STRAND ", "TURN  "}, std::unordered_set<unsigned long>{650, 700, 750},
          Protein::Parser::PDB::noHydrogenResidueNamesDefault,
          Protein::Parser::PDB::setToMissingResidueNamesDefault)) {}

std::unique_ptr<Protein::Protein> Parser::parse(std::string const& path) const { return parser->parse(path); }

void Parser::usage() {
    std::cout << "PARSER" << std::endl;
    std::cout << "  --input-hydrogens    <use input hydrogen atoms>" << std::endl;
    std::cout << "  --validate-sequence  <validate parsed sequence>" << std::endl;
}

void Parser::declare(Argument::Known& known) { known.flags.insert({"input-hydrogens", "validate-sequence"}); }

} // namespace Schemes::VARN::Parser
