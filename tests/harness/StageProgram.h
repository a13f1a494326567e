#ifndef VARN_TESTS_HARNESS_STAGEPROGRAM_H
#define VARN_TESTS_HARNESS_STAGEPROGRAM_H

// The program with one stage of the main scheme's pipeline replaced by an alternative stage, so that the records
// of the alternative stages can be checked outside the unit tests.

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "schemes/varn/Scheme.h"
#include "schemes/varn/classifier/Classifier.h"
#include "workflow/Main.h"

namespace Harness {

using Stage = std::unique_ptr<Workflow::Scheme::Classifier>;
using Pipeline = Schemes::VARN::Classifier::Classifier;
// Stage names to their makers; a maker that gives null keeps the default stage.
using Stages = std::map<std::string, std::function<Stage()>>;

class Scheme : public Schemes::VARN::Scheme {
public:
    Scheme(Pipeline::stages_enum place, std::function<Stage()> stage) : place(place), stage(std::move(stage)) {}

    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const& arguments) const override {
        Pipeline::Stages stages = Pipeline::createStages(arguments);
        if (Stage alternative = stage()) stages[place] = std::move(alternative);
        return std::make_unique<Pipeline>(std::move(stages));
    }

private:
    Pipeline::stages_enum place;
    std::function<Stage()> stage;
};

// argv[1] names the stage to put in the place; the rest are varn's own options and items.
inline int main(Pipeline::stages_enum place, Stages const& stages, int argc, char** argv) {
    if (argc < 2 || stages.count(argv[1]) == 0) {
        std::cerr << "Usage: " << argv[0] << " STAGE [varn's options and items]; STAGE is one of:";
        for (auto const& entry : stages) std::cerr << ' ' << entry.first;
        std::cerr << std::endl;
        return 2;
    }
    // The stage name takes the place of the program path.
    return Workflow::main(Scheme(place, stages.at(argv[1])), argc - 1, argv + 1);
}

} // namespace Harness

#endif
