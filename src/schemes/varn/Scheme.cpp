/*
 * Assembles the VARN scheme: it makes a parser, a classifier and a writer from the parsed
 * arguments, reports which arguments the three accept, and prints the help text. Each factory call
 * builds a new object, so every stage reads the arguments when it is made. The help text wraps the
 * scheme's own header and description around the three stages' usage sections, printed in parser,
 * classifier, writer order; these are the same types that known() takes its declarations from.
 */
#include "schemes/varn/Scheme.h"

#include <iostream>

#include "schemes/varn/classifier/Classifier.h"
#include "schemes/varn/parser/Parser.h"
#include "schemes/varn/writer/Writer.h"

namespace Schemes::VARN {

// Returns the VARN parser, not the TRAVO parser of the same name; the enclosing namespace decides
// which one.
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
    // Takes the declarations of the same three types whose usage sections are printed below, so
    // the two lists must name the same stages.
    return Workflow::Scheme::declaredBy<Parser::Parser, Classifier::Classifier, Writer::Writer>();
}

void Scheme::usage() const {
    // All of the help text goes to standard output.
    std::ostream& out = std::cout;
    out << "varn" << std::endl << std::endl << std::endl;
    out << "Secondary structure assignment from backbone turns" << std::endl;
    out << "VARN is a secondary structure classification scheme that classifies turns, helices, and strands for "
           "standard *.pdb files, exclusively."
        << std::endl;
    out << std::endl << "This program comes with no warranty." << std::endl;
    out << std::endl << "Please report problems together with the smallest input file that shows them." << std::endl;
    out << "Version: 1.0.3" << std::endl;
    // __DATE__ and __TIME__ are the compiler's build date and time, joined to the literal at
    // compile time, so this line shows when the binary was built.
    out << "Date:    " __DATE__ " " __TIME__ << std::endl;
    out << "Documentation: README.md of the source distribution" << std::endl;
    out << std::endl;
    // There are three call forms: one path for both input and output, an input file with an output
    // file or directory, or an input and an output directory, each ending with a thread count.
    out << "varn [OPTION]... [INPUT/OUTPUT FILE/DIR] [THREADS]" << std::endl;
    out << "varn [OPTION]... [INPUT FILE] [OUTPUT FILE/DIR] [THREADS]" << std::endl;
    out << "varn [OPTION]... [INPUT DIR] [OUTPUT DIR] [THREADS]" << std::endl;
    out << std::endl << "[OPTION]" << std::endl;
    // Each stage prints its own section, so its flags are described next to the code where declare
    // registers them.
    Parser::Parser::usage();
    Classifier::Classifier::usage();
    Writer::Writer::usage();
    out << std::endl << "[OUTPUT FILE/DIR]" << std::endl << "Output file or directory." << std::endl;
    out << std::endl << "[INPUT FILE/DIR]" << std::endl << "Input have to be either a file or directory." << std::endl;
    out << std::endl << "[THREADS]" << std::endl << "The number of threads for parallel execution." << std::endl;
    // The description sections follow the option list in this order: turns, helices, then sheets.
    out << std::endl << "[DESCRIPTION]" << std::endl << "TURNS" << std::endl;
    out << "Turns in the protein backbone are the basis for all assignments by VARN. We distinguish normal, reverse "
           "and open turns. "
           "These turns are further subdivided based on their dihedral angle ranges (see Supplementary Table 2 for "
           "the characteristics of the turn classes). "
           "VARN assigns SSEs based on a distinct set of turn classes, hydrogen bonding patterns, and geometric "
           "criteria, which will be outlined in the following."
        << std::endl;
    out << std::endl << "HELICES" << std::endl;
    out << "Helices are based on consecutively overlapping normal turns of lengths 3 (2.27), 4 (pi), 5 (alpha), and "
           "6 (310) which are used by VARN to assign helix classes. "
           "Due to the instability and flexibility of helix termini, we extend helices based on the corresponding "
           "open turn overlaps. Helices are not uniform and are often spanned by different turn classes. "
           "Therefore, we merge overlapping alpha- and 310-helices and assign Purity values which reflect the "
           "individual turn class fractions of all VARN-assigned helices. "
           "In case of equal fractions, we assign the class mixed. Helices that are assigned based on hydrogen bonds "
           "and dihedral angles are often prone to irregularities. "
           "Our helix splitting procedure using 4-residue Ca-Ca distances allows the assignment of geometrically "
           "uniform helices. The handedness of helices is determined by the dihedral angles of the underlying turns. "
           "Polyproline II helices are solely classified based on open turn overlaps."
        << std::endl;
    out << std::endl << "SHEETS" << std::endl;
    out << "VARN assigns parallel and anti-parallel beta-sheets based on the hydrogen bonding patterns. Isolated "
           "strands are not covered by this definition. "
           "Therefore, all VARN-assigned strands are grouped in beta-sheets. We avoid highly flexible strand termini "
           "and geometric irregularities by a shrinking procedure and an optional splitting procedure based on "
           "kinks. "
           "The co-occurrence of PPII helices and strands is avoided by preferring hydrogen bond- stabilized strands "
           "over PPII helices."
        << std::endl;
}

} // namespace Schemes::VARN
