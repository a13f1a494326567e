// The program with one of the helix stages in place of the default one.
// Usage: varn_helix_stage STAGE [varn's own options and items]
//   STAGE: default, kinked, cut, blocked or combined; the rest as for varn, directories and threads included.
#include "StageProgram.h"
#include "schemes/varn/classifier/helix/blocked/Classifier.h"
#include "schemes/varn/classifier/helix/combined/Classifier.h"
#include "schemes/varn/classifier/helix/cut/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/Classifier.h"

namespace Helix = Schemes::VARN::Classifier::Helix;

int main(int argc, char** argv) {
    Harness::Stages const helixStages = {
        {"default", [] { return nullptr; }},
        {"kinked", [] { return std::make_unique<Helix::Kinked::Classifier>(3); }},
        {"cut", [] { return std::make_unique<Helix::Cut::Classifier>(3); }},
        {"blocked", [] { return std::make_unique<Helix::Blocked::Classifier>(3, 3); }},
        {"combined", [] { return std::make_unique<Helix::Combined::Classifier>(3); }},
    };
    return Harness::main(Harness::Pipeline::HELIX_STAGE, helixStages, argc, argv);
}
