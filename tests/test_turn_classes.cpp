/*
 * Checks the class stage of both turn schemes. Each scheme loads one map per category and turn
 * length from files named by a prefix. It turns a turn's backbone torsions into features and
 * assigns the nearest neuron's class plus a comment. Fixtures write map sets into temporary
 * directories: set 2 for the main scheme, set 1 for the second. The second scheme also reads mean
 * and standard deviation files and z-transforms features with them, while the main scheme's maps
 * take two values per angle. Load failures are checked by exception type and exact message, and a
 * final group runs the maps bundled with the sources.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MapFixtures.h"
#include "TestSupport.h"
#include "TurnFixtures.h"
#include "schemes/travo/classifier/turn/Classes.h"
#include "schemes/varn/classifier/turn/Classes.h"

using Protein::Atom;
using BaseClasses = Schemes::TRAVO::Classifier::Turn::Classes;
using MainClasses = Schemes::VARN::Classifier::Turn::Classes;
using Categories = Schemes::TRAVO::Classifier::Turn::Categories;
using Record = Categories::Turn;

namespace {

// Builds a turn with front atom O, classification 0 and energy -1.0. Map names use back − front +
// 1 as length, so 2 to 4 is normal_3.
Record record(Categories::turnCategories_enum category, unsigned long front, unsigned long back,
              Atom::backboneAtomTypes_enum backAtom = Atom::H) {
    return {front, Atom::O, back, backAtom, category, 0, -1.0, ""};
}

// Residue i has phi −60 − 7i, psi −40 + 5i and omega 175 − 3i; the last residue carries OXT.
std::vector<TurnFixtures::Torsions> const torsions = [] {
    std::vector<TurnFixtures::Torsions> t;
    for (int i = 0; i < 8; ++i) t.push_back({-60.0 - 7 * i, -40.0 + 5 * i, 175.0 - 3 * i});
    return t;
}();

// Angles of residue i, used to build expected feature lists.
double phi(int i) { return torsions[i].phi; }
double psi(int i) { return torsions[i].psi; }
double omega(int i) { return torsions[i].omega; }

// Constructs the main scheme's classes and reports which kind of exception stopped it, if any.
// ios_base::failure is caught first because it derives from runtime_error and would otherwise land
// in the second handler.
std::string loadFailure(std::string const& prefix) {
    try {
        MainClasses classes(prefix);
    } catch (std::ios_base::failure const& e) {
        return std::string("stream: ") + e.what();
    } catch (std::runtime_error const& e) {
        return std::string("runtime: ") + e.what();
    }
    return "loaded";
}

} // namespace

TEST(TurnClasses, MapFilesAreNamedFromThePrefixAndLoadedInOrder) {
    TempDir dir;
    std::string const& d = dir.str();
    // An empty directory fails on normal-3.cmx, the first file looked for. Names are prefix,
    // category, "-", length and extension.
    EXPECT_EQ(loadFailure(d + "maps/"), "stream: File not found: " + d + "maps/normal-3.cmx");

    // Without a trailing slash the prefix is part of the file names.
    MapFixtures::writeMapSet(d + "maps", 2);
    EXPECT_EQ(loadFailure(d + "maps"), "loaded");
    MapFixtures::writeMapSet(d + "maps", 1);
    // Set 1 is what the second scheme loads; set 2 is rewritten afterwards for the main scheme.
    EXPECT_NO_THROW(BaseClasses classes(d + "maps"));
    MapFixtures::writeMapSet(d + "maps", 2);

    std::filesystem::remove(d + "mapsopen-6.wts");
    EXPECT_EQ(loadFailure(d + "maps"), "stream: File not found: " + d + "mapsopen-6.wts");
    // With both open-6.wts and reverse-4.cmx gone, the error names reverse-4.cmx, so reverse maps
    // are read before open ones.
    std::filesystem::remove(d + "mapsreverse-4.cmx");
    EXPECT_EQ(loadFailure(d + "maps"), "stream: File not found: " + d + "mapsreverse-4.cmx");

    MapFixtures::writeMapSet(d + "maps", 2);
    // A class mask file with no class lines is rejected, and the message names both files of that
    // map.
    dir.write("mapsnormal-4.cmx", "%1\n");
    EXPECT_EQ(loadFailure(d + "maps"), "runtime: Error loading ESOM files " + d + "mapsnormal-4.cmx " + d +
                                           "mapsnormal-4.wts: No class lines in class mask file.");
}

namespace {

// One load case: the scheme, and which map (category 0 normal, 1 reverse, 2 open, with a length)
// gets one neuron with the given number of zero features. Also the expected message.
struct FeatureCountCase {
    char const* name;
    bool mainScheme;
    MapFixtures::Key map;
    unsigned long features;
    char const* message; // after the paths; empty when the set loads
};

// Lets GoogleTest print a case by its name.
void PrintTo(FeatureCountCase const& c, std::ostream* out) { *out << c.name; }

class MapFeatureCount : public testing::TestWithParam<FeatureCountCase> {};

} // namespace

// A map with fewer features than its turns give would fail every structure; more are compared over the turn's own.
TEST_P(MapFeatureCount, CoversTheTurnsOfItsLength) {
    FeatureCountCase const& c = GetParam();
    TempDir dir;
    // Builds the map's file stem, such as open-6, to predict the paths in the error.
    std::string const name = std::string(c.map.first == 0 ? "normal" : c.map.first == 1 ? "reverse" : "open") + "-" +
                             std::to_string(c.map.second);
    // Only the listed map is replaced: one neuron, class 0, named only. The rest of the set is the
    // scheme's default.
    MapFixtures::writeMapSet(dir.str(), c.mainScheme ? 2 : 1,
                             {{c.map, {{std::vector<double>(c.features, 0.0)}, {0}, {"only"}}}});
    try {
        std::unique_ptr<BaseClasses> const classes = c.mainScheme ? std::make_unique<MainClasses>(dir.str())
                                                                  : std::make_unique<BaseClasses>(dir.str());
        // Reaching here means the set loaded, which is right only when no message is expected.
        EXPECT_STREQ(c.message, "") << "loaded";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Error loading ESOM files " + dir.str() + name + ".cmx " + dir.str() + name +
                                             ".wts: " + c.message);
    }
}

// Normal and open turns of length L give 3L − 5 angles, reverse turns 3L − 1, and the main scheme
// takes two values per angle. So main normal-3 needs 2·4 = 8, main open-6 needs 2·13 = 26, and
// second-scheme reverse-4 needs 11.
INSTANTIATE_TEST_SUITE_P(
    TurnClasses, MapFeatureCount,
    testing::Values(
        FeatureCountCase{"MainNormal3OfTheSecondScheme", true, {0, 3}, 4,
                         "4 features in weight file, fewer than the 8 that normal turns of length 3 need."},
        FeatureCountCase{"MainOpen6OneShort", true, {2, 6}, 25,
                         "25 features in weight file, fewer than the 26 that open turns of length 6 need."},
        FeatureCountCase{"SecondReverse4OneShort", false, {1, 4}, 10,
                         "10 features in weight file, fewer than the 11 that reverse turns of length 4 need."},
        FeatureCountCase{"MainOpen6OneMore", true, {2, 6}, 27, ""},
        FeatureCountCase{"SecondNormal3OfTheMainScheme", false, {0, 3}, 8, ""}),
    [](testing::TestParamInfo<FeatureCountCase> const& info) { return info.param.name; });

// One torsion case: the scheme, the turn, and the angles expected after the seeded value.
struct RunCase {
    char const* name;
    bool mainScheme;
    Record turn;
    std::vector<double> expected;
};

class TorsionRun : public testing::TestWithParam<RunCase> {};

TEST_P(TorsionRun, InDegrees) {
    RunCase const& c = GetParam();
    Protein::Chain chain('A', "test");
    TurnFixtures::addBackbone(chain, torsions, true);
    TempDir dir;
    MapFixtures::writeMapSet(dir.str(), c.mainScheme ? 2 : 1);
    std::unique_ptr<BaseClasses> const classes = c.mainScheme ? std::make_unique<MainClasses>(dir.str())
                                                              : std::make_unique<BaseClasses>(dir.str());
    // The seeded 99 must survive, because getTorsionAngles appends rather than replaces.
    std::vector<double> angles{99.0};
    classes->getTorsionAngles(angles, chain, c.turn);
    ASSERT_EQ(angles.size(), c.expected.size() + 1);
    EXPECT_EQ(angles[0], 99.0);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // std::remainder folds the difference into [-180, 180], so psi + 180 matches whichever
        // equivalent angle is returned.
        double const difference = std::remainder(angles[i + 1] - c.expected[i], 360.0);
        EXPECT_NEAR(difference, 0.0, 1e-5) << "angle " << i;
    }
}

// Normal and open turns start with the front's omega, then give phi, psi and omega of each residue
// up to back − 1. Reverse turns give phi, psi and omega from front to back − 1, then phi and psi
// of the back.
INSTANTIATE_TEST_SUITE_P(
    TurnClasses, TorsionRun,
    testing::Values(
        RunCase{"Normal3", true, record(Categories::NORMAL, 2, 4), {omega(2), phi(3), psi(3), omega(3)}},
        RunCase{"Normal4Second", false, record(Categories::NORMAL, 1, 4),
                {omega(1), phi(2), psi(2), omega(2), phi(3), psi(3), omega(3)}},
        RunCase{"Open4", true, record(Categories::OPEN, 3, 6),
                {omega(3), phi(4), psi(4), omega(4), phi(5), psi(5), omega(5)}},
        RunCase{"Reverse2", true, record(Categories::REVERSE, 2, 3, Atom::O),
                {phi(2), psi(2), omega(2), phi(3), psi(3)}},
        RunCase{"Reverse3Second", false, record(Categories::REVERSE, 4, 6, Atom::O),
                {phi(4), psi(4), omega(4), phi(5), psi(5), omega(5), phi(6), psi(6)}},
        // At the chain's end psi comes from the oxygen that did not accept the bond: OXT lies at psi, O opposite.
        RunCase{"Reverse2AtChainEndByO", true, record(Categories::REVERSE, 6, 7, Atom::O),
                {phi(6), psi(6), omega(6), phi(7), psi(7)}},
        RunCase{"Reverse2AtChainEndByOxt", true, record(Categories::REVERSE, 6, 7, Atom::OXT),
                {phi(6), psi(6), omega(6), phi(7), psi(7) + 180.0}}),
    [](testing::TestParamInfo<RunCase> const& info) { return info.param.name; });

TEST(TurnClasses, FeatureTransforms) {
    TempDir dir;
    MapFixtures::writeMapSet(dir.str(), 2);
    MainClasses const main(dir.str());
    // Each angle becomes two values, read pairwise from the expected list: −135 gives 45, 45; 0
    // gives 180, 90; 90 gives 90, 180. −200 is not wrapped first and gives 380, 470.
    std::vector<double> features{-180.0, -135.0, -90.0, 0.0, 90.0, 180.0, -200.0, 45.0};
    main.jigsawTransformTorsionAngles(features);
    EXPECT_EQ(features, (std::vector<double>{0, 90, 45, 45, 90, 0, 180, 90, 90, 180, 0, 90, 380, 470, 135, 135}));

    // Omega angles sit where (start angle + 1 + position) is a multiple of three.
    std::vector<double> normal{180.0, 170.0, -60.0, -179.0, 0.0, 95.0, 12.0};
    // Positions 0, 3 and 6 are omegas here. Each gets 90 added and is wrapped back, so 180 → −90,
    // −179 → −89 and 12 → 102; the other angles stay.
    main.omegaTransformTorsionAngles(normal, record(Categories::NORMAL, 0, 4));
    EXPECT_EQ(normal, (std::vector<double>{-90.0, 170.0, -60.0, -89.0, 0.0, 95.0, 102.0}));
    std::vector<double> reverse{180.0, 170.0, 0.0, -179.0, 5.0, 95.0};
    // For reverse turns the omegas are at positions 2 and 5: 0 → 90, and 95 → 185, which wraps to
    // −175.
    main.omegaTransformTorsionAngles(reverse, record(Categories::REVERSE, 0, 2));
    EXPECT_EQ(reverse, (std::vector<double>{180.0, 170.0, 90.0, -179.0, 5.0, -175.0}));
}

TEST(TurnClasses, MainSchemeClassifiesByNearestNeuron) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addBackbone(chain, torsions, true);
    TempDir dir;
    MapFixtures::writeMapSet(dir.str(), 2);
    // The probe computes the exact features of reverse 2-3 so a map can be built around them.
    // Classes read their maps at construction, so a second instance is needed after the rewrite.
    MainClasses const probe(dir.str());
    std::vector<double> features;
    Record turn = record(Categories::REVERSE, 2, 3, Atom::O);
    probe.getTorsionAngles(features, chain, turn);
    probe.jigsawTransformTorsionAngles(features);
    // Five angles, two values each.
    ASSERT_EQ(features.size(), 10u);

    // The turn's own features lie in the neuron of the third class line.
    std::vector<double> shifted = features;
    for (double& f : shifted) f += 50.0;
    // The neurons are all zeros, the turn's features, and those features plus 50. Mask entries 0,
    // 2, 1 tie the matching neuron to class 2, named C.
    MapFixtures::writeMap(dir.str() + "reverse-2",
                          {{std::vector<double>(10, 0.0), features, shifted}, {0, 2, 1}, {"A", "B", "C"}});
    MainClasses const classes(dir.str());
    std::vector<Record> turns{turn, record(Categories::NORMAL, 1, 3), record(Categories::OPEN, 2, 7)};
    classes.classify(turns, chain);
    // The comment is category_length followed by the class name. The other two turns fall to the
    // single class of the default maps.
    EXPECT_EQ(turns[0].classification, 2u);
    EXPECT_EQ(turns[0].comment, "reverse_2 C");
    EXPECT_EQ(turns[1].classification, 0u);
    EXPECT_EQ(turns[1].comment, "normal_3 only");
    EXPECT_EQ(turns[2].comment, "open_6 only");
}

TEST(TurnClasses, SecondSchemeNeedsMeansAndDeviations) {
    Protein::Chain chain('A', "test");
    TurnFixtures::addBackbone(chain, torsions, true);
    TempDir dir;
    std::string const& d = dir.str();
    // The main scheme's maps have no ".msd" files: the set-up fails on the first one, before any structure.
    MapFixtures::writeMapSet(d, 2);
    try {
        BaseClasses classes(d);
        FAIL() << "loaded without means";
    } catch (std::ios_base::failure const& e) {
        EXPECT_EQ(std::string(e.what()), "File not found: " + d + "normal-3.msd");
    }
    // The main scheme loads the same directory, so only the second scheme needs .msd files.
    EXPECT_NO_THROW(MainClasses classes(d));

    MapFixtures::writeMapSet(d, 1);
    // Removing one file from set 1 makes the error name that file.
    std::filesystem::remove(d + "open-5.msd");
    try {
        BaseClasses classes(d);
        FAIL() << "loaded without means";
    } catch (std::ios_base::failure const& e) {
        EXPECT_EQ(std::string(e.what()), "File not found: " + d + "open-5.msd");
    }

    // Blanks around a number, trailing white space and carriage returns are dropped; further lines and values are
    // not read.
    MapFixtures::writeMapSet(d, 1);
    dir.write("normal-3.msd", "1\t 2\t3 \t4\tnan \r\n2\t2\t2\t0.5\t0\r\nignored\n");
    BaseClasses const classes(d);
    std::vector<Record> turns{record(Categories::NORMAL, 1, 3)};
    std::vector<double> angles{3.0, 2.0, 1.0, 5.0};
    // Each value becomes (angle − mean) / deviation: (3 − 1)/2 = 1, (2 − 2)/2 = 0, (1 − 3)/2 = −1
    // and (5 − 4)/0.5 = 2.
    classes.zTransformTorsionAngles(angles, turns[0]);
    EXPECT_EQ(angles, (std::vector<double>{1.0, 0.0, -1.0, 2.0}));
    // Classification works with the parsed file and gives the default map's single class.
    classes.classify(turns, chain);
    EXPECT_EQ(turns[0].comment, "normal_3 only");
}

namespace {

// One rejected .msd file: the map of set 1 it replaces, its content, and the message expected
// after the path.
struct BadMeanStdDev {
    char const* name;
    char const* map;
    char const* content;
    char const* message;
};

void PrintTo(BadMeanStdDev const& c, std::ostream* out) { *out << c.name; }

class RefusedMeanStdDev : public ::testing::TestWithParam<BadMeanStdDev> {};

} // namespace

// Each of these would make every turn of the map fall to one neuron, or fail, while the run reports success.
TEST_P(RefusedMeanStdDev, WhenTheMapsAreLoaded) {
    BadMeanStdDev const& c = GetParam();
    TempDir dir;
    MapFixtures::writeMapSet(dir.str(), 1);
    // dir.write returns the full path, which the error message quotes.
    std::string const path = dir.write(std::string(c.map) + ".msd", c.content);
    try {
        BaseClasses classes(dir.str());
        FAIL() << "loaded";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), "Error loading mean and standard deviation file " + path + ": " + c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TurnClasses, RefusedMeanStdDev,
    ::testing::Values(
        BadMeanStdDev{"ZeroDeviation", "normal-3", "0\t0\t0\t0\n1\t1\t0\t1\n",
                      "line 2, value 3: standard deviation 0 is not above 0"},
        BadMeanStdDev{"NegativeDeviation", "open-6", "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n-2\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n",
                      "line 2, value 1: standard deviation -2 is not above 0"},
        BadMeanStdDev{"TextDeviation", "normal-3", "0\t0\t0\t0\n1\tx\t1\t1\n", "line 2, value 2: \"x\" is not a number"},
        BadMeanStdDev{"TextMean", "normal-3", "0\tabc\t0\t0\n1\t1\t1\t1\n", "line 1, value 2: \"abc\" is not a number"},
        BadMeanStdDev{"DecimalComma", "normal-3", "0\t0\t0,5\t0\n1\t1\t1\t1\n", "line 1, value 3: \"0,5\" is not a number"},
        BadMeanStdDev{"EmptyMean", "normal-3", "0\t\t0\t0\n1\t1\t1\t1\n", "line 1, value 2: \"\" is not a number"},
        BadMeanStdDev{"NotANumberMean", "normal-3", "0\tnan\t0\t0\n1\t1\t1\t1\n", "line 1, value 2: nan is not a finite number"},
        BadMeanStdDev{"InfiniteDeviation", "normal-3", "0\t0\t0\t0\n1\t1\t1\tinf\n", "line 2, value 4: inf is not a finite number"},
        BadMeanStdDev{"ShortMeans", "reverse-2", "0\t0\t0\t0\n1\t1\t1\t1\t1\n",
                      "line 1 holds 4 means, fewer than the 5 features of the map"},
        BadMeanStdDev{"MeansOnly", "normal-3", "0\t0\t0\t0\n", "line 2 holds 0 standard deviations, fewer than the 4 features of the map"},
        BadMeanStdDev{"BlankDeviations", "normal-3", "0\t0\t0\t0\n\n1\t1\t1\t1\n",
                      "line 2 holds 0 standard deviations, fewer than the 4 features of the map"},
        BadMeanStdDev{"Empty", "normal-3", "", "line 1 holds 0 means, fewer than the 4 features of the map"}),
    [](testing::TestParamInfo<BadMeanStdDev> const& info) { return std::string(info.param.name); });

namespace {

// One bundled-map case: torsions repeated on all nine residues, the turn kind and length, and the
// class index expected.
struct BundledCase {
    char const* name;
    TurnFixtures::Torsions torsions; // of every residue of the chain
    Categories::turnCategories_enum category;
    unsigned long length;
    unsigned long classification;
};

void PrintTo(BundledCase const& c, std::ostream* out) { *out << c.name; }

class BundledSecondSchemeMaps : public ::testing::TestWithParam<BundledCase> {};

} // namespace

// The class order of the bundled maps is a contract with the second scheme's helix stage and turn filter.
TEST_P(BundledSecondSchemeMaps, GiveTheSelectedClasses) {
    BundledCase const& c = GetParam();
    Protein::Chain chain('A', "test");
    // The turn runs from 1 to length, so its length equals c.length and its back, at most 6, stays
    // inside the nine residues.
    TurnFixtures::addBackbone(chain, std::vector<TurnFixtures::Torsions>(9, c.torsions));
    // Being static, the bundled maps are loaded once and shared by every case of this test.
    static BaseClasses const classes(VARN_SOURCE_DIR "/data/maps/travo/");
    std::vector<Record> turns{record(c.category, 1, c.length)};
    classes.classify(turns, chain);
    // The comment is printed on failure to show which class was picked.
    EXPECT_EQ(turns[0].classification, c.classification) << turns[0].comment;
}

// The same torsions can land in different classes by kind and length. The -63, -41 values give 1
// for normal-5, 2 for normal-6 and 3 for open-5.
INSTANTIATE_TEST_SUITE_P(
    TurnClasses, BundledSecondSchemeMaps,
    ::testing::Values(BundledCase{"AlphaNormal5", {-63, -41, 178}, Categories::NORMAL, 5, 1},
                      BundledCase{"AlphaNormal4", {-63, -41, -178}, Categories::NORMAL, 4, 1},
                      BundledCase{"AlphaNormal6", {-63, -41, 180}, Categories::NORMAL, 6, 2},
                      BundledCase{"AlphaOpen4CapMotif", {-63, -41, 180}, Categories::OPEN, 4, 1},
                      BundledCase{"AlphaOpen5CapMotif", {-63, -41, 180}, Categories::OPEN, 5, 3},
                      BundledCase{"AlphaNormal3NoType", {-63, -41, 180}, Categories::NORMAL, 3, 3},
                      BundledCase{"ThreeTenNormal4", {-49, -26, 180}, Categories::NORMAL, 4, 1},
                      BundledCase{"ThreeTenNormal5", {-49, -26, 180}, Categories::NORMAL, 5, 1},
                      BundledCase{"PiNormal6", {-57, -70, 180}, Categories::NORMAL, 6, 2},
                      BundledCase{"InverseGammaNormal3", {-79, 69, 180}, Categories::NORMAL, 3, 1},
                      // Beta across the psi seam is not helical.
                      BundledCase{"BetaPsiMinus175Normal5", {-120, -175, 180}, Categories::NORMAL, 5, 10},
                      BundledCase{"BetaPsi175Normal5", {-120, 175, 180}, Categories::NORMAL, 5, 10},
                      BundledCase{"BetaPsiMinus175Open4NoType", {-120, -175, 180}, Categories::OPEN, 4, 0},
                      BundledCase{"PolyprolineOpen4", {-70, 150, 180}, Categories::OPEN, 4, 2},
                      BundledCase{"CisAlphaNormal5", {-63, -41, 5}, Categories::NORMAL, 5, 10}),
    [](testing::TestParamInfo<BundledCase> const& info) { return std::string(info.param.name); });
