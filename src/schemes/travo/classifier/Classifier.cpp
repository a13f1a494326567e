/*
 * Assembles the TRAVO classification as two stages run in a fixed order on one protein. The
 * constructor builds the turn stage from the -e path and then the helix stage, and classify() runs
 * them in that order.
 */
#include "schemes/travo/classifier/Classifier.h"

#include <iostream>
#include <string>

#include "schemes/travo/classifier/helix/Classifier.h"
#include "schemes/travo/classifier/turn/Classifier.h"

namespace Schemes::TRAVO::Classifier {

Classifier::Classifier(Argument::Arguments const& arguments) {
    std::string esomPath = arguments.getOption('e', std::string());
    if (esomPath == ".") esomPath.clear();
    // No-type turns are dropped and weak double hydrogen bonds thinned out.
    stages.push_back(std::make_unique<Turn::Classifier>(esomPath, true, false));
    stages.push_back(std::make_unique<Helix::Classifier>());
}

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& stage : stages) stage->classify(protein);
}

void Classifier::usage() {
    std::cout << "Classifier" << std::endl;
    std::cout << "  -e <path to turn ESOM files>" << std::endl;
}

// Only 'e' is declared, the one option that usage() lists.
void Classifier::declare(Argument::Known& known) { known.options.insert('e'); }

} // namespace Schemes::TRAVO::Classifier
