#ifndef VARN_SCHEMES_VARN_SCHEME_H
#define VARN_SCHEMES_VARN_SCHEME_H

#include <memory>

#include "workflow/Scheme.h"

namespace Schemes::VARN {

// The main scheme: PDB files in, turns, sheets and helices assigned, PDB files (and scripts on request) out.
class Scheme : public Workflow::Scheme::Scheme {
public:
    std::unique_ptr<Workflow::Scheme::Parser> parser(Argument::Arguments const& arguments) const override;
    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const& arguments) const override;
    std::unique_ptr<Workflow::Scheme::Writer> writer(Argument::Arguments const& arguments) const override;
    // The program's help text.
    void usage() const override;
    Argument::Known known() const override;
};

} // namespace Schemes::VARN

#endif
