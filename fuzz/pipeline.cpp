// A PDB file through the main scheme: parsed, classified by every stage and written back, with one of several
// flag sets and one of the sheet stages chosen by the first byte. The input and the output are then read again
// with the read-back of HELIX, SHEET and TURN records on, which no scheme switches on.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "FuzzSupport.h"
#include "argument/Arguments.h"
#include "criteria/HAtomCriterion.h"
#include "criteria/HBondCriterion.h"
#include "protein/Protein.h"
#include "protein/parser/PDB.h"
#include "schemes/varn/Scheme.h"
#include "schemes/varn/classifier/Classifier.h"
#include "schemes/varn/classifier/sheet/linked/Classifier.h"
#include "schemes/varn/classifier/sheet/stranded/Classifier.h"

namespace {

using Stages = Schemes::VARN::Classifier::Classifier::Stages;
namespace Sheet = Schemes::VARN::Classifier::Sheet;

struct Pipeline {
    std::unique_ptr<Workflow::Scheme::Parser> parser;
    Stages stages;
    std::unique_ptr<Workflow::Scheme::Writer> writer;
};

std::vector<std::string> const flagSets = {
    "",
    "--write-hydrogens",
    "--input-hydrogens --write-hydrogens",
    "--validate-sequence --split-kinked-sses",
    "--write-sse-only --split-kinked-helices",
    "--split-kinked-strands --write-hydrogens",
};

std::unique_ptr<HBondCriterion::HBondCriterion> criterion() {
    return std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0);
}

// The stages that can stand in for the default sheet stage; null keeps the pipeline's own.
Stages const& sheetStages() {
    static Stages const all = [] {
        Stages made;
        made.push_back(nullptr);
        made.push_back(std::make_unique<Sheet::Linked::Classifier>(criterion(), 2, 90.0));
        made.push_back(std::make_unique<Sheet::Stranded::Classifier>(criterion(), 2, 2));
        return made;
    }();
    return all;
}

std::string const& inputPath() {
    static std::string const path = Fuzz::scratchDirectory() + "input.pdb";
    return path;
}

std::string const& outputPath() {
    static std::string const path = Fuzz::scratchDirectory() + "output.pdb";
    return path;
}

std::vector<Pipeline> const& pipelines() {
    static std::vector<Pipeline> const all = [] {
        std::vector<Pipeline> made;
        Schemes::VARN::Scheme const scheme;
        for (std::string const& flags : flagSets) {
            // The program path and the positional items place the turn stage's report in the scratch directory.
            Argument::Arguments const arguments("varn -e " VARN_SOURCE_DIR "/data/maps/varn/ " + flags + " " +
                                                inputPath() + " " + outputPath() + " 1");
            made.push_back({scheme.parser(arguments), Schemes::VARN::Classifier::Classifier::createStages(arguments),
                            scheme.writer(arguments)});
        }
        return made;
    }();
    return all;
}

Protein::Parser::PDB const& readBack() {
    using Protein::Parser::PDB;
    static PDB const reader(false, false, true, false, std::make_unique<HAtomCriterion::McDonald>(4.0),
                            PDB::dropLinePrefixesDefault, PDB::dropRemarkLineNumbersDefault,
                            PDB::noHydrogenResidueNamesDefault, PDB::setToMissingResidueNamesDefault);
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceStreams();
    pipelines();
    sheetStages();
    readBack();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t const choice = data[0];
    Pipeline const& pipeline = pipelines()[choice % flagSets.size()];
    std::vector<Workflow::Scheme::Classifier const*> stages;
    for (auto const& stage : pipeline.stages) stages.push_back(stage.get());
    if (auto const& sheet = sheetStages()[choice / flagSets.size() % sheetStages().size()]) {
        stages[Schemes::VARN::Classifier::Classifier::SHEET_STAGE] = sheet.get();
    }
    {
        std::ofstream input(inputPath(), std::ios::binary | std::ios::trunc);
        input.write(reinterpret_cast<char const*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        std::unique_ptr<Protein::Protein> protein = pipeline.parser->parse(inputPath());
        if (protein) {
            for (auto const* stage : stages) stage->classify(*protein);
            pipeline.writer->write(outputPath(), *protein);
        }
    } catch (std::exception const&) {
        // Reported per file by the program; only crashes and undefined behaviour matter here.
    }
    for (std::string const* path : {&inputPath(), &outputPath()}) {
        try {
            readBack().parse(*path);
        } catch (std::exception const&) {
        }
    }
    // The turn stage appends to its report; keep it from growing over the run.
    ::unlink((Fuzz::scratchDirectory() + "alpha-sheets.txt").c_str());
    return 0;
}
