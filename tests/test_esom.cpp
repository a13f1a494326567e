/*
 * Tests ESOM::ESOM, a map of neurons that each hold a weight vector and a class. A map is loaded
 * from a class-mask stream and a weight stream, or built directly from counts or vectors. Loaded
 * maps are checked through their dimensions, their printed rows and nearest-neuron lookups. The
 * lookup is also compared with a plain linear scan on generated maps. A parameterised suite feeds
 * malformed files and checks both the exception type and the exact message.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "esom/ESOM.h"

namespace {

// The class-mask text comes first and the weight text second, matching the constructor's argument
// order.
std::unique_ptr<ESOM::ESOM> load(std::string const& classMask, std::string const& weights) {
    std::istringstream cmx(classMask);
    std::istringstream wts(weights);
    return std::make_unique<ESOM::ESOM>(cmx, wts);
}

// Prints one row per neuron with fields joined by ';': the neuron number, the class name, then
// each weight, as plainPrint shows.
std::string printed(ESOM::ESOM const& map) {
    std::ostringstream out;
    map.print(out, ';');
    return out.str();
}

// Three rows, two columns, two features; neuron n at (n, 10 n), classes alternating A, B.
std::string const plainWeights = "% 3 2\n% 2\n0\t0\n1\t10\n2\t20\n3\t30\n4\t40\n5\t50\n";
// After the "%6" neuron count come two class lines and then neuron–class pairs. Class number 0
// names the first class line (A) and 1 the second (B), so the neurons alternate A, B.
std::string const plainClasses = "%6\n%1\tA\n%2\tB\n0\t0\n1\t1\n2\t0\n3\t1\n4\t0\n5\t1\n";
std::string const plainPrint = "0;A;0;0\n1;B;1;10\n2;A;2;20\n3;B;3;30\n4;A;4;40\n5;B;5;50\n";

// The plain weights with the text in place of the second weight of neuron 1, on line 4.
std::string plainWeightsWith(std::string const& text) {
    std::string weights = plainWeights;
    // "\t10\n" occurs only once in plainWeights. Skipping its tab and replacing the two characters
    // "10" keeps the tab and newline around the inserted text.
    return weights.replace(weights.find("\t10\n") + 1, 2, text);
}

} // namespace

// "% 3 2" gives height 3 and width 2, and "% 2" gives the feature count. The size is height times
// width.
TEST(ESOM, LoadsDimensionsWeightsAndClasses) {
    auto const map = load(plainClasses, plainWeights);
    EXPECT_EQ(map->height(), 3u);
    EXPECT_EQ(map->width(), 2u);
    EXPECT_EQ(map->size(), 6u);
    EXPECT_EQ(map->countFeatures(), 2u);
    EXPECT_EQ(printed(*map), plainPrint);
}

// Expects these to be ignored: '#' lines, '\r' before a line end, numbers beyond those needed on a
// header or data line, blanks after a field, a third '%' header, and a missing final newline. With
// all of them present the map still prints exactly like the plain one.
TEST(ESOM, CommentsBlanksCarriageReturnsAndExtraHeadersChangeNothing) {
    std::string const weights = "# trained map\r\n%  3\t2   7\r\n# between\n%2  \r\n% ignored header\n"
                                "0\t0\r\n1\t10\t99\n2\t20 \n3\t30\n4\t40\n5\t50\n# end";
    std::string const classes = "%6\t\r\n%1\tA\tred\r\n%2\tB\n0\t0\n1\t1\t9\n2\t0\n3\t1\n4\t0\n5\t1";
    EXPECT_EQ(printed(*load(classes, weights)), plainPrint);
}

// Counts and neuron or class numbers accept the forms "0x2", "01" and "00". Class-line labels "x"
// and "y" are not read as numbers. Weights take a sign, a leading point, an exponent or a trailing
// point, so "+2" prints as 2, ".5e1" as 5 and "-0" keeps its sign.
TEST(ESOM, NumbersInTheFormsOfTheCLibrary) {
    // Hexadecimal and octal counts and numbers, decimal weights with a sign or an exponent, white space around
    // numbers.
    auto const map = load("% 0x6\n%x\tA\n%y\tB\n01\t1\n 0x2 \t0\n0\t0\n3\t0x1\n4\t00\n5\t1\n",
                          "%0x3 02\n% 3\n0.5\t-0\t+2\n.5e1\t1E1\t-3\n1 \t 1\t1.\n2\t2\t2\n3\t3\t3\n4\t4\t4\n");
    EXPECT_EQ(map->size(), 6u);
    EXPECT_EQ(printed(*map), "0;A;0.5;-0;2\n1;B;5;10;-3\n2;A;1;1;1\n3;B;2;2;2\n4;A;3;3;3\n5;B;4;4;4\n");
}

TEST(ESOM, ExtendedHeaderShiftsNeuronAndClassNumbers) {
    std::string weights = "% 10 10\n% 1\n";
    for (int n = 0; n < 100; ++n) weights += std::to_string(n) + "\n";
    // neuronOffset = 3 + 0.5 * 100 = 53, classOffset = 0.0 * K + 1 = 1: numbers 53 to 152 name the neurons, 1 to
    // 3 the classes.
    std::string classes = "%100\t5\t3\t0\t1\n%1\tfirst\n%2\tsecond\n%3\tthird\n53\t1\n152\t3\n";
    for (int number = 54; number < 152; ++number) classes += std::to_string(number) + "\t1\n";
    // Neuron numbers 53 and 152 get classes 1 and 3, and 54 to 151 get class 1. After subtracting
    // the class offset 1, these become class indices 0, 2 and 0.
    auto const map = load(classes, weights);
    EXPECT_EQ(map->getClosestNeuron({0.0})->getClass(), 0u);
    // The query 99.0 is nearest to weight 99, which is neuron 99. That neuron is numbered 152 in
    // the file, and its class number 3 becomes index 2, "third".
    EXPECT_EQ(map->getClosestNeuron({99.0})->getClass(), 2u);
    EXPECT_EQ(map->getClosestNeuron({1.0})->getClass(), 0u);
    EXPECT_EQ(map->getClass(std::vector<double>{99.0}), "third");
}

TEST(ESOM, LaterClassLinesOverwrite) {
    // Neuron 4 is first given B and then C, and it prints C. So a later line replaces an earlier
    // one rather than being refused.
    auto const map = load("%6\n%1\tA\n%2\tB\n%3\tC\n0\t2\n4\t1\n4\t2\n1\t0\n2\t0\n3\t0\n5\t0\n", plainWeights);
    EXPECT_EQ(printed(*map), "0;C;0;0\n1;A;1;10\n2;A;2;20\n3;A;3;30\n4;C;4;40\n5;A;5;50\n");
}

TEST(ESOM, ClosestNeuronByUnweightedSquaredDistance) {
    auto const map = load(plainClasses, plainWeights);
    // Against neuron 3 at (3, 30) the squared distance is 0.01 + 1 = 1.01. Against neuron 2 it is
    // 0.81 + 121, so neuron 3 wins.
    EXPECT_EQ(map->getClosestNeuron({2.9, 31.0})->getNeuronId(), 3u);
    EXPECT_EQ(map->getClosestNeuron({-5.0, -5.0})->getNeuronId(), 0u);
    EXPECT_EQ(map->getClass({4.1, 39.0}), "A");
    // Shorter queries compare their own length; an empty query gives every neuron distance 0.
    EXPECT_EQ(map->getClosestNeuron({4.2})->getNeuronId(), 4u);
    EXPECT_EQ(map->getClosestNeuron({})->getNeuronId(), 0u);
    // Equal distances go to the neuron listed first; a distance that is no number never wins.
    EXPECT_EQ(map->getClosestNeuron({2.5, 25.0})->getNeuronId(), 2u);
    // The NaN feature makes every neuron's distance NaN, and neuron 0 is returned.
    EXPECT_EQ(map->getClosestNeuron({std::nan(""), 50.0})->getNeuronId(), 0u);
    ESOM::Neuron::Weights const weights = map->getClosestNeuron({5.0, 50.0})->getWeights();
    EXPECT_EQ(std::vector<double>(weights.begin(), weights.end()), (std::vector<double>{5.0, 50.0}));
}

// Maps of several blocks of the vector scan, with a last block partly filled, weight vectors of different
// lengths and many exact ties (small whole numbers), a no-number weight and an infinite one: every query finds
// the neuron that a scan of one neuron after the other finds.
TEST(ESOM, ScanOfManyNeuronsAgreesWithOneNeuronAfterTheOther) {
    // The draws are whole numbers from 0 to range − 1, so equal distances are common and ties get
    // tested often.
    unsigned state = 7;
    auto const next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 16) % range);
    };
    for (unsigned long const count : {1ul, 7ul, 31ul, 32ul, 33ul, 100ul, 257ul}) {
        std::vector<std::vector<double>> weights(count);
        for (unsigned long n = 0; n < count; ++n)
            for (unsigned long j = 0, length = 6 + n % 3; j < length; ++j) weights[n].push_back(next(3));
        // The NaN weight sits at index 1 of the middle neuron. Any query of two or more values
        // then gives that neuron a NaN distance, which loses every strict comparison in the
        // reference scan.
        weights[count / 2][1] = std::nan("");
        // An infinite first weight makes the distance +inf for any non-empty query of finite
        // values. With count 1 the same neuron gets both the NaN and the infinity.
        weights[count / 3][0] = INFINITY;
        // The map has height count and width 1, every neuron has class 0, and there is a single
        // class name.
        ESOM::ESOM const map(count, 1, weights, std::vector<unsigned int>(count, 0), {"A"});
        for (int query = 0; query < 500; ++query) {
            std::vector<double> features;
            for (unsigned long j = 0, length = query % 7; j < length; ++j) features.push_back(next(3));
            // The reference starts at DBL_MAX and only accepts a strictly smaller distance. So
            // ties keep the earlier neuron, NaN never wins, and neuron 0 stays the answer when no
            // distance beats DBL_MAX.
            unsigned long expected = 0;
            double bestDistance = DBL_MAX;
            for (unsigned long n = 0; n < count; ++n) {
                double distance = 0.0;
                for (std::size_t j = 0; j < features.size(); ++j)
                    distance += (features[j] - weights[n][j]) * (features[j] - weights[n][j]);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    expected = n;
                }
            }
            // ASSERT ends the test at the first mismatch, so one broken scan does not print
            // thousands of failures.
            ASSERT_EQ(map.getClosestNeuron(features)->getNeuronId(), expected) << count << " neurons, query " << query;
        }
    }
}

TEST(ESOM, LookupFailures) {
    auto const map = load(plainClasses, plainWeights);
    // A query with more values than the map's two features throws instead of being cut short.
    EXPECT_THROW(map->getClosestNeuron({1.0, 2.0, 3.0}), std::out_of_range);
    EXPECT_THROW(map->getClass(2), std::out_of_range);
    // The map is built from height, width and feature count, without class names. Lookups by
    // position still work, but anything needing a class name throws. print throws before writing,
    // so the stream stays empty.
    ESOM::ESOM const unnamed(2, 1, 2);
    EXPECT_EQ(unnamed.size(), 2u);
    EXPECT_EQ(unnamed.getClosestNeuron({1.0, 1.0})->getNeuronId(), 0u);
    EXPECT_THROW(unnamed.getClass({1.0, 1.0}), std::out_of_range);
    std::ostringstream out;
    EXPECT_THROW(unnamed.print(out, ' '), std::out_of_range);
    EXPECT_EQ(out.str(), "");
    // A map of zero neurons (height 0) has nothing to return, even for an empty query.
    ESOM::ESOM const empty(0, 3, 2);
    EXPECT_THROW(empty.getClosestNeuron({}), std::out_of_range);
    // With zero features only the empty query fits, and every neuron is at distance 0, so neuron 0
    // is returned.
    ESOM::ESOM const featureless(2, 1, 0);
    EXPECT_EQ(featureless.getClosestNeuron({})->getNeuronId(), 0u);
    EXPECT_THROW(featureless.getClosestNeuron({1.0}), std::out_of_range);
}

TEST(ESOM, BuildsFromWeightVectors) {
    // Three neurons but only two weight vectors are given. The third prints with class "low"
    // (index 0) and two zero weights.
    ESOM::ESOM const map(3, 1, {{1.0, 1.0}, {5.0, 5.0, 5.0}}, {1, 0}, {"low", "high"});
    // The feature count is 2 even though neuron 1 holds three weights.
    EXPECT_EQ(map.countFeatures(), 2u);
    EXPECT_EQ(printed(map), "0;high;1;1\n1;low;5;5;5\n2;low;0;0\n");
    // For (4, 4), neuron 1's first two weights give 1 + 1 = 2 and neuron 0 gives 9 + 9 = 18. So
    // neuron 1 wins, and its class 0 is "low".
    EXPECT_EQ(map.getClass({4.0, 4.0}), "low");
    // Three query values exceed the map's two features, even though neuron 1 has three weights.
    EXPECT_THROW(map.getClosestNeuron({0.0, 0.0, 0.0}), std::out_of_range);
    // Each of these throws: no weight vectors at all, two vectors for a one-neuron map, and two
    // vectors with only one class number.
    EXPECT_THROW(ESOM::ESOM(3, 1, {}, {}, {}), std::out_of_range);
    EXPECT_THROW(ESOM::ESOM(1, 1, {{1.0}, {2.0}}, {0, 0}, {"a"}), std::out_of_range);
    EXPECT_THROW(ESOM::ESOM(3, 1, {{1.0}, {2.0}}, {0}, {"a"}), std::out_of_range);
}

TEST(ESOM, MapLargerThanTheMachineIsRefusedBeforeAllocating) {
    // 111 neurons of 2^32 - 4 features: 3.8 TB of weights.
    EXPECT_THROW(ESOM::ESOM(1, 111, 0xfffffffcul), std::length_error);
    // 2^33 neurons without a single weight.
    EXPECT_THROW(ESOM::ESOM(65536, 131072, 0), std::length_error);
}

namespace {

// A stream that cannot tell its size, like a pipe.
class Unseekable : public std::streambuf {
public:
    // Only the get area is set and no seek is overridden, so the base std::streambuf reports every
    // seek as failed. The parameter shadows the member, so the member's buffer is reached through
    // this->.
    explicit Unseekable(std::string text) : text(std::move(text)) {
        setg(this->text.data(), this->text.data(), this->text.data() + this->text.size());
    }

private:
    // Owns the characters the get area points into.
    std::string text;
};

} // namespace

// The header only says how many neurons to expect: a map grows with the weights read, and a stream whose size is
// unknown is read to its end before a header that it cannot fill is refused.
TEST(ESOM, HeaderBeyondAnUnseekableFileIsRefusedAtItsEnd) {
    Unseekable weights("% 1000 1000\n% 2\n0\t0\n");
    std::istream weightStream(&weights);
    std::istringstream classMask("%1000000\n%1\tA\n0\t0\n");
    try {
        ESOM::ESOM const map(classMask, weightStream);
        FAIL() << "loaded";
    } catch (std::runtime_error const& e) {
        EXPECT_STREQ(e.what(), "Weights for 1 of the 1000000 neurons only: weight file ends at line 3.");
    }
}

// One malformed pair of input files together with the error it must raise.
struct BadMap {
    char const* name;
    std::string classMask;
    std::string weights;
    bool rangeError; // std::out_of_range, else std::runtime_error
    // The exact what() text expected from the exception.
    char const* message;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(BadMap const& bad, std::ostream* out) { *out << bad.name; }

class ESOMRejects : public testing::TestWithParam<BadMap> {};

// std::out_of_range derives from std::logic_error, not std::runtime_error, so each kind needs its
// own catch. Any other exception type escapes and fails the test.
TEST_P(ESOMRejects, WithMessage) {
    BadMap const& bad = GetParam();
    try {
        load(bad.classMask, bad.weights);
        FAIL() << "loaded";
    } catch (std::out_of_range const& e) {
        EXPECT_TRUE(bad.rangeError);
        EXPECT_STREQ(e.what(), bad.message);
    } catch (std::runtime_error const& e) {
        EXPECT_FALSE(bad.rangeError);
        EXPECT_STREQ(e.what(), bad.message);
    }
}

// Line numbers in the messages count every line from 1, comments and headers included; in
// WeightFileCutAtALineEnd the "# cut" line puts the last weight line at 8. In HeaderBeyondTheFile
// only "0\t0\n", 4 bytes, follows the feature line. EmptyWeight and BlankWeight both report "",
// because blanks around a field are dropped. In the extended header, fields 1 and 3 must be the
// digits of a fraction, and fields 2 and 4 must be whole numbers that fit a signed 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, ESOMRejects,
    testing::Values(
        BadMap{"OneDimension", plainClasses, "% 6\n% 2\n", false, "Error parsing ESOM dimensions in weight file."},
        BadMap{"BlankWeightLine", plainClasses, "% 3 2\n% 2\n0\t0\n\n1\t10\n2\t20\n3\t30\n4\t40\n5\t50\n", true,
               "Blank line in weight file at line 4."},
        BadMap{"TrailingBlankWeightLine", plainClasses, plainWeights + "\n", true,
               "Blank line in weight file at line 9."},
        BadMap{"DataBeforeFeatureLine", plainClasses, "% 3 2\n0\t0\n% 2\n", true,
               "Data line without a neuron (more data lines than neurons, or data before the dimension lines) in "
               "weight file at line 2."},
        BadMap{"MoreDataLinesThanNeurons", plainClasses, plainWeights + "6\t60\n", true,
               "Data line without a neuron (more data lines than neurons, or data before the dimension lines) in "
               "weight file at line 9."},
        BadMap{"TooFewWeights", "%2\n%1\tA\n", "% 1 2\n% 3\n0.5\t0\t2\n1\t2\n", true,
               "Fewer weights than features in weight file at line 4."},
        // A file cut at a line end, or a header that claims more than its file holds.
        BadMap{"WeightFileCutAtALineEnd", plainClasses, "# cut\n% 3 2\n% 2\n0\t0\n1\t10\n2\t20\n3\t30\n4\t40\n",
               false, "Weights for 5 of the 6 neurons only: weight file ends at line 8."},
        BadMap{"HeaderBeyondTheFile", "%1000000\n%1\tA\n0\t0\n", "% 1000 1000\n% 2\n0\t0\n", false,
               "Header declares 1000000 neurons of 2 features, but only 4 bytes follow in weight file at line 2."},
        BadMap{"FeaturesBeyondTheFile", "%111\n%1\tA\n", "% 1 111\n% 4294967292\n", false,
               "Header declares 111 neurons of 4294967292 features, but only 0 bytes follow in weight file at line 2."},
        BadMap{"ClassFileCutAtALineEnd", "%6\n%1\tA\n%2\tB\n0\t0\n1\t1\n2\t0\n3\t1\n4\t0\n", plainWeights, false,
               "Classes for 5 of the 6 neurons only: class mask file ends at line 8."},
        BadMap{"NeuronWithoutAClass", "%6\n%1\tA\n%2\tB\n0\t0\n1\t1\n2\t0\n3\t1\n4\t0\n4\t1\n", plainWeights, false,
               "Classes for 5 of the 6 neurons only: class mask file ends at line 9."},
        BadMap{"NoWeightHeader", plainClasses, "# nothing\n", false, "No neurons in weight file."},
        BadMap{"ZeroNeurons", "%0\n%1\tA\n0\t0\n", "% 0 4\n% 2\n", false, "No neurons in weight file."},
        BadMap{"NeuronCountMismatch", "%7\n%1\tA\n", plainWeights, false,
               "Number of neurons in weights does not match number of neurons in classes."},
        BadMap{"LoneHeader", "%\n%1\tA\n", plainWeights, false, "No number of neurons present in class mask file."},
        BadMap{"BlankClassLine", "%6\n%1\tA\n\n0\t0\n", plainWeights, true,
               "Blank line in class mask file at line 3."},
        BadMap{"ClassLineOneField", "%6\n%1\n", plainWeights, true,
               "Class line with fewer than two fields in class mask file at line 2."},
        BadMap{"DataLineOneField", "%6\n%1\tA\n0\n", plainWeights, true,
               "Data line with fewer than two fields in class mask file at line 3."},
        BadMap{"NoHeader", "0\t0\n%1\tA\n", plainWeights, false, "No header line in class mask file."},
        BadMap{"EmptyClassMask", "", plainWeights, false, "No header line in class mask file."},
        BadMap{"DataBeforeClasses", "%6\n0\t0\n%1\tA\n", plainWeights, false,
               "Data line before any class line in class mask file at line 2."},
        BadMap{"NoClasses", "%6\n", plainWeights, false, "No class lines in class mask file."},
        // Every number in full: no text where a number belongs, and no weight that is no finite number.
        BadMap{"WeightThatIsNoNumber", plainClasses, plainWeightsWith("x"), false,
               "Weight 2 \"x\" is not a number in weight file at line 4."},
        BadMap{"WeightWithDecimalComma", plainClasses, plainWeightsWith("0,5"), false,
               "Weight 2 \"0,5\" is not a number in weight file at line 4."},
        BadMap{"EmptyWeight", "%1\n%1\tA\n0\t0\n", "% 1 1\n% 3\n0.5\t\t2\n", false,
               "Weight 2 \"\" is not a number in weight file at line 3."},
        BadMap{"BlankWeight", "%1\n%1\tA\n0\t0\n", "% 1 1\n% 3\n0.5\t \t2\n", false,
               "Weight 2 \"\" is not a number in weight file at line 3."},
        BadMap{"HexadecimalWeight", plainClasses, plainWeightsWith("0x10"), false,
               "Weight 2 \"0x10\" is not a number in weight file at line 4."},
        BadMap{"WeightThatIsNaN", plainClasses, plainWeightsWith("nan"), false,
               "Weight 2 \"nan\" is not a finite number in weight file at line 4."},
        BadMap{"InfiniteWeight", plainClasses, plainWeightsWith("-inf"), false,
               "Weight 2 \"-inf\" is not a finite number in weight file at line 4."},
        BadMap{"HeightThatIsNoNumber", plainClasses, "% three 2\n% 2\n", false,
               "Height \"three\" is not a whole number from 0 to 4294967295 in weight file at line 1."},
        BadMap{"WidthBeyond32Bits", plainClasses, "% 1 4294967297\n% 2\n", false,
               "Width \"4294967297\" is not a whole number from 0 to 4294967295 in weight file at line 1."},
        BadMap{"NegativeFeatureCount", plainClasses, "% 3 2\n% -2\n", false,
               "Feature count \"-2\" is not a whole number from 0 to 4294967295 in weight file at line 2."},
        BadMap{"FeatureCountWithText", plainClasses, "% 3 2\n%2 features\n", false,
               "Feature count \"2 features\" is not a whole number from 0 to 4294967295 in weight file at line 2."},
        BadMap{"NeuronCountThatIsNoNumber", "%6.0\n%1\tA\n", plainWeights, false,
               "Neuron count \"6.0\" is not a whole number from 0 to 4294967295 in class mask file at line 1."},
        BadMap{"NeuronNumberThatIsNoNumber", "%6\n%1\tA\n%2\tB\n#1\t1\n", plainWeights, false,
               "Neuron number \"#1\" is not a whole number from 0 to 4294967295 in class mask file at line 4."},
        BadMap{"EmptyClassNumber", "%6\n%1\tA\n%2\tB\n0\t\t1\n", plainWeights, false,
               "Class number \"\" is not a whole number from 0 to 4294967295 in class mask file at line 4."},
        // No neuron or class number beyond the map's neurons or the classes defined so far: each of these maps
        // loads when such a number is taken modulo the count.
        BadMap{"NeuronNumberBeyondTheMap", plainClasses + "6\t1\n", plainWeights, false,
               "Neuron number \"6\" is outside the numbers 0 to 5 of the neurons in class mask file at line 10."},
        BadMap{"ClassNumberBeyondTheClasses", "%6\n%1\tA\n%2\tB\n0\t0\n1\t2\n2\t0\n3\t1\n4\t0\n5\t1\n%3\tC\n",
               plainWeights, false,
               "Class number \"2\" is outside the numbers 0 to 1 of the classes defined so far in class mask file "
               "at line 5."},
        BadMap{"NeuronBelowTheExtendedOffset", "%6\t0\t1\t0\t1\n%1\tA\n1\t1\n2\t1\n3\t1\n4\t1\n5\t1\n6\t1\n0\t1\n",
               plainWeights, false,
               "Neuron number \"0\" is outside the numbers 1 to 6 of the neurons in class mask file at line 9."},
        BadMap{"ClassBelowTheExtendedOffset", "%6\t0\t0\t0\t1\n%1\tA\n%2\tB\n0\t1\n1\t2\n2\t1\n3\t2\n4\t1\n5\t0\n",
               plainWeights, false,
               "Class number \"0\" is outside the numbers 1 to 2 of the classes defined so far in class mask file "
               "at line 9."},
        BadMap{"ExtendedFractionThatIsNoNumber", "%6\t5e30\t0\t0\t0\n%1\tA\n", plainWeights, false,
               "Error parsing ESOM extended dimensions: field 1 \"5e30\" is not the digits of a fraction in class "
               "mask file at line 1."},
        BadMap{"ExtendedScaleEmpty", "%6\t0\t0\t\t0\n%1\tA\n", plainWeights, false,
               "Error parsing ESOM extended dimensions: field 3 \"\" is not the digits of a fraction in class mask "
               "file at line 1."},
        BadMap{"ExtendedOffsetThatIsNoNumber", "%6\t0\t-1.5\t0\t0\n%1\tA\n", plainWeights, false,
               "Error parsing ESOM extended dimensions: field 2 \"-1.5\" is not a whole number from -2147483648 to "
               "2147483647 in class mask file at line 1."},
        BadMap{"ExtendedBaseBeyond32Bits", "%6\t0\t0\t0\t2147483648\n%1\tA\n", plainWeights, false,
               "Error parsing ESOM extended dimensions: field 4 \"2147483648\" is not a whole number from "
               "-2147483648 to 2147483647 in class mask file at line 1."},
        // Lines are as long as PDB lines may be, so that a file without line ends cannot exhaust the memory.
        BadMap{"WeightLineLongerThanAnyLine", plainClasses,
               "% 3 2\n% 2\n0\t0" + std::string((1 << 20) - 2, ' ') + "\n", false,
               "Line longer than 1048576 characters in weight file at line 3."},
        BadMap{"ClassLineLongerThanAnyLine", "%6\n%1\t" + std::string(1 << 20, 'A') + "\n", plainWeights, false,
               "Line longer than 1048576 characters in class mask file at line 2."}),
    [](testing::TestParamInfo<BadMap> const& info) { return info.param.name; });
