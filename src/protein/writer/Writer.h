#ifndef VARN_PROTEIN_WRITER_WRITER_H
#define VARN_PROTEIN_WRITER_WRITER_H

#include <string>

#include "protein/Protein.h"

namespace Protein::Writer {

// Writes a protein (or a file derived from it) to a path. Failures throw; an output that cannot be written gives
// std::runtime_error with the system's reason.
class Writer {
public:
    virtual ~Writer() = default;
    virtual void write(std::string const& path, Protein const& protein) const = 0;
    // The file that write() writes for this path: the path itself, or a file named after it.
    virtual std::string target(std::string const& path) const { return path; }
};

} // namespace Protein::Writer

#endif
