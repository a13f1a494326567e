/*
 * Tests the hydrogen-bond criteria Dahiyat, Mayo, DSSP, IntraMolecular and Stride through one
 * interface. isHBond takes an acceptor residue and atom and a donor residue and atom. It returns
 * whether they bond together with the value that decision rests on. Residues are built from
 * hand-placed backbone coordinates: Acceptor and Donor hold them, and small functions shape
 * donors. A parameterised table fixes the decision and value for each criterion and geometry.
 * Further tests check that thresholds and the angle cut-off are inclusive, that NaN coordinates
 * never bond, and that missing atoms throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "criteria/HBondCriterion.h"

namespace {

using Geometry::Point;
using Protein::Atom;
using Protein::Residue;

double const nan = std::numeric_limits<double>::quiet_NaN();

// Backbone atoms placed by hand; the optional atoms are left out when absent.
struct Acceptor {
    // O sits at the origin with C on the negative x axis, so the C=O axis runs along x. OXT is
    // present unless a test resets it.
    Point n{-2.5, 2.6, 0.4}, ca{-1.9, 1.3, 0.0}, c{-1.23, 0.0, 0.0}, o{0.0, 0.0, 0.0};
    std::optional<Point> oxt = Point(-1.8, -1.1, 0.2);
};

struct Donor {
    // n and ca start at the origin, and every donor used below sets them.
    Point n, ca, c{4.8, 1.2, 1.6}, o{5.5, 2.1, 2.0};
    std::optional<Point> h;
};

// Any atom whose optional point is empty is skipped, which lets tests build residues without H or
// OXT.
Residue makeResidue(unsigned long id, std::initializer_list<std::pair<char const*, std::optional<Point>>> atoms) {
    Residue residue('A', id, "ALA", static_cast<int>(id) + 1, ' ', nullptr, nullptr);
    for (auto const& [name, point] : atoms)
        if (point) residue.addAtom(point->getX(), point->getY(), point->getZ(), name, 10.0);
    return residue;
}

Residue build(Acceptor const& a) {
    return makeResidue(0, {{"N", a.n}, {"CA", a.ca}, {"C", a.c}, {"O", a.o}, {"OXT", a.oxt}});
}

// The donor residue gets id 5 and the acceptor id 0.
Residue build(Donor const& d) { return makeResidue(5, {{"N", d.n}, {"CA", d.ca}, {"C", d.c}, {"O", d.o}, {"H", d.h}}); }

// A general donor whose planes fold to less than the acceptor angle, and one where they exceed it.
Donor const general{{2.9, 0.4, 0.2}, {3.5, 1.5, 1.0}, {4.8, 1.2, 1.6}, {5.5, 2.1, 2.0}, Point(1.92, 0.25, 0.12)};
// N, CA and H are placed so that the two peptide planes fold past the acceptor angle, as the
// comment above says.
Donor const steepPlanes{{1.55, 2.33, 0.0}, {2.55, 1.83, 0.3}, {4.8, 1.2, 1.6}, {5.5, 2.1, 2.0}, Point(1.0, 1.5, 0.0)};
// N-H...O bent to about 108 degrees.
Donor const bent{{2.9, 0.0, 0.0}, {3.5, 1.5, 1.0}, {4.8, 1.2, 1.6}, {5.5, 2.1, 2.0}, Point(2.3, 0.8, 0.0)};

// N, H, O and C on the x axis with O at the origin and N at distance x.
Donor onAxis(double x) { return {{x, 0, 0}, {x + 0.8, 1.2, 0.3}, {x + 2, 1, 0}, {x + 3, 1, 0}, Point(x - 1.0, 0, 0)}; }

// Takes a copy, so the named donor constants stay unchanged.
Donor withoutH(Donor d) {
    d.h.reset();
    return d;
}

// O at the origin, N at distance 3 (the potential's minimum) and H at distance 2 in the direction that makes
// the in-plane angle tIn with the C=O axis, lifted out of the peptide plane by tOut.
Donor inPlaneAt(double tIn, double tOut) {
    // The lift is 2·tan(tOut), so seen from O at in-plane distance 2, H rises tOut above the
    // plane. For 30 degrees the lift is about 1.155.
    double const r = tIn * 3.14159265 / 180.0;
    double const lift = 2.0 * std::tan(tOut * 3.14159265 / 180.0);
    return {{3.0 * std::cos(r), 3.0 * std::sin(r), 0.0}, {4, 4, 1}, {5, 4, 1}, {6, 5, 1},
            Point(2.0 * std::cos(r), 2.0 * std::sin(r), lift)};
}

// CA-CA at distance x, for the distance window.
Donor caAt(double x, bool h) {
    // The donor CA sits on the x axis at x. Against acceptorAtOrigin's CA at the origin, the CA–CA
    // distance is exactly x.
    Donor d{{x - 1.0, 1.0, 0.0}, {x, 0.0, 0.0}, {x, 2, 0}, {x, 3, 0}, std::nullopt};
    if (h) d.h = Point(x - 1.5, 0.5, 0.0);
    return d;
}

enum class Kind { Dahiyat, Mayo, DSSP, IntraMolecular, Stride };

// The constants the schemes use; Stride, built by none, with its usual well at 3 Angstrom.
std::unique_ptr<HBondCriterion::HBondCriterion> make(Kind kind, double threshold = -0.5, double minAngle = 130.0) {
    // Only threshold and minAngle are varied by tests. Mayo ignores minAngle, and IntraMolecular
    // ignores both and uses a distance window of 4 to 10.
    switch (kind) {
    case Kind::Dahiyat: return std::make_unique<HBondCriterion::Dahiyat>(threshold, 2.8, 8.0, 2.5, 3.5, minAngle);
    case Kind::Mayo: return std::make_unique<HBondCriterion::Mayo>(threshold, 2.8, 8.0);
    case Kind::DSSP: return std::make_unique<HBondCriterion::DSSP>(threshold, 0.42, 0.2, 332.0, 2.4);
    case Kind::IntraMolecular: return std::make_unique<HBondCriterion::IntraMolecular>(4.0, 10.0);
    case Kind::Stride: return std::make_unique<HBondCriterion::Stride>(threshold, -2.8, 3.0);
    }
    // Reached only with a value outside the enumeration; it ends the function on every path.
    return nullptr;
}

// One table row. bond and value are the expected first and second parts of isHBond's result.
struct Case {
    char const* name;
    Kind kind;
    Acceptor acceptor;
    Donor donor;
    Atom::backboneAtomTypes_enum acceptorAtom;
    Atom::backboneAtomTypes_enum donorAtom;
    bool bond;
    double value;
};

void PrintTo(Case const& c, std::ostream* out) { *out << c.name; }

class CriterionValues : public testing::TestWithParam<Case> {};

TEST_P(CriterionValues, GivesDecisionAndValue) {
    Case const& c = GetParam();
    Residue const acceptor = build(c.acceptor);
    Residue const donor = build(c.donor);
    // Residues are rebuilt for each case, so no case sees another case's atoms.
    auto const [bond, value] = make(c.kind)->isHBond(acceptor, c.acceptorAtom, donor, c.donorAtom);
    EXPECT_EQ(bond, c.bond);
    // The tolerance is relative for large values, with a floor of 1e-9 for values near zero.
    EXPECT_NEAR(value, c.value, 1e-9 * std::max(1.0, std::abs(c.value)));
}

Acceptor const acceptor{};
// Both peptide planes coincide in a tilted frame, where rounding puts the cosine of their angle just above 1.
Acceptor const tiltedAcceptor{{-2.5, 2.6, 0.4},
                              {-2.095656599609577, 0.8652539219568058, 0.3994484535596416},
                              {-1.2115456533307183, -0.19733583597822527, -0.07820292663460894},
                              {0.0, 0.0, 0.0},
                              std::nullopt};
Donor const tiltedDonor{{1.1249748905161971, 2.34582155741572, 1.030995982762181},
                        {2.1961880158605624, 2.056225797934134, 0.8944795508565736},
                        {4.8, 1.2, 1.6},
                        {5.5, 2.1, 2.0},
                        Point(0.7263464884570422, 1.510529834471508, 0.663867756317177)};
// CA at the origin serves as the fixed end of the IntraMolecular distance window.
Acceptor const acceptorAtOrigin{{-1.0, 1.0, 0.0}, {0, 0, 0}, {0.5, -1.2, 0}, {1.5, -1.5, 0}, std::nullopt};

// Notable rows: DahiyatLowerBoundInclusive has N–O inside the window but a positive energy, so it
// does not bond. Outside the window a criterion gives 0.0. IntraMolecular instead returns the
// CA–CA distance even when it rejects. DSSPFromOXT gives a positive energy, while the O acceptor
// gives a negative one. With onAxis, N–H…O lie on one line at N–O distance x. At x 2.8, Dahiyat
// and Mayo return −8.0, the negative of the third constructor argument.
INSTANTIATE_TEST_SUITE_P(
    HBond, CriterionValues,
    testing::Values(
        Case{"DahiyatPsiFromAcceptorAngle", Kind::Dahiyat, acceptor, general, Atom::O, Atom::H, true, -7.093091502247076},
        Case{"DahiyatPsiFromPlanes", Kind::Dahiyat, acceptor, steepPlanes, Atom::O, Atom::H, true, -7.455019670038987},
        Case{"DahiyatCoplanarPeptides", Kind::Dahiyat, tiltedAcceptor, tiltedDonor, Atom::O, Atom::H, true,
             -7.999792794288382},
        Case{"DahiyatCollinearAtR0", Kind::Dahiyat, acceptor, onAxis(2.8), Atom::O, Atom::H, true, -8.0},
        Case{"DahiyatLowerBoundInclusive", Kind::Dahiyat, acceptor, onAxis(2.5), Atom::O, Atom::H, false, 6.758325701356936},
        Case{"DahiyatUpperBoundInclusive", Kind::Dahiyat, acceptor, onAxis(3.5), Atom::O, Atom::H, true, -2.4051816857599984},
        Case{"DahiyatPastUpperBound", Kind::Dahiyat, acceptor, onAxis(3.5000001), Atom::O, Atom::H, false, 0.0},
        Case{"DahiyatBelowLowerBound", Kind::Dahiyat, acceptor, onAxis(2.4999999), Atom::O, Atom::H, false, 0.0},
        Case{"DahiyatAngleCutOff", Kind::Dahiyat, acceptor, bent, Atom::O, Atom::H, false, 0.0},
        Case{"DahiyatNoH", Kind::Dahiyat, acceptor, withoutH(general), Atom::O, Atom::H, false, 0.0},
        Case{"DahiyatNoHWhateverDonorType", Kind::Dahiyat, acceptor, withoutH(general), Atom::O, Atom::N, false, 0.0},
        Case{"Mayo", Kind::Mayo, acceptor, general, Atom::O, Atom::H, true, -7.234932053924941},
        Case{"MayoHasNoAngleCutOff", Kind::Mayo, acceptor, bent, Atom::O, Atom::H, false, -0.06430580930942958},
        Case{"MayoCollinearAtR0", Kind::Mayo, acceptor, onAxis(2.8), Atom::O, Atom::H, true, -8.0},
        Case{"MayoNoH", Kind::Mayo, acceptor, withoutH(general), Atom::O, Atom::H, false, 0.0},
        Case{"DSSP", Kind::DSSP, acceptor, general, Atom::O, Atom::H, true, -2.7657000211079046},
        Case{"DSSPFromOXT", Kind::DSSP, acceptor, general, Atom::OXT, Atom::H, false, 0.7130031923273545},
        Case{"DSSPAtMinimumDistance", Kind::DSSP, acceptor, onAxis(2.4), Atom::O, Atom::H, true, -5.378842346730353},
        Case{"DSSPBelowMinimumDistance", Kind::DSSP, acceptor, onAxis(2.39), Atom::O, Atom::H, false, 0.0},
        // OXT is far from N, but the minimum distance is measured from O.
        Case{"DSSPMinimumDistanceFromO", Kind::DSSP, acceptor, onAxis(2.3), Atom::OXT, Atom::H, false, 0.0},
        Case{"DSSPNoH", Kind::DSSP, acceptor, withoutH(general), Atom::O, Atom::H, false, 0.0},
        Case{"IntraLowerBound", Kind::IntraMolecular, acceptorAtOrigin, caAt(4.0, true), Atom::CA, Atom::CA, true, 4.0},
        Case{"IntraUpperBound", Kind::IntraMolecular, acceptorAtOrigin, caAt(10.0, true), Atom::CA, Atom::CA, true, 10.0},
        Case{"IntraBelow", Kind::IntraMolecular, acceptorAtOrigin, caAt(3.99, true), Atom::CA, Atom::CA, false, 3.99},
        Case{"IntraAboveKeepsDistance", Kind::IntraMolecular, acceptorAtOrigin, caAt(10.01, true), Atom::CA, Atom::CA,
             false, 10.01},
        Case{"IntraNeedsNoH", Kind::IntraMolecular, acceptorAtOrigin, caAt(7.5, false), Atom::CA, Atom::CA, true, 7.5},
        Case{"Stride", Kind::Stride, acceptor, general, Atom::O, Atom::H, true, -2.5529379985376472},
        Case{"StrideSinePiece", Kind::Stride, acceptor, inPlaneAt(60, 30), Atom::O, Atom::H, true, -2.392384018653342},
        Case{"StrideSinePieceInPlane", Kind::Stride, acceptor, inPlaneAt(60, 0), Atom::O, Atom::H, true,
             -2.7624871133946907},
        Case{"StrideCubicPiece", Kind::Stride, acceptor, inPlaneAt(100, 30), Atom::O, Atom::H, true, -1.9904921907301127},
        Case{"StrideCubicPieceEnd", Kind::Stride, acceptor, inPlaneAt(109.9, 0), Atom::O, Atom::H, true,
             -1.740329044989231},
        Case{"StridePastCubicPiece", Kind::Stride, acceptor, inPlaneAt(110.1, 0), Atom::O, Atom::H, false, 0.0},
        Case{"StrideAlongCarbonyl", Kind::Stride, acceptor, inPlaneAt(0, 0), Atom::O, Atom::H, false, 0.0},
        Case{"StrideNoH", Kind::Stride, acceptor, withoutH(general), Atom::O, Atom::H, false, 0.0}),
    [](testing::TestParamInfo<Case> const& info) { return std::string(info.param.name); });

// An energy equal to the threshold, and an N-H...O angle equal to the cut-off, still bond.
TEST(HBondCriterion, BoundariesAreInclusive) {
    Residue const a = build(acceptor);
    Residue const d = build(steepPlanes);
    for (Kind kind : {Kind::Dahiyat, Kind::Mayo, Kind::DSSP, Kind::Stride}) {
        // A threshold of 0 gives the raw energy. Reusing that exact number as the threshold then
        // puts the value precisely on the boundary.
        double const energy = make(kind, 0.0)->isHBond(a, Atom::O, d, Atom::H).second;
        auto const atThreshold = make(kind, energy)->isHBond(a, Atom::O, d, Atom::H);
        EXPECT_TRUE(atThreshold.first) << static_cast<int>(kind);
        // Exact equality holds because both calls compute the same value from the same
        // coordinates.
        EXPECT_EQ(atThreshold.second, energy);
    }
    // theta is the N-H…O angle at H. Passing it as Dahiyat's cut-off puts the angle exactly on the
    // limit.
    double const theta = steepPlanes.h->getAngularSpanBy(steepPlanes.n, acceptor.o);
    auto const atCutOff = make(Kind::Dahiyat, -0.5, theta)->isHBond(a, Atom::O, d, Atom::H);
    EXPECT_TRUE(atCutOff.first);
    // A rejected angle gives 0.0 (see DahiyatAngleCutOff), so a non-zero value shows the cut-off
    // was passed.
    EXPECT_NE(atCutOff.second, 0.0);
}

// Degenerate or broken coordinates give NaN values, which must never count as a bond, even under a threshold
// that every number passes. (Stride's angular factor is 0 for a NaN in-plane angle, so its H is left intact.)
TEST(HBondCriterion, NaNNeverBonds) {
    Residue const a = build(acceptor);
    Donor brokenN = general;
    brokenN.n = Point(nan, nan, nan);
    Donor brokenH = general;
    brokenH.h = Point(nan, nan, nan);
    // A threshold of 1e9 lets every finite value through, so only the handling of NaN can reject
    // these bonds.
    for (Kind kind : {Kind::Dahiyat, Kind::Mayo, Kind::DSSP, Kind::Stride})
        EXPECT_FALSE(make(kind, 1e9)->isHBond(a, Atom::O, build(brokenN), Atom::H).first) << static_cast<int>(kind);
    for (Kind kind : {Kind::Dahiyat, Kind::Mayo, Kind::DSSP})
        EXPECT_FALSE(make(kind, 1e9)->isHBond(a, Atom::O, build(brokenH), Atom::H).first) << static_cast<int>(kind);

    // A NaN in the donor CA makes the CA–CA distance NaN. The window rejects it but still reports
    // the NaN as the value.
    Donor farAway = caAt(5.0, false);
    farAway.ca = Point(nan, 0.0, 0.0);
    auto const window = make(Kind::IntraMolecular)->isHBond(build(acceptorAtOrigin), Atom::CA, build(farAway), Atom::CA);
    EXPECT_FALSE(window.first);
    EXPECT_TRUE(std::isnan(window.second));
}

TEST(HBondCriterion, MissingAtomThrows) {
    Acceptor withoutOxt = acceptor;
    withoutOxt.oxt.reset();
    // The acceptor has no OXT, and the test below asks for exactly that atom.
    Residue const a = build(withoutOxt);
    Residue const d = build(general);
    // A residue with no atoms at all, so even the O acceptor atom is missing.
    Residue const missing('A', 9, "GLY", 10, ' ', nullptr, nullptr);
    for (Kind kind : {Kind::Dahiyat, Kind::Mayo, Kind::DSSP, Kind::IntraMolecular, Kind::Stride}) {
        auto const criterion = make(kind);
        EXPECT_THROW(criterion->isHBond(a, Atom::OXT, d, Atom::H), std::out_of_range) << static_cast<int>(kind);
        EXPECT_THROW(criterion->isHBond(missing, Atom::O, d, Atom::H), std::out_of_range) << static_cast<int>(kind);
    }
}

} // namespace
