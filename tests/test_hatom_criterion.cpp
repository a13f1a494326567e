/*
 * Tests the two ways HAtomCriterion places a backbone amide hydrogen on a residue using its
 * predecessor. McDonald puts H in the C(p)-N-CA plane, one Angstrom from N and turned a given
 * angle off the bisector. GeometricCO places H one unit from N along the direction from the
 * preceding O to its C. Pair builds a two-residue chain with hand-set coordinates. The tests check
 * the position, name and B-factor of H, and that degenerate or incomplete geometry adds nothing or
 * throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "criteria/HAtomCriterion.h"
#include "protein/Chain.h"

namespace {

using Geometry::Point;
using Protein::Atom;

// Pi is truncated here. For 150 degrees the resulting error in the built angle is about 2e-7
// degrees, within the 1e-6 tolerance.
double constexpr pi = 3.14159265;

// Two residues: the first ends in C at cPrevious, the second has its N at the origin and CA at ca.
struct Pair {
    // The chain must be declared before the two references. Members are initialised in declaration
    // order, and the references bind to residues the chain creates in the initialiser list.
    Protein::Chain chain{'A', "test"};
    Protein::Residue& previous;
    Protein::Residue& residue;

    Pair(Point const& cPrevious, Point const& ca, Point const& oPrevious = {-2.0, 1.0, 0.0})
        : previous(chain.addResidue("GLY", 1, ' ')), residue(chain.addResidue("ALA", 2, ' ')) {
        previous.addAtom(-3.0, -1.0, 0.0, "N", 10.0);
        previous.addAtom(-2.5, 0.0, 0.0, "CA", 10.0);
        previous.addAtom(cPrevious.getX(), cPrevious.getY(), cPrevious.getZ(), "C", 10.0);
        previous.addAtom(oPrevious.getX(), oPrevious.getY(), oPrevious.getZ(), "O", 10.0);
        residue.addAtom(0.0, 0.0, 0.0, "N", 10.0);
        residue.addAtom(ca.getX(), ca.getY(), ca.getZ(), "CA", 10.0);
        residue.addAtom(ca.getX() + 1.0, ca.getY() + 1.0, 0.0, "C", 10.0);
        residue.addAtom(ca.getX() + 1.0, ca.getY() + 2.0, 0.0, "O", 10.0);
    }
    // Both accessors read the second residue, and h() needs its hydrogen to have been set.
    Point const& n() const { return residue.getAtom(Atom::N).getPoint(); }
    Point const& h() const { return residue.getHydrogen().getPoint(); }
};

// C(p) and CA in a tilted plane through N at the origin, alpha degrees apart as seen from N.
Pair pairWithAngle(double alphaDegrees) {
    double const alpha = alphaDegrees * pi / 180.0;
    // u and w are orthogonal unit vectors, so the angle at N between C(p) and CA is exactly alpha.
    // C(p) lies 1.33 from N and CA lies 1.46 from N.
    Point const u(1.0 / std::sqrt(2.0), 0.0, 1.0 / std::sqrt(2.0));
    Point const w(0.0, 1.0, 0.0);
    return Pair(u * 1.33, (u * std::cos(alpha) + w * std::sin(alpha)) * 1.46);
}

class McDonaldGeometry : public testing::TestWithParam<double> {};

TEST_P(McDonaldGeometry, PlacesTheHydrogenInPlaneOneAngstromOffTheBisectorTowardsCA) {
    double const alpha = GetParam();
    Pair pair = pairWithAngle(alpha);
    // The 4.0 is the turn in degrees away from the bisector; the assertions below show it moves H
    // towards CA.
    HAtomCriterion::McDonald(4.0).setHydrogen(pair.residue);

    Point const& c = pair.previous.getAtom(Atom::C).getPoint();
    Point const& ca = pair.residue.getAtom(Atom::CA).getPoint();
    ASSERT_NEAR(pair.n().getAngularSpanBy(c, ca), alpha, 1e-6);
    EXPECT_NEAR(pair.h().getDistance(pair.n()), 1.0, 1e-9);
    Point const normal = Point::normalOfPlane(c, pair.n(), ca);
    EXPECT_NEAR(normal.dotProduct(pair.h() - pair.n()) / normal.length(), 0.0, 1e-9);
    // The outer angle at N is 360 − alpha. For alpha 121.7 the bisector leaves 119.15 to each
    // side, and the 4-degree turn gives 123.15 to C and 115.15 to CA.
    EXPECT_NEAR(pair.n().getAngularSpanBy(pair.h(), c), (360.0 - alpha) / 2.0 + 4.0, 1e-6);
    EXPECT_NEAR(pair.n().getAngularSpanBy(pair.h(), ca), (360.0 - alpha) / 2.0 - 4.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, McDonaldGeometry, testing::Values(100.0, 121.7, 150.0));

TEST(McDonald, AngleZeroPlacesTheHydrogenOnTheBisectorAsAtomHWithBFactorZero) {
    // C(p) at (−1, 0, 0) and CA at (0, −1, 0) put the outer bisector along (1, 1, 0). So with no
    // turn, H lies at (√½, √½, 0).
    Pair pair(Point(-1.0, 0.0, 0.0), Point(0.0, -1.0, 0.0));
    EXPECT_FALSE(pair.residue.hasHydrogen());
    HAtomCriterion::McDonald(0.0).setHydrogen(pair.residue);
    ASSERT_TRUE(pair.residue.hasHydrogen());
    EXPECT_EQ(pair.residue.getHydrogen().getName(), "H");
    EXPECT_EQ(pair.residue.getHydrogen().getBFactor(), 0.0);
    EXPECT_NEAR(pair.h().getX(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(pair.h().getY(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(pair.h().getZ(), 0.0, 1e-12);
}

TEST(GeometricCO, PlacesTheHydrogenAlongThePrecedingCarbonylFromOToC) {
    // From O at (−1, 3, 4) to C at (−1, 0, 0) the unit direction is (0, −0.6, −0.8). Added to N at
    // the origin, that is H.
    Pair pair(Point(-1.0, 0.0, 0.0), Point(0.0, -1.0, 0.0), Point(-1.0, 3.0, 4.0));
    HAtomCriterion::GeometricCO().setHydrogen(pair.residue);
    ASSERT_TRUE(pair.residue.hasHydrogen());
    EXPECT_NEAR(pair.h().getX(), 0.0, 1e-12);
    EXPECT_NEAR(pair.h().getY(), -0.6, 1e-12);
    EXPECT_NEAR(pair.h().getZ(), -0.8, 1e-12);
    EXPECT_EQ(pair.residue.getHydrogen().getBFactor(), 0.0);
}

TEST(HAtomCriterion, DegenerateGeometryAddsNoHydrogen) {
    // C(p), N and CA on one line; then C(p) on N; then the carbonyl O on its C.
    Pair collinear(Point(-1.0, 0.0, 0.0), Point(1.5, 0.0, 0.0));
    HAtomCriterion::McDonald(4.0).setHydrogen(collinear.residue);
    EXPECT_FALSE(collinear.residue.hasHydrogen());
    Pair coincident(Point(0.0, 0.0, 0.0), Point(1.5, 0.0, 0.0));
    HAtomCriterion::McDonald(4.0).setHydrogen(coincident.residue);
    EXPECT_FALSE(coincident.residue.hasHydrogen());
    Pair carbonyl(Point(-1.0, 0.0, 0.0), Point(0.0, -1.0, 0.0), Point(-1.0, 0.0, 0.0));
    HAtomCriterion::GeometricCO().setHydrogen(carbonyl.residue);
    EXPECT_FALSE(carbonyl.residue.hasHydrogen());
    // Four atoms is the predecessor-free backbone of the residue, so no H atom was added at all.
    EXPECT_EQ(carbonyl.residue.getAtoms().size(), 4u);
}

TEST(HAtomCriterion, MissingPredecessorOrBackboneThrowsOutOfRange) {
    Pair pair(Point(-1.0, 0.0, 0.0), Point(0.0, -1.0, 0.0));
    // The first residue has no predecessor in the chain to take C(p) or O from.
    EXPECT_THROW(HAtomCriterion::McDonald(4.0).setHydrogen(pair.previous), std::out_of_range);
    EXPECT_THROW(HAtomCriterion::GeometricCO().setHydrogen(pair.previous), std::out_of_range);
    Protein::Chain chain('A', "test");
    chain.addResidue("GLY", 1, ' ');
    Protein::Residue& bare = chain.addResidue("ALA", 2, ' ');
    // bare has a predecessor but no backbone atoms of its own.
    EXPECT_THROW(HAtomCriterion::McDonald(4.0).setHydrogen(bare), std::out_of_range);
}

} // namespace
