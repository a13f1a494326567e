#include "criteria/HAtomCriterion.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace HAtomCriterion {

namespace {

using Protein::Atom;
using Geometry::Point;

double constexpr pi = 3.14159265;

// Scales the vector to unit length; false when it has no direction (zero, nearly zero or not finite).
bool toUnit(Point& vector) {
    double const length = vector.length();
    if (!(length > 1e-6) || !std::isfinite(length)) return false;
    vector /= length;
    return true;
}

Protein::Residue const& predecessorOf(Protein::Residue const& residue) {
    if (!residue.getPredecessor()) {
        std::ostringstream message;
        message << "No preceding residue to place the amide hydrogen of " << residue;
        throw std::out_of_range(message.str());
    }
    return *residue.getPredecessor();
}

void addHydrogen(Protein::Residue& residue, Point const& position) {
    residue.addAtom(position.getX(), position.getY(), position.getZ(), "H", 0.0);
}

} // namespace

McDonald::McDonald(double angle)
    : values{angle, std::cos(angle * pi / 180.0), std::sin(angle * pi / 180.0)} {}

// Collinear or coincident backbone atoms give no direction to place along; such a residue gets no hydrogen.
void McDonald::setHydrogen(Protein::Residue& residue) const {
    Point const n = residue.getAtom(Atom::N).getPoint();
    Point const ca = residue.getAtom(Atom::CA).getPoint();
    Point const c = predecessorOf(residue).getAtom(Atom::C).getPoint();

    Point a = n - c;
    Point b = n - ca;
    if (!toUnit(a) || !toUnit(b)) return;
    Point e = a + b;
    Point k = a.crossProduct(b);
    if (!toUnit(e) || !toUnit(k)) return;

    // Rotation of e about k by minus the tilt angle, which turns it towards a inside the plane.
    double const cosine = values.at(1);
    double const sine = values.at(2);
    double const t = 1.0 - cosine;
    double const kx = k.getX(), ky = k.getY(), kz = k.getZ();
    double const ex = e.getX(), ey = e.getY(), ez = e.getZ();
    Point const v((cosine + kx * kx * t) * ex + (kx * ky * t + kz * sine) * ey + (kx * kz * t - ky * sine) * ez,
                  (kx * ky * t - kz * sine) * ex + (cosine + ky * ky * t) * ey + (ky * kz * t + kx * sine) * ez,
                  (kx * kz * t + ky * sine) * ex + (ky * kz * t - kx * sine) * ey + (cosine + kz * kz * t) * ez);
    addHydrogen(residue, n + v);
}

// A carbonyl whose C and O coincide gives no direction; such a residue gets no hydrogen.
void GeometricCO::setHydrogen(Protein::Residue& residue) const {
    Point const n = residue.getAtom(Atom::N).getPoint();
    Protein::Residue const& predecessor = predecessorOf(residue);
    Point u = predecessor.getAtom(Atom::C).getPoint() - predecessor.getAtom(Atom::O).getPoint();
    if (!toUnit(u)) return;
    addHydrogen(residue, n + u);
}

} // namespace HAtomCriterion
