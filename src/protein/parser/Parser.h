#ifndef VARN_PROTEIN_PARSER_PARSER_H
#define VARN_PROTEIN_PARSER_PARSER_H

#include <memory>
#include <string>

#include "protein/Protein.h"

namespace Protein::Parser {

// Reads a structure file into a new protein.
class Parser {
public:
    virtual ~Parser() = default;
    virtual std::unique_ptr<Protein> parse(std::string const& path) const = 0;
};

} // namespace Protein::Parser

#endif
