/*
 * Implements Point's non-inline geometry: distances and length, the angle at a vertex by the law
 * of cosines, orthogonal projection onto the plane through three points, an unnormalised plane
 * normal, and a signed dihedral angle computed with atan2.
 */
#include "geometry/Point.h"

#include <algorithm>
#include <cmath>

namespace Geometry {

Point const Point::originOfCoordinates(0.0, 0.0, 0.0);
double const Point::PI180 = 180.0 / 3.14159265;

double Point::getDistance(Point const& p) const {
    double const dx = x - p.x;
    double const dy = y - p.y;
    double const dz = z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Point::length() const { return std::sqrt(x * x + y * y + z * z); }

void Point::normalize() {
    double const l = length();
    x /= l;
    y /= l;
    z /= l;
}

double Point::getAngularSpanBy(Point const& a, Point const& b) const {
    double const da = getDistance(a);
    double const db = getDistance(b);
    double const dc = a.getDistance(b);
    // Rounding can push the cosine of a straight or null angle just past +-1; acos would give NaN.
    double const cosine = std::clamp((db * db + da * da - dc * dc) / ((da + da) * db), -1.0, 1.0);
    return std::acos(cosine) * PI180;
}

Point Point::projectOntoPlane(Point const& p1, Point const& p2, Point const& p3) const {
    Point const n = (p2 - p1).crossProduct(p3 - p1);
    // k is the component of (this − p1) along n divided by |n|², so n·k is exactly the part of the
    // offset normal to the plane.
    double const k = (n.dotProduct(*this) - n.dotProduct(p1)) / n.dotProduct(n);
    return *this - n * k;
}

Point Point::normalOfPlane(Point const& p1, Point const& p2, Point const& p3) {
    // Not normalised: its length is twice the triangle's area, and its direction flips if the
    // points are given in the other order.
    return (p1 - p2).crossProduct(p1 - p3);
}

double Point::dihedralAngle(Point const& p1, Point const& p2, Point const& p3, Point const& p4) {
    Point b = p3 - p2;
    b.normalize();
    // v and w are p2→p1 and p3→p4 with their parts along the unit axis b removed; atan2 of their
    // triple and dot products gives the signed angle in (−π, π].
    Point const u = p1 - p2;
    Point const v = u - b * u.dotProduct(b);
    Point const t = p4 - p3;
    Point const w = t - b * t.dotProduct(b);
    return std::atan2(b.crossProduct(v).dotProduct(w), v.dotProduct(w));
}

} // namespace Geometry
