#ifndef VARN_WORKFLOW_SCHEME_H
#define VARN_WORKFLOW_SCHEME_H

#include <memory>
#include <string>
#include <vector>

#include "argument/Arguments.h"
#include "protein/Protein.h"

// The interfaces through which the workflow runs a scheme. Processing operations are const and keep no state
// between calls: one object serves every thread of a run at once.
namespace Workflow::Scheme {

class Parser {
public:
    virtual ~Parser() = default;
    // Null means the file is skipped without a message.
    virtual std::unique_ptr<Protein::Protein> parse(std::string const& path) const = 0;
};

// Every assignment stage is a classifier, so stages compose into a scheme's classifier and run alone.
class Classifier {
public:
    virtual ~Classifier() = default;
    virtual void classify(Protein::Protein& protein) const = 0;
};

class Writer {
public:
    virtual ~Writer() = default;
    virtual void write(std::string const& path, Protein::Protein const& protein) const = 0;
    // The files that write() writes for this path, the path itself first.
    virtual std::vector<std::string> targets(std::string const& path) const { return {path}; }
};

class Scheme {
public:
    virtual std::unique_ptr<Parser> parser(Argument::Arguments const& arguments) const = 0;
    virtual std::unique_ptr<Classifier> classifier(Argument::Arguments const& arguments) const = 0;
    virtual std::unique_ptr<Writer> writer(Argument::Arguments const& arguments) const = 0;
    virtual void usage() const = 0;
    // The flags and options that the parts read, as the help text lists them; the program refuses any other.
    virtual Argument::Known known() const = 0;

protected:
    ~Scheme() = default;
};

// The flags and options that the given parts declare, each with a static declare(Argument::Known&).
template <typename... Parts>
Argument::Known declaredBy() {
    Argument::Known known;
    (Parts::declare(known), ...);
    return known;
}

} // namespace Workflow::Scheme

#endif
