// The program with one of the sheet stages in place of the default one.
// Usage: varn_sheet_stage STAGE [varn's own options and items]
//   STAGE: default, linked or stranded; the rest as for varn, directories and threads included.
#include "StageProgram.h"
#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/sheet/linked/Classifier.h"
#include "schemes/varn/classifier/sheet/stranded/Classifier.h"

namespace Sheet = Schemes::VARN::Classifier::Sheet;

namespace {

std::unique_ptr<HBondCriterion::HBondCriterion> criterion() {
    return std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0);
}

} // namespace

int main(int argc, char** argv) {
    Harness::Stages const sheetStages = {
        {"default", [] { return nullptr; }},
        {"linked", [] { return std::make_unique<Sheet::Linked::Classifier>(criterion(), 2, 90.0); }},
        {"stranded", [] { return std::make_unique<Sheet::Stranded::Classifier>(criterion(), 2, 2); }},
    };
    return Harness::main(Harness::Pipeline::SHEET_STAGE, sheetStages, argc, argv);
}
