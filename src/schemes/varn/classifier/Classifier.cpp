/*
 * Builds the three classification stages from the command-line arguments and runs them on a
 * protein. The turn stage gets a map path prefix and a report directory, the queued sheet stage a
 * hydrogen-bond criterion with fixed settings, and the mixed helix stage the kink-splitting flag.
 * classify hands the protein to each stage in list order, so a stage sees what the earlier ones
 * wrote. The static helpers turn options and flags into stage settings, and usage and declare keep
 * the help text and the known arguments in step.
 */
#include "schemes/varn/classifier/Classifier.h"

#include <iostream>

#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/helix/mixed/Classifier.h"
#include "schemes/varn/classifier/sheet/queued/Classifier.h"
#include "schemes/varn/classifier/turn/Classifier.h"
#include "tools/File.h"

namespace Schemes::VARN::Classifier {

// Delegates to the stage-list constructor, so both constructors store their stages in the same
// way.
Classifier::Classifier(Argument::Arguments const& arguments) : Classifier(createStages(arguments)) {}

Classifier::Classifier(Stages stages) : stages(std::move(stages)) {}

Classifier::Stages Classifier::createStages(Argument::Arguments const& arguments) {
    Stages stages;
    stages.push_back(std::make_unique<Turn::Classifier>(mapPathPrefix(arguments), reportDirectory(arguments)));
    stages.push_back(std::make_unique<Sheet::Queued::Classifier>(
        splitKinkedStrands(arguments), std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0), 2,
        2, 90.0, 8.5, 2));
    stages.push_back(std::make_unique<Helix::Mixed::Classifier>(splitKinkedHelices(arguments), 3, 3));
    return stages;
}

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& stage : stages) stage->classify(protein);
}

std::string Classifier::mapPathPrefix(Argument::Arguments const& arguments) {
    // hasOption is checked first, so getOption is only asked for an option that was given; "." and
    // no -e both give an empty prefix.
    if (!arguments.hasOption('e') || arguments.getOption('e') == ".") return std::string();
    return arguments.getOption('e');
}

std::string Classifier::reportDirectory(Argument::Arguments const& arguments) {
    std::vector<std::string> const& items = arguments.getArguments();
    // With fewer than three positional arguments there is no output path to place the report
    // beside.
    if (items.size() < 3) return std::string();
    // The output path is the third positional argument when there are four and the second
    // otherwise: with three items it is items[1], with four it is items[2].
    std::string const output = Tools::File::getAbsolutePath(items.size() == 4 ? items[2] : items[1]);
    if (Tools::File::isDirectory(output)) return output;
    // For a file path, everything up to and including the last slash is kept, so "/out/a.pdb"
    // gives "/out/"; with no slash the result is empty.
    std::size_t const slash = output.rfind('/');
    return slash == std::string::npos ? std::string() : output.substr(0, slash + 1);
}

bool Classifier::splitKinkedStrands(Argument::Arguments const& arguments) {
    return arguments.hasFlag("split-kinked-sses") || arguments.hasFlag("split-kinked-strands");
}

bool Classifier::splitKinkedHelices(Argument::Arguments const& arguments) {
    return arguments.hasFlag("split-kinked-sses") || arguments.hasFlag("split-kinked-helices");
}

void Classifier::usage() {
    std::cout << "CLASSIFIER" << std::endl;
    std::cout << "  -e <path to turn ESOM files>" << std::endl;
    std::cout << "  --split-kinked-helices" << std::endl;
    std::cout << "  --split-kinked-strands" << std::endl;
    std::cout << "  --split-kinked-sses" << std::endl;
}

void Classifier::declare(Argument::Known& known) {
    known.options.insert('e');
    known.flags.insert({"split-kinked-helices", "split-kinked-strands", "split-kinked-sses"});
}

} // namespace Schemes::VARN::Classifier
