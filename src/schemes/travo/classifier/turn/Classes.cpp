/*
 * Loads, for each turn category and length, a self-organizing map and a line each of feature means
 * and standard deviations, and refuses files that could not fit the turns; it then classifies turn
 * records. classify takes each record through getTorsionAngles (angles appended in radians, then
 * turned into degrees), omegaTransformTorsionAngles, zTransformTorsionAngles and setClass, which
 * finds the nearest neuron in the map for the record's category and length. The default
 * constructor fills the tables of category names, start angles, length ranges and angle counts,
 * and loadData reads them to name and check every file. Loading errors become exceptions that name
 * the file.
 */
#include "schemes/travo/classifier/turn/Classes.h"

#include <cmath>
#include <fstream>
#include <ios>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "tools/File.h"
#include "tools/LineReader.h"
#include "tools/String.h"

namespace Schemes::TRAVO::Classifier::Turn {

namespace {

// The stream failure of a missing map file, with the message alone as its text.
class FileNotFound : public std::ios_base::failure {
public:
    explicit FileNotFound(std::string const& path)
        : std::ios_base::failure("File not found: " + path), message("File not found: " + path) {}
    // Returns the member's own copy of the text, because the base class's what() may add the error
    // code's description to the message.
    char const* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

// Opens the path and throws FileNotFound when the stream is failed afterwards, so a missing file
// is reported apart from a malformed one.
void openOrThrow(std::ifstream& file, std::string const& path) {
    file.open(path);
    if (!file) throw FileNotFound(path);
}

// A mean or deviation that is no number or no finite one, a deviation of 0 or below, or a short line would make
// every turn of the map fall to one neuron, or fail, in silence; such a file is refused while the maps are loaded.
// Returns the values of the line, of which the map's features use the first featureCount.
std::vector<double> readMeanStdDevLine(std::string const& text, unsigned long featureCount, unsigned long line) {
    char const* const name = line == 1 ? "means" : "standard deviations";
    std::vector<std::string> fields;
    Tools::String::splitByTab(fields, text);
    if (fields.size() < featureCount)
        throw std::runtime_error("line " + std::to_string(line) + " holds " + std::to_string(fields.size()) + " " +
                                 name + ", fewer than the " + std::to_string(featureCount) + " features of the map");
    std::vector<double> values;
    values.reserve(fields.size());
    for (std::string const& field : fields) {
        std::optional<double> const value = Tools::String::parseDouble(field);
        // A field that does not parse is stored as 0, which keeps the positions aligned; the
        // checks below throw for it only when it lies among the first featureCount.
        values.push_back(value.value_or(0.0));
        // Values past the feature count are kept but not checked: with 7 features, an eighth field
        // "x" is stored as 0 without error.
        if (values.size() > featureCount) continue;
        std::ostringstream message;
        message << "line " << line << ", value " << values.size() << ": ";
        if (!value) message << '"' << field << "\" is not a number";
        else if (!std::isfinite(values.back())) message << values.back() << " is not a finite number";
        else if (line == 2 && values.back() <= 0.0)
            message << "standard deviation " << values.back() << " is not above 0";
        else continue;
        throw std::runtime_error(message.str());
    }
    // The result may hold more than featureCount values; zTransformTorsionAngles reads only as
    // many as the turn has angles.
    return values;
}

} // namespace

// Every table is indexed by the category value (NORMAL 0, REVERSE 1, OPEN 2), so the three entries
// of each must follow the enum's order.
Classes::Classes()
    : categoryNames{"normal", "reverse", "open"},
      startAngles{Protein::Residue::OMEGA, Protein::Residue::PHI, Protein::Residue::OMEGA},
      lengthRanges{{3, 6}, {2, 6}, {4, 6}} {
    // Normal and open runs: omega of the front, then phi, psi, omega of every inner residue (3L - 5 angles).
    // Reverse runs: phi, psi, omega of every residue but the back, then phi and psi of the back (3L - 1).
    angleCounts.resize(3);
    // The counts work out as follows: normal lengths 3 to 6 give 4, 7, 10 and 13 angles; reverse
    // lengths 2 to 6 give 5, 8, 11, 14 and 17; open lengths 4 to 6 give 7, 10 and 13. These twelve
    // pairs are the only ones countAngles accepts.
    for (unsigned long category = 0; category < 3; ++category)
        for (unsigned long length = lengthRanges[category].first; length <= lengthRanges[category].second; ++length)
            angleCounts[category][length] = category == Categories::REVERSE ? 3 * length - 1 : 3 * length - 5;
}

// Delegates first so the tables exist before loadData reads lengthRanges and angleCounts; a call
// made in a constructor body reaches Classes' own steps, not the overrides.
Classes::Classes(std::string const& esomPath) : Classes() { loadData(esomPath); }

Classes::~Classes() = default;

void Classes::loadData(std::string const& esomPath) {
    // Slots are made before anything is loaded because loadESOM and loadMeanStdDev store through
    // at(category), which throws on a missing slot.
    esoms.resize(esoms.size() + 3);
    means.resize(means.size() + 3);
    standardDeviations.resize(standardDeviations.size() + 3);
    for (unsigned long category = 0; category < 3; ++category) {
        auto const c = static_cast<Categories::turnCategories_enum>(category);
        for (unsigned long length = lengthRanges[category].first; length <= lengthRanges[category].second; ++length) {
            // The prefix is joined by plain concatenation, so a directory needs its trailing
            // separator: "maps/" gives "maps/normal-3.cmx", ".wts" and ".msd". Loading stops at
            // the first file that throws.
            std::string const prefix = esomPath + categoryNames[category] + "-" + std::to_string(length);
            loadESOM(prefix + ".cmx", prefix + ".wts", c, length);
            loadMeanStdDev(prefix + ".msd", c, length);
        }
    }
}

void Classes::loadESOM(std::string const& classMaskPath, std::string const& weightPath,
                       Categories::turnCategories_enum category, unsigned long length) {
    // The absolute paths are used both to open the files and in every message.
    std::string const classMaskFile = Tools::File::getAbsolutePath(classMaskPath);
    std::string const weightFile = Tools::File::getAbsolutePath(weightPath);
    std::ifstream classMask;
    // Both files are opened before the map is built, so a missing one throws FileNotFound instead
    // of a wrapped error.
    openOrThrow(classMask, classMaskFile);
    std::ifstream weights;
    openOrThrow(weights, weightFile);
    std::string const failure = "Error loading ESOM files " + classMaskFile + " " + weightFile + ": ";
    std::unique_ptr<ESOM::ESOM> map;
    // Errors from the map's own reading are rethrown as runtime_error, prefixed with both file
    // paths.
    try {
        map = std::make_unique<ESOM::ESOM>(classMask, weights);
    } catch (std::exception const& e) {
        throw std::runtime_error(failure + e.what());
    }
    // A map made for other features (the other scheme's, or another length's) would fail every structure.
    unsigned long const needed = countFeatures(category, length);
    // Only a map with fewer features is refused and one with more is kept; a reverse map of length
    // 4 needs 11 features, so a weight file with 10 throws.
    if (map->countFeatures() < needed)
        throw std::runtime_error(failure + std::to_string(map->countFeatures()) + " features in weight file, fewer " +
                                 "than the " + std::to_string(needed) + " that " + categoryNames.at(category) +
                                 " turns of length " + std::to_string(length) + " need.");
    // The map is stored only after the check, so a refused map leaves no entry for its length.
    esoms.at(category)[length] = std::move(map);
}

void Classes::loadMeanStdDev(std::string const& path, Categories::turnCategories_enum category,
                             unsigned long length) {
    std::string const file = Tools::File::getAbsolutePath(path);
    std::ifstream in;
    // Without its means and deviations no turn of the map could be classified.
    openOrThrow(in, file);
    // The try starts after the open, so only reading errors get the file-path prefix, including an
    // out_of_range for a category and length with no angle count; FileNotFound passes through
    // unchanged.
    try {
        unsigned long const featureCount = angleCounts.at(category).at(length);
        Tools::LineReader lines(in);
        std::string line;
        unsigned long number = 0;
        // The first line read fills means and the second fills standardDeviations, both under the
        // same category and length.
        for (auto* table : {&means, &standardDeviations}) {
            Tools::LineReader::Read const read = lines.next(line);
            // A line that is too long is reported by its 1-based number; number + 1 gives it
            // because the increment comes later, at the emplace.
            if (read == Tools::LineReader::Read::TooLong)
                throw std::runtime_error("line " + std::to_string(number + 1) + " is longer than " +
                                         std::to_string(Tools::LineReader::longestLine) + " characters");
            // The line is trimmed at the right before splitting, so whatever rtrim strips does not
            // end up in the last field.
            Tools::String::rtrim(line);
            // emplace keeps an entry already stored for this length instead of replacing it.
            table->at(category).emplace(length, readMeanStdDevLine(line, featureCount, ++number));
        }
    } catch (std::exception const& e) {
        throw std::runtime_error("Error loading mean and standard deviation file " + file + ": " + e.what());
    }
}

unsigned long Classes::countFeatures(Categories::turnCategories_enum category, unsigned long length) const {
    // at() throws std::out_of_range for a category or length outside the table, for example a
    // normal turn of length 2.
    return angleCounts.at(category).at(length);
}

unsigned long Classes::countAngles(TurnRecord const& turn) const {
    // The length counts both ends: front 10 and back 14 make a turn of length 5, which in the
    // normal category has 10 angles.
    return angleCounts.at(turn.category).at(turn.backResidueId - turn.frontResidueId + 1);
}

void Classes::appendAngles(std::vector<double>& angles, Protein::Chain const& chain, TurnRecord const& turn,
                           unsigned long count) const {
    // The start angle sets where the run begins in the chain's torsion sequence: omega for normal
    // and open turns, phi for reverse ones.
    chain.getTorsionAngles(angles, turn.frontResidueId, startAngles.at(turn.category), count);
}

void Classes::toDegrees(std::vector<double>& angles, std::size_t first) {
    // Converts only the entries from first on and leaves earlier values in the vector untouched.
    for (std::size_t i = first; i < angles.size(); ++i) angles[i] = angles[i] * 180.0 / 3.14159265;
}

void Classes::getTorsionAngles(std::vector<double>& angles, Protein::Chain const& chain,
                               TurnRecord const& turn) const {
    // Keeps the position where this turn's angles start, so only they are converted.
    std::size_t const first = angles.size();
    appendAngles(angles, chain, turn, countAngles(turn));
    toDegrees(angles, first);
}

void Classes::omegaTransformTorsionAngles(std::vector<double>& angles, TurnRecord const& turn) const {
    unsigned long const start = startAngles.at(turn.category);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // Shifts only the entries whose position, offset by the turn's start angle, falls on every
        // third step; all other entries pass through unchanged.
        if ((start + 1 + i) % 3 != 0) continue;
        // Adds 90 degrees and wraps anything above 180 back by 360: 170 becomes 260 and then -100,
        // while -100 becomes -10.
        angles[i] += 90.0;
        if (angles[i] > 180.0) angles[i] -= 360.0;
    }
}

void Classes::zTransformTorsionAngles(std::vector<double>& angles, TurnRecord const& turn) const {
    unsigned long const length = turn.backResidueId - turn.frontResidueId + 1;
    std::vector<double> const& mean = means.at(turn.category).at(length);
    std::vector<double> const& deviation = standardDeviations.at(turn.category).at(length);
    // Each feature becomes its z-score against the mean and deviation at the same position: an
    // angle of 60 with mean 50 and deviation 20 gives 0.5. at() throws when the file held fewer
    // values than the turn has angles.
    for (std::size_t i = 0; i < angles.size(); ++i) angles[i] = (angles[i] - mean.at(i)) / deviation.at(i);
}

void Classes::setClass(TurnRecord& turn, std::vector<double> const& features) const {
    unsigned long const length = turn.backResidueId - turn.frontResidueId + 1;
    ESOM::ESOM const& map = *esoms.at(turn.category).at(length);
    // The record's classification is the class index of the map's neuron nearest to the features.
    turn.classification = map.getClosestNeuron(features)->getClass();
    // The comment reads, for example, "normal_4 " followed by the map's name for that class.
    turn.comment = categoryNames[turn.category] + "_" + std::to_string(length) + " " + map.getClass(turn.classification);
}

void Classes::classify(std::vector<TurnRecord>& turns, Protein::Chain const& chain) const {
    // One buffer is reused for all records and cleared before each.
    std::vector<double> features;
    for (TurnRecord& turn : turns) {
        features.clear();
        // The order matters: the shift works in degrees, so conversion comes first, and the
        // z-score is taken from the shifted values.
        getTorsionAngles(features, chain, turn);
        omegaTransformTorsionAngles(features, turn);
        zTransformTorsionAngles(features, turn);
        setClass(turn, features);
    }
}

} // namespace Schemes::TRAVO::Classifier::Turn
