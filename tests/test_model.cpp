/*
 * Unit tests of Geometry::Point and of the protein model, each building its own points or protein
 * from scratch. The point tests check the sign and symmetry of dihedral angles, the span of an
 * angle in degrees, projection onto a plane, and the coordinate-wise product and quotient. The
 * model tests build chains by hand and check how residues are numbered, linked and looked up, and
 * how duplicates and missing backbone atoms are handled. They also check which torsions need
 * neighbours, and how chains, REMARK lines, helices, strands, turns and sheets are stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "geometry/Point.h"
#include "protein/Protein.h"

using Geometry::Point;

namespace {
constexpr double pi = 3.14159265358979323846;

// Four points and the dihedral angle, in radians, that they must give.
struct DihedralCase {
    Point p1, p2, p3, p4;
    double expected;
};

class Dihedral : public ::testing::TestWithParam<DihedralCase> {};

TEST_P(Dihedral, SignedAngle) {
    auto const& c = GetParam();
    double const angle = Point::dihedralAngle(c.p1, c.p2, c.p3, c.p4);
    // Trans is +pi or -pi; every other case has its sign.
    EXPECT_NEAR(c.expected == pi ? std::fabs(angle) : angle, c.expected, 1e-12);
    // Reversing the four points keeps the angle.
    EXPECT_NEAR(Point::dihedralAngle(c.p4, c.p3, c.p2, c.p1), Point::dihedralAngle(c.p1, c.p2, c.p3, c.p4), 1e-12);
}

// The first three points are fixed, with the middle bond along the z axis, and the fourth turns
// around it. (0, 1, 1) lies a quarter turn from p1's direction (1, 0, 0) and gives pi/2; its
// mirror (0, -1, 1) gives -pi/2; (1, 0, 1) gives 0; and (-1, 0, 1) gives pi.
INSTANTIATE_TEST_SUITE_P(
    Geometry, Dihedral,
    ::testing::Values(DihedralCase{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}, pi / 2},
                      DihedralCase{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, -1, 1}, -pi / 2},
                      DihedralCase{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 1}, 0.0},
                      DihedralCase{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {-1, 0, 1}, pi}));

TEST(Geometry, AnglesProjectionAndComponentProducts) {
    Point const origin(0, 0, 0);
    // The angle is measured at this point between the two others and is given in degrees, unlike
    // the dihedral, which is in radians.
    EXPECT_NEAR(origin.getAngularSpanBy({1, 0, 0}, {0, 1, 0}), 90.0, 1e-6);
    // A straight angle must not turn into NaN when rounding pushes the cosine past -1.
    EXPECT_NEAR(Point(0.1, 0.2, 0.3).getAngularSpanBy({-0.7, 0.2, 0.3}, {1.3, 0.2, 0.3}), 180.0, 1e-5);

    Point const inPlane(2, 3, 0);
    // The plane runs through the three given points, here the xy plane, so a point in it keeps its
    // coordinates and any other point loses its z.
    Point const projected = inPlane.projectOntoPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_DOUBLE_EQ(projected.getX(), 2);
    EXPECT_DOUBLE_EQ(projected.getY(), 3);
    EXPECT_DOUBLE_EQ(projected.getZ(), 0);
    EXPECT_DOUBLE_EQ(Point(1, 2, 5).projectOntoPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).getZ(), 0);

    // Products and quotients go coordinate by coordinate: (1·4, 2·5, 3·6) = (4, 10, 18) and (4/2,
    // 5/5, 6/3) = (2, 1, 2).
    Point const product = Point(1, 2, 3) * Point(4, 5, 6);
    EXPECT_DOUBLE_EQ(product.getX(), 4);
    EXPECT_DOUBLE_EQ(product.getZ(), 18);
    Point const quotient = Point(4, 5, 6) / Point(2, 5, 3);
    EXPECT_DOUBLE_EQ(quotient.getY(), 1);
    EXPECT_DOUBLE_EQ(quotient.getZ(), 2);
}

// The text a residue streams out, such as "ALA A   10 " in the duplicate test.
std::string printed(Protein::Residue const& residue) {
    std::ostringstream out;
    out << residue;
    return out.str();
}

// Residue ids count from 0 in the order the residues are added, whatever their sequence numbers.
// Lookup goes by sequence number and insertion code, so 10 with code A finds GLY, while 10 with
// code B throws.
TEST(Model, ResiduesAreLinkedAndIndexedByNumberAndCode) {
    Protein::Protein protein("1abc");
    Protein::Chain& chain = protein.addChain('A');
    chain.addResidue("ALA", 10, ' ');
    chain.addResidue("GLY", 10, 'A');
    chain.addResidue("SER", 11, ' ');
    auto const& residues = chain.getResidues();
    ASSERT_EQ(residues.size(), 3u);
    for (unsigned long id = 0; id < 3; ++id) EXPECT_EQ(residues[id]->getResidueId(), id);
    EXPECT_EQ(residues[0]->getPredecessor(), nullptr);
    EXPECT_EQ(residues[0]->getSuccessor(), residues[1].get());
    EXPECT_EQ(residues[2]->getPredecessor(), residues[1].get());
    EXPECT_EQ(residues[2]->getSuccessor(), nullptr);
    EXPECT_EQ(chain.getResidue(10, 'A').getName(), "GLY");
    EXPECT_THROW(chain.getResidue(12, ' '), std::out_of_range);
    EXPECT_THROW(chain.getResidue(10, 'B'), std::out_of_range);
}

// addResidue throws on a sequence number and insertion code already taken, yet the residue has
// been appended anyway: the chain holds two.
TEST(Model, DuplicateResidueIsReportedButKept) {
    Protein::Protein protein("1abc");
    Protein::Chain& chain = protein.addChain('A');
    chain.addResidue("ALA", 10, ' ');
    try {
        chain.addResidue("ALA", 10, ' ');
        FAIL() << "duplicate accepted";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ(e.what(), "Sequence number already taken for ALA A   10 : ALA A   10 ");
    }
    EXPECT_EQ(chain.size(), 2u);
    EXPECT_EQ(printed(*chain.getResidues()[1]), "ALA A   10 ");
}

TEST(Model, BackboneValidityAndAtomAccess) {
    struct Case {
        std::vector<char const*> names;
        bool valid;
    };
    // All four backbone atoms are needed, and O may be replaced by OXT. The same four atoms added
    // in the order N, C, CA, O are expected to fail, so validity depends on the order of adding.
    for (Case const& c : {Case{{"N", "CA", "C", "O", "CB"}, true}, Case{{"N", "CA", "C", "OXT"}, true},
                          Case{{"N", "C", "CA", "O"}, false}, Case{{"N", "CA", "C"}, false}}) {
        // A residue outside any chain, with no predecessor or successor.
        Protein::Residue residue('A', 0, "ALA", 1, ' ', nullptr, nullptr);
        for (char const* name : c.names) residue.addAtom(0, 0, 0, name, 0);
        EXPECT_EQ(residue.hasValidBackbone(), c.valid) << c.names.size();
        EXPECT_FALSE(residue.hasHydrogen());
        EXPECT_THROW(residue.getAtom(Protein::Atom::H), std::out_of_range);
    }
    // A residue with only a hydrogen: the hydrogen is found, while any absent backbone atom throws
    // out_of_range.
    Protein::Residue residue('A', 0, "ALA", 1, ' ', nullptr, nullptr);
    residue.addAtom(1, 2, 3, "H", 0);
    EXPECT_TRUE(residue.hasHydrogen());
    EXPECT_DOUBLE_EQ(residue.getHydrogen().getPoint().getY(), 2);
    EXPECT_THROW(residue.getAtom(Protein::Atom::CA), std::out_of_range);
}

// Three residues of an ideal extended strand, so that every torsion has a known sign.
void addBackbone(Protein::Chain& chain, int count) {
    // Residues lie 3.8 apart along x, and every odd residue mirrors the y and z offsets of its
    // atoms.
    for (int i = 0; i < count; ++i) {
        Protein::Residue& residue = chain.addResidue("GLY", i + 1, ' ');
        double const x = 3.8 * i;
        double const flip = (i % 2) ? -1.0 : 1.0;
        residue.addAtom(x, 0.0, 0.0, "N", 0);
        residue.addAtom(x + 1.2, 0.8 * flip, 0.0, "CA", 0);
        residue.addAtom(x + 2.5, 0.0, 0.3 * flip, "C", 0);
        residue.addAtom(x + 2.6, -1.2 * flip, 0.5, "O", 0);
    }
}

// PHI needs the predecessor, and PSI and OMEGA need the successor, so the ends of the chain throw
// out_of_range.
TEST(Model, TorsionAnglesNeedTheirNeighbours) {
    Protein::Protein protein("x");
    Protein::Chain& chain = protein.addChain('A');
    addBackbone(chain, 3);
    auto const& r = chain.getResidues();
    EXPECT_THROW(r[0]->torsionAngle(Protein::Residue::PHI), std::out_of_range);
    EXPECT_THROW(r[2]->torsionAngle(Protein::Residue::PSI), std::out_of_range);
    EXPECT_THROW(r[2]->torsionAngle(Protein::Residue::OMEGA), std::out_of_range);

    std::vector<double> angles;
    // Angles are gathered from residue 0, starting at PSI, and continue in PHI, PSI, OMEGA order
    // across residues. The five are therefore psi and omega of residue 0, then phi, psi and omega
    // of residue 1.
    chain.getTorsionAngles(angles, 0, Protein::Residue::PSI, 5);
    ASSERT_EQ(angles.size(), 5u);
    EXPECT_DOUBLE_EQ(angles[0], r[0]->torsionAngle(Protein::Residue::PSI));
    EXPECT_DOUBLE_EQ(angles[1], r[0]->torsionAngle(Protein::Residue::OMEGA));
    EXPECT_DOUBLE_EQ(angles[2], r[1]->torsionAngle(Protein::Residue::PHI));
    EXPECT_DOUBLE_EQ(angles[4], r[1]->torsionAngle(Protein::Residue::OMEGA));

    std::vector<double> none;
    // A start past the last residue throws and leaves the vector empty.
    EXPECT_THROW(chain.getTorsionAngles(none, chain.size(), Protein::Residue::PHI, 1), std::out_of_range);
    EXPECT_TRUE(none.empty());
}

TEST(Model, ChainsRemarksAndElements) {
    Protein::Protein protein("x");
    Protein::Chain& b = protein.addChain('B');
    // Adding an existing chain id returns that chain rather than a new one.
    EXPECT_EQ(&protein.addChain('B'), &b);
    protein.addChain('A');
    // Chains are kept in chain id order, so A comes first even though it was added second.
    EXPECT_EQ(protein.getChains().begin()->first, 'A');
    EXPECT_THROW(protein.getChain('C'), std::out_of_range);

    protein.addRemarkLine(650, "old");
    // Removing the remark drops its earlier lines, so only the two lines added after it remain.
    protein.removeRemark(650);
    protein.addRemarkLine(650, "one");
    protein.addRemarkLine(650, "two");
    EXPECT_EQ(protein.getRemarkLines(650), (std::vector<std::string>{"one", "two"}));
    // Asking for a remark number that has no lines throws.
    EXPECT_THROW(protein.getRemarkLines(700), std::out_of_range);

    addBackbone(b, 11);
    EXPECT_EQ(protein.size(), 11u);
    // Helix ends are residue indices, both included: 4 to 4 has length 1 and 4 to 10 has length 7.
    // 4 to 11 throws, since the 11 residues end at index 10.
    EXPECT_EQ(b.addHelix(4, 4, 1, 1.0, "").length(), 1u);
    Protein::Helix const& helix = b.addHelix(4, 10, 1, 1.0, "");
    EXPECT_EQ(helix.length(), 7u);
    EXPECT_THROW(b.addHelix(4, 11, 1, 1.0, ""), std::out_of_range);
    EXPECT_EQ(b.getHelices().size(), 2u);
    EXPECT_TRUE(*b.getHelices()[0] < helix);

    Protein::SSE const& strand = b.addStrand(0, 2, 0, 1.0, "");
    Protein::SSE const& turn = b.addTurn(1, 4, Protein::NORMAL, 1, -1.5, 1.0, "normal_4 x");
    // Element types are 0 for helices, 1 for strands and 2 for turns.
    EXPECT_EQ(helix.getType(), 0u);
    EXPECT_EQ(strand.getType(), 1u);
    EXPECT_EQ(turn.getType(), 2u);

    Protein::Strand const& second = b.addStrand(5, 7, 0, 1.0, "");
    Protein::Strand const& third = b.addStrand(8, 10, 0, 1.0, "");
    // A sheet starts from one strand with no registration; each strand added later brings one, so
    // two added strands give two registrations.
    Protein::Sheet& sheet = b.addSheet(*b.getStrands()[0]);
    EXPECT_EQ(sheet.size(), 1u);
    EXPECT_TRUE(sheet.getRegistrations().empty());
    auto const& r = b.getResidues();
    // Each added strand is registered by one of its residues and atoms against a residue and atom
    // already in the sheet, with a parallel flag.
    sheet.addStrand(second, *r[6], Protein::Atom::N, *r[1], Protein::Atom::O, false);
    sheet.addStrand(third, *r[9], Protein::Atom::N, *r[6], Protein::Atom::O, true);
    EXPECT_EQ(sheet.size(), 3u);
    ASSERT_EQ(sheet.getRegistrations().size(), 2u);
    EXPECT_TRUE(sheet.getRegistrations()[1].parallel);
    EXPECT_EQ(sheet.getRegistrations()[1].residue, r[9].get());
}

} // namespace
