// The program with one of the sheet stages in place of the default one, so that the records of the alternative
// sheet stages can be checked outside the unit tests.
// Usage: varn_sheet_stage STAGE [varn's own options and items]
//   STAGE: default, linked or stranded; the rest as for varn, directories and threads included.
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "criteria/HBondCriterion.h"
#include "schemes/varn/Scheme.h"
#include "schemes/varn/classifier/Classifier.h"
#include "schemes/varn/classifier/sheet/linked/Classifier.h"
#include "schemes/varn/classifier/sheet/stranded/Classifier.h"
#include "workflow/Main.h"

namespace {

using Stage = std::unique_ptr<Workflow::Scheme::Classifier>;
using Pipeline = Schemes::VARN::Classifier::Classifier;
namespace Sheet = Schemes::VARN::Classifier::Sheet;

std::unique_ptr<HBondCriterion::HBondCriterion> criterion() {
    return std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0);
}

// Null keeps the default stage.
std::map<std::string, std::function<Stage()>> const sheetStages = {
    {"default", [] { return nullptr; }},
    {"linked", [] { return std::make_unique<Sheet::Linked::Classifier>(criterion(), 2, 90.0); }},
    {"stranded", [] { return std::make_unique<Sheet::Stranded::Classifier>(criterion(), 2, 2); }},
};

class Scheme : public Schemes::VARN::Scheme {
public:
    explicit Scheme(std::function<Stage()> sheetStage) : sheetStage(std::move(sheetStage)) {}

    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const& arguments) const override {
        Pipeline::Stages stages = Pipeline::createStages(arguments);
        if (Stage sheet = sheetStage()) stages[Pipeline::SHEET_STAGE] = std::move(sheet);
        return std::make_unique<Pipeline>(std::move(stages));
    }

private:
    std::function<Stage()> sheetStage;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || sheetStages.count(argv[1]) == 0) {
        std::cerr << "Usage: " << argv[0] << " STAGE [varn's options and items]; STAGE is one of:";
        for (auto const& entry : sheetStages) std::cerr << ' ' << entry.first;
        std::cerr << std::endl;
        return 2;
    }
    // The stage name takes the place of the program path.
    return Workflow::main(Scheme(sheetStages.at(argv[1])), argc - 1, argv + 1);
}
