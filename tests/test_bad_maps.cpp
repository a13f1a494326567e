// Map sets through the built programs, within a modest memory limit: one that cannot serve a run ends the set-up
// with "Error creating classifier: " and status 1 before any structure is read, whatever a map's header declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"

namespace {

// A copy of a bundled map set in the directory.
std::string copyMaps(TempDir const& dir, std::string const& set) {
    std::string const maps = dir.mkdir("maps");
    std::filesystem::copy(VARN_SOURCE_DIR "/data/maps/" + set, maps);
    return maps;
}

// The file without its last line; the number of lines left.
unsigned long dropLastLine(std::string const& path) {
    std::string text = readFile(path);
    text.erase(text.rfind('\n', text.size() - 2) + 1);
    writeFile(path, text);
    return std::count(text.begin(), text.end(), '\n');
}

// The start of the message on a map that cannot be loaded.
std::string loadError(std::string const& maps, std::string const& map) {
    return "Error loading ESOM files " + maps + map + ".cmx " + maps + map + ".wts: ";
}

// A copy of a bundled set with the last line of one of a map's files dropped, and the message on it.
std::pair<std::string, std::string> withoutLastLine(TempDir const& dir, std::string const& set, std::string const& map,
                                                    bool weightFile) {
    std::string const maps = copyMaps(dir, set);
    unsigned long const lines = dropLastLine(maps + map + (weightFile ? ".wts" : ".cmx"));
    // The count in the header line "% <count>" that opens the class-mask file.
    unsigned long const count = std::stoul(readFile(maps + map + ".cmx").substr(1));
    std::string const file = weightFile ? "weight file" : "class mask file";
    return {maps, loadError(maps, map) + (weightFile ? "Weights" : "Classes") + " for " + std::to_string(count - 1) +
                      " of the " + std::to_string(count) + " neurons only: " + file + " ends at line " +
                      std::to_string(lines) + "."};
}

// A copy of a bundled set in which one file is a link to /dev/zero: a file without line ends that never ends.
std::string withEndlessFile(TempDir const& dir, std::string const& set, std::string const& file) {
    std::string const maps = copyMaps(dir, set);
    std::filesystem::remove(maps + file);
    std::filesystem::create_symlink("/dev/zero", maps + file);
    return maps;
}

struct MapSet {
    char const* name;
    bool mainScheme;
    // Writes the maps into the test's directory and gives the path prefix and the expected text after "Error
    // creating classifier: ", or an empty text when the run must succeed.
    std::function<std::pair<std::string, std::string>(TempDir const&)> prepare;
};

void PrintTo(MapSet const& set, std::ostream* out) { *out << set.name; }

class MapSetTest : public testing::TestWithParam<MapSet> {};

std::string const travoMaps = VARN_SOURCE_DIR "/data/maps/travo/";

} // namespace

TEST_P(MapSetTest, RefusedBeforeAnyOutputOrRun) {
    MapSet const& set = GetParam();
    TempDir const dir;
    std::string const in = dir.mkdir("in"), out = dir.mkdir("out");
    std::filesystem::copy(VARN_TEST_DATA "/1orc.pdb", in + "1orc.pdb");
    auto const [maps, message] = set.prepare(dir);
    std::string const program = set.mainScheme ? VARN_BINARY : VARN_TRAVO_BINARY;
    Outcome const run = runInBoundedMemory(program, {"-e", maps, in, out, "1"});
    if (message.empty()) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_NE(readFile(out + "1orc.pdb").find("\nTURN  "), std::string::npos);
        return;
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Initializing\n");
    EXPECT_EQ(run.err, "Error creating classifier: " + message + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapSetTest,
    testing::Values(
        MapSet{"SecondSchemeMapsForTheMainScheme", true,
               [](TempDir const&) {
                   std::string const message = "4 features in weight file, fewer than the 8 that normal turns of "
                                               "length 3 need.";
                   return std::pair{travoMaps, loadError(travoMaps, "normal-3") + message};
               }},
        // 36 bytes that declare 121 million neurons of eight features: 19 GB.
        MapSet{"HeaderOfAHugeMap", true,
               [](TempDir const& dir) {
                   std::string const maps = copyMaps(dir, "varn");
                   writeFile(maps + "normal-3.wts", "% 11000 11000\n% 8\n");
                   writeFile(maps + "normal-3.cmx", "%121000000\n%1\tA\n0\t0\n");
                   std::string const message = "Header declares 121000000 neurons of 8 features, but only 0 bytes "
                                               "follow in weight file at line 2.";
                   return std::pair{maps, loadError(maps, "normal-3") + message};
               }},
        MapSet{"WeightFileWithoutItsLastLine", true,
               [](TempDir const& dir) { return withoutLastLine(dir, "varn", "normal-5", true); }},
        MapSet{"ClassFileWithoutItsLastLine", false,
               [](TempDir const& dir) { return withoutLastLine(dir, "travo", "open-4", false); }},
        MapSet{"UnreadableMean", false,
               [](TempDir const& dir) {
                   std::string const maps = copyMaps(dir, "travo");
                   writeFile(maps + "normal-4.msd", "abc" + readFile(maps + "normal-4.msd").substr(3));
                   return std::pair{maps, "Error loading mean and standard deviation file " + maps +
                                              "normal-4.msd: line 1, value 1: \"abc\" is not a number"};
               }},
        // One neuron of as many features as the longest line holds loads within the limit; its turns use the
        // first eight.
        MapSet{"OneNeuronOfManyFeatures", true,
               [](TempDir const& dir) {
                   std::string const maps = copyMaps(dir, "varn");
                   std::string weights = "% 1 1\n% 524288\n0";
                   for (int j = 1; j < 524288; ++j) weights += "\t0";
                   writeFile(maps + "normal-3.wts", weights + "\n");
                   writeFile(maps + "normal-3.cmx", "%1\n%0\tother\n0\t0\n");
                   return std::pair{maps, std::string()};
               }},
        // The weights of a map with every number made a word, as by sed '/^[^%#]/s/[0-9.]\+/x/g'.
        MapSet{"WeightsThatAreNoNumbers", true,
               [](TempDir const& dir) {
                   std::string const maps = copyMaps(dir, "varn");
                   std::string const path = maps + "normal-5.wts";
                   std::regex const number("[0-9.]+");
                   std::istringstream lines(readFile(path));
                   std::string weights;
                   for (std::string line; std::getline(lines, line);) {
                       bool const header = line[0] == '%' || line[0] == '#';
                       weights += (header ? line : std::regex_replace(line, number, "x")) + "\n";
                   }
                   writeFile(path, weights);
                   return std::pair{maps, loadError(maps, "normal-5") +
                                              "Weight 1 \"x\" is not a number in weight file at line 4."};
               }},
        // Map files without line ends end at the longest line, long before the memory does.
        MapSet{"WeightFileWithoutLineEnds", true,
               [](TempDir const& dir) {
                   std::string const maps = withEndlessFile(dir, "varn", "reverse-2.wts");
                   return std::pair{maps, loadError(maps, "reverse-2") +
                                              "Line longer than 1048576 characters in weight file at line 1."};
               }},
        MapSet{"MeansWithoutLineEnds", false,
               [](TempDir const& dir) {
                   std::string const maps = withEndlessFile(dir, "travo", "open-6.msd");
                   return std::pair{maps, "Error loading mean and standard deviation file " + maps +
                                              "open-6.msd: line 1 is longer than 1048576 characters"};
               }}),
    [](testing::TestParamInfo<MapSet> const& info) { return info.param.name; });
