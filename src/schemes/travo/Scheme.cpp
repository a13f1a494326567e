/*
 * Wires the TRAVO scheme to its own parser, classifier and writer. Each factory method builds one
 * part from the parsed arguments, known() gathers the arguments that the three part types declare,
 * and usage() prints the header and call forms before each part's help section.
 */
#include "schemes/travo/Scheme.h"

#include <iostream>

#include "schemes/travo/classifier/Classifier.h"
#include "schemes/travo/parser/Parser.h"
#include "schemes/travo/writer/Writer.h"

namespace Schemes::TRAVO {

std::unique_ptr<Workflow::Scheme::Parser> Scheme::parser(Argument::Arguments const& arguments) const {
    return std::make_unique<Parser::Parser>(arguments);
}

std::unique_ptr<Workflow::Scheme::Classifier> Scheme::classifier(Argument::Arguments const& arguments) const {
    return std::make_unique<Classifier::Classifier>(arguments);
}

std::unique_ptr<Workflow::Scheme::Writer> Scheme::writer(Argument::Arguments const& arguments) const {
    return std::make_unique<Writer::Writer>(arguments);
}

Argument::Known Scheme::known() const {
    return Workflow::Scheme::declaredBy<Parser::Parser, Classifier::Classifier, Writer::Writer>();
}

void Scheme::usage() const {
    std::ostream& out = std::cout;
    out << "TRAVO - Turn-based rule-driven helix assignment" << std::endl;
    out << "Re-implementation by Velmaran" << std::endl;
    out << "Version: 1.0.0" << std::endl;
    out << "Date:    " __DATE__ " " __TIME__ << std::endl;
    out << std::endl;
    out << "DESCRIPTION" << std::endl;
    // There are three call forms: one path used as both input and output, an input file with an
    // output file or directory, or two directories; the thread count comes last.
    out << "travo [OPTION]... [INPUT/OUTPUT FILE/DIR] [THREADS]" << std::endl;
    out << "travo [OPTION]... [INPUT FILE] [OUTPUT FILE/DIR] [THREADS]" << std::endl;
    out << "travo [OPTION]... [INPUT DIR] [OUTPUT DIR] [THREADS]" << std::endl;
    out << std::endl;
    out << "OPTIONS" << std::endl;
    // Sections print in the same parser, classifier, writer order in which known() lists the part
    // types.
    Parser::Parser::usage();
    Classifier::Classifier::usage();
    Writer::Writer::usage();
}

} // namespace Schemes::TRAVO
