#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_CLASSIFIER_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_CLASSIFIER_H

#include <memory>
#include <vector>

#include "argument/Arguments.h"
#include "workflow/Scheme.h"

namespace Schemes::TRAVO::Classifier {

// Turns first, then the helices, which are read off the turns.
class Classifier : public Workflow::Scheme::Classifier {
public:
    // Reads -e, the path prefix of the turn maps ("." and no -e at all mean no prefix).
    explicit Classifier(Argument::Arguments const& arguments);

    // A stage's failure leaves at once; the helix stage does not run.
    void classify(Protein::Protein& protein) const override;

    // This part's section of the help text, and the flags and options that it lists.
    static void usage();
    static void declare(Argument::Known& known);

private:
    std::vector<std::unique_ptr<Workflow::Scheme::Classifier>> stages;
};

} // namespace Schemes::TRAVO::Classifier

#endif
