/*
 * Exception types that Arguments::parse throws for a bad command line: an option letter given
 * twice, a letter without its value, and an unknown name.
 */
#ifndef VARN_ARGUMENT_EXCEPTION_H
#define VARN_ARGUMENT_EXCEPTION_H

#include <stdexcept>

namespace Argument::Exception {

class DuplicateOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MissingOptionValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UnknownOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Argument::Exception

#endif
