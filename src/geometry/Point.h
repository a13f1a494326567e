#ifndef VARN_GEOMETRY_POINT_H
#define VARN_GEOMETRY_POINT_H

namespace Geometry {

// A point or vector in three dimensions (Angstrom when it holds an atom position).
class Point {
public:
    static Point const originOfCoordinates;
    // Degrees per radian for the program's value of pi, 3.14159265, used everywhere.
    static double const PI180;

    Point() = default;
    Point(double x, double y, double z) : x(x), y(y), z(z) {}

    Point operator+(Point const& p) const { return {x + p.x, y + p.y, z + p.z}; }
    Point operator-(Point const& p) const { return {x - p.x, y - p.y, z - p.z}; }
    Point operator*(Point const& p) const { return {x * p.x, y * p.y, z * p.z}; }
    Point operator/(Point const& p) const { return {x / p.x, y / p.y, z / p.z}; }
    void operator+=(Point const& p) { x += p.x; y += p.y; z += p.z; }
    void operator-=(Point const& p) { x -= p.x; y -= p.y; z -= p.z; }
    void operator*=(Point const& p) { x *= p.x; y *= p.y; z *= p.z; }
    void operator/=(Point const& p) { x /= p.x; y /= p.y; z /= p.z; }

    Point operator+(double d) const { return {x + d, y + d, z + d}; }
    Point operator-(double d) const { return {x - d, y - d, z - d}; }
    Point operator*(double d) const { return {x * d, y * d, z * d}; }
    Point operator/(double d) const { return {x / d, y / d, z / d}; }
    void operator+=(double d) { x += d; y += d; z += d; }
    void operator-=(double d) { x -= d; y -= d; z -= d; }
    void operator*=(double d) { x *= d; y *= d; z *= d; }
    void operator/=(double d) { x /= d; y /= d; z /= d; }

    double dotProduct(Point const& p) const { return x * p.x + y * p.y + z * p.z; }
    Point crossProduct(Point const& p) const { return {y * p.z - z * p.y, z * p.x - x * p.z, x * p.y - y * p.x}; }

    double getX() const { return x; }
    double getY() const { return y; }
    double getZ() const { return z; }

    double getDistance(Point const& p) const;
    double length() const;
    void normalize();
    void zero() { x = y = z = 0.0; }

    // Angle in degrees at this point between the rays to a and b.
    double getAngularSpanBy(Point const& a, Point const& b) const;
    Point projectOntoPlane(Point const& p1, Point const& p2, Point const& p3) const;

    static Point normalOfPlane(Point const& p1, Point const& p2, Point const& p3);
    // Signed dihedral angle of the four points in radians (IUPAC sign).
    static double dihedralAngle(Point const& p1, Point const& p2, Point const& p3, Point const& p4);

private:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

} // namespace Geometry

#endif
