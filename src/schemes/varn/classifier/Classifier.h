#ifndef VARN_SCHEMES_VARN_CLASSIFIER_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_CLASSIFIER_H

#include <memory>
#include <string>
#include <vector>

#include "argument/Arguments.h"
#include "workflow/Scheme.h"

namespace Schemes::VARN::Classifier {

// Runs the stages in a fixed order: turns, then sheets (which read the turns), then helices (which read the
// turns and the strands).
class Classifier : public Workflow::Scheme::Classifier {
public:
    using Stages = std::vector<std::unique_ptr<Workflow::Scheme::Classifier>>;
    // The place of each stage in the list, where an alternative stage can be put in place of the default one.
    enum stages_enum { TURN_STAGE = 0, SHEET_STAGE = 1, HELIX_STAGE = 2 };

    // Reads -e, --split-kinked-helices, --split-kinked-strands and --split-kinked-sses.
    explicit Classifier(Argument::Arguments const& arguments);
    explicit Classifier(Stages stages);

    // The default stages in their order, set up from the arguments as above.
    static Stages createStages(Argument::Arguments const& arguments);

    // A stage's failure leaves at once; later stages do not run.
    void classify(Protein::Protein& protein) const override;

    // The path prefix of the turn maps: the value of -e, where "." and no -e at all mean no prefix.
    static std::string mapPathPrefix(Argument::Arguments const& arguments);
    // Where the turn stage's report goes: beside the output, that is the output directory or the directory of the
    // output file ("" for the working directory).
    static std::string reportDirectory(Argument::Arguments const& arguments);
    // --split-kinked-sses splits both kinds of element.
    static bool splitKinkedStrands(Argument::Arguments const& arguments);
    static bool splitKinkedHelices(Argument::Arguments const& arguments);

    // This part's section of the help text, and the flags and options that it lists.
    static void usage();
    static void declare(Argument::Known& known);

private:
    Stages stages;
};

} // namespace Schemes::VARN::Classifier

#endif
