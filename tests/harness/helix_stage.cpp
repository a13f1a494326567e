// The program with one of the helix stages in place of the default one, so that the records of the stand-alone
// helix stages can be checked outside the unit tests.
// Usage: varn_helix_stage STAGE [varn's own options and items]
//   STAGE: default, kinked, cut, blocked or combined; the rest as for varn, directories and threads included.
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "schemes/varn/Scheme.h"
#include "schemes/varn/classifier/Classifier.h"
#include "schemes/varn/classifier/helix/blocked/Classifier.h"
#include "schemes/varn/classifier/helix/combined/Classifier.h"
#include "schemes/varn/classifier/helix/cut/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/Classifier.h"
#include "workflow/Main.h"

namespace {

using Stage = std::unique_ptr<Workflow::Scheme::Classifier>;
using Pipeline = Schemes::VARN::Classifier::Classifier;
namespace Helix = Schemes::VARN::Classifier::Helix;

// Null keeps the default stage.
std::map<std::string, std::function<Stage()>> const helixStages = {
    {"default", [] { return nullptr; }},
    {"kinked", [] { return std::make_unique<Helix::Kinked::Classifier>(3); }},
    {"cut", [] { return std::make_unique<Helix::Cut::Classifier>(3); }},
    {"blocked", [] { return std::make_unique<Helix::Blocked::Classifier>(3, 3); }},
    {"combined", [] { return std::make_unique<Helix::Combined::Classifier>(3); }},
};

class Scheme : public Schemes::VARN::Scheme {
public:
    explicit Scheme(std::function<Stage()> helixStage) : helixStage(std::move(helixStage)) {}

    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const& arguments) const override {
        Pipeline::Stages stages = Pipeline::createStages(arguments);
        if (Stage helix = helixStage()) stages[Pipeline::HELIX_STAGE] = std::move(helix);
        return std::make_unique<Pipeline>(std::move(stages));
    }

private:
    std::function<Stage()> helixStage;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || helixStages.count(argv[1]) == 0) {
        std::cerr << "Usage: " << argv[0] << " STAGE [varn's options and items]; STAGE is one of:";
        for (auto const& entry : helixStages) std::cerr << ' ' << entry.first;
        std::cerr << std::endl;
        return 2;
    }
    // The stage name takes the place of the program path.
    return Workflow::main(Scheme(helixStages.at(argv[1])), argc - 1, argv + 1);
}
