#ifndef VARN_SCHEMES_TRAVO_SCHEME_H
#define VARN_SCHEMES_TRAVO_SCHEME_H

#include <memory>

#include "workflow/Scheme.h"

namespace Schemes::TRAVO {

// The second scheme: PDB files in, turns and rule-based helices assigned, PDB files out; no sheets, no scripts.
class Scheme : public Workflow::Scheme::Scheme {
public:
    std::unique_ptr<Workflow::Scheme::Parser> parser(Argument::Arguments const& arguments) const override;
    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const& arguments) const override;
    std::unique_ptr<Workflow::Scheme::Writer> writer(Argument::Arguments const& arguments) const override;
    // The travo program's help text.
    void usage() const override;
    Argument::Known known() const override;
};

} // namespace Schemes::TRAVO

#endif
