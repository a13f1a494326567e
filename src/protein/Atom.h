#ifndef VARN_PROTEIN_ATOM_H
#define VARN_PROTEIN_ATOM_H

#include <string>

#include "geometry/Point.h"

namespace Protein {

class Atom {
public:
    // N, CA, C and O are the first four atoms of a residue with a valid backbone; H and OXT are recorded by name.
    enum backboneAtomTypes_enum { N = 0, CA = 1, C = 2, O = 3, H = 4, OXT = 5 };

    Atom(double x, double y, double z, std::string const& name, double bFactor)
        : position(x, y, z), name(name), bFactor(bFactor) {}

    Geometry::Point const& getPoint() const { return position; }
    std::string const& getName() const { return name; }
    double getBFactor() const { return bFactor; }

private:
    Geometry::Point position;
    std::string name;
    double bFactor;
};

} // namespace Protein

#endif
