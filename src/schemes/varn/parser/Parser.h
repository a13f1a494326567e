#ifndef VARN_SCHEMES_VARN_PARSER_PARSER_H
#define VARN_SCHEMES_VARN_PARSER_PARSER_H

#include <memory>
#include <string>

#include "argument/Arguments.h"
#include "protein/parser/Parser.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Parser {

// Reads PDB files, keeping every input line but the records and REMARK blocks that the stages write anew.
class Parser : public Workflow::Scheme::Parser {
public:
    // Reads --input-hydrogens and --validate-sequence.
    explicit Parser(Argument::Arguments const& arguments);

    std::unique_ptr<Protein::Protein> parse(std::string const& path) const override;

    // This part's section of the help text, and the flags and options that it lists.
    static void usage();
    static void declare(Argument::Known& known);

private:
    std::unique_ptr<Protein::Parser::Parser> parser;
};

} // namespace Schemes::VARN::Parser

#endif
