#include "schemes/varn/classifier/Classifier.h"

#include <iostream>

namespace Schemes::VARN::Classifier {

// The stages join in running order, each built from the settings below, as they become available.
Classifier::Classifier([[maybe_unused]] Argument::Arguments const& arguments) {}

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& stage : stages) stage->classify(protein);
}

std::string Classifier::mapPathPrefix(Argument::Arguments const& arguments) {
    if (!arguments.hasOption('e') || arguments.getOption('e') == ".") return std::string();
    return arguments.getOption('e');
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

} // namespace Schemes::VARN::Classifier
