#include "schemes/travo/classifier/turn/Classes.h"

#include <cmath>
#include <fstream>
#include <ios>
#include <sstream>
#include <stdexcept>

#include "tools/File.h"
#include "tools/String.h"

namespace Schemes::TRAVO::Classifier::Turn {

namespace {

// The stream failure of a missing map file, with the message alone as its text.
class FileNotFound : public std::ios_base::failure {
public:
    explicit FileNotFound(std::string const& path)
        : std::ios_base::failure("File not found: " + path), message("File not found: " + path) {}
    char const* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

void openOrThrow(std::ifstream& file, std::string const& path) {
    file.open(path);
    if (!file) throw FileNotFound(path);
}

// A mean or deviation that is no finite number, a deviation of 0 or below, or a short line would make every turn
// of the map fall to one neuron, or fail, in silence; such a file is refused while the maps are loaded.
void checkMeanStdDevLine(std::vector<double> const& values, unsigned long featureCount, unsigned long line) {
    char const* const name = line == 1 ? "means" : "standard deviations";
    if (values.size() < featureCount)
        throw std::runtime_error("line " + std::to_string(line) + " holds " + std::to_string(values.size()) + " " +
                                 name + ", fewer than the " + std::to_string(featureCount) + " features of the map");
    for (unsigned long i = 0; i < featureCount; ++i) {
        bool const finite = std::isfinite(values[i]);
        if (finite && (line == 1 || values[i] > 0.0)) continue;
        std::ostringstream message;
        message << "line " << line << ", value " << i + 1 << ": ";
        if (finite) message << "standard deviation " << values[i] << " is not above 0";
        else message << values[i] << " is not a finite number";
        throw std::runtime_error(message.str());
    }
}

} // namespace

Classes::Classes()
    : categoryNames{"normal", "reverse", "open"},
      startAngles{Protein::Residue::OMEGA, Protein::Residue::PHI, Protein::Residue::OMEGA},
      lengthRanges{{3, 6}, {2, 6}, {4, 6}} {
    // Normal and open runs: omega of the front, then phi, psi, omega of every inner residue (3L - 5 angles).
    // Reverse runs: phi, psi, omega of every residue but the back, then phi and psi of the back (3L - 1).
    angleCounts.resize(3);
    for (unsigned long category = 0; category < 3; ++category)
        for (unsigned long length = lengthRanges[category].first; length <= lengthRanges[category].second; ++length)
            angleCounts[category][length] = category == Categories::REVERSE ? 3 * length - 1 : 3 * length - 5;
}

Classes::Classes(std::string const& esomPath) : Classes() { loadData(esomPath); }

Classes::~Classes() = default;

void Classes::loadData(std::string const& esomPath) {
    esoms.resize(esoms.size() + 3);
    means.resize(means.size() + 3);
    standardDeviations.resize(standardDeviations.size() + 3);
    for (unsigned long category = 0; category < 3; ++category) {
        auto const c = static_cast<Categories::turnCategories_enum>(category);
        for (unsigned long length = lengthRanges[category].first; length <= lengthRanges[category].second; ++length) {
            std::string const prefix = esomPath + categoryNames[category] + "-" + std::to_string(length);
            loadESOM(prefix + ".cmx", prefix + ".wts", c, length);
            loadMeanStdDev(prefix + ".msd", c, length);
        }
    }
}

void Classes::loadESOM(std::string const& classMaskPath, std::string const& weightPath,
                       Categories::turnCategories_enum category, unsigned long length) {
    std::string const classMaskFile = Tools::File::getAbsolutePath(classMaskPath);
    std::string const weightFile = Tools::File::getAbsolutePath(weightPath);
    std::ifstream classMask;
    openOrThrow(classMask, classMaskFile);
    std::ifstream weights;
    openOrThrow(weights, weightFile);
    try {
        esoms.at(category)[length] = std::make_unique<ESOM::ESOM>(classMask, weights);
    } catch (std::exception const& e) {
        throw std::runtime_error("Error loading ESOM files " + classMaskFile + " " + weightFile + ": " + e.what());
    }
}

void Classes::loadMeanStdDev(std::string const& path, Categories::turnCategories_enum category,
                             unsigned long length) {
    std::string const file = Tools::File::getAbsolutePath(path);
    std::ifstream in;
    // Without its means and deviations no turn of the map could be classified.
    openOrThrow(in, file);
    try {
        std::string line;
        unsigned long number = 0;
        for (auto* table : {&means, &standardDeviations}) {
            std::vector<double> values;
            if (std::getline(in, line)) {
                Tools::String::rtrim(line);
                std::vector<std::string> fields;
                Tools::String::splitByTab(fields, line);
                values.reserve(fields.size());
                for (std::string const& field : fields) values.push_back(std::strtod(field.c_str(), nullptr));
            }
            checkMeanStdDevLine(values, angleCounts.at(category).at(length), ++number);
            table->at(category).emplace(length, std::move(values));
        }
    } catch (std::exception const& e) {
        throw std::runtime_error("Error loading mean and standard deviation file " + file + ": " + e.what());
    }
}

unsigned long Classes::countAngles(TurnRecord const& turn) const {
    return angleCounts.at(turn.category).at(turn.backResidueId - turn.frontResidueId + 1);
}

void Classes::appendAngles(std::vector<double>& angles, Protein::Chain const& chain, TurnRecord const& turn,
                           unsigned long count) const {
    chain.getTorsionAngles(angles, turn.frontResidueId, startAngles.at(turn.category), count);
}

void Classes::toDegrees(std::vector<double>& angles, std::size_t first) {
    for (std::size_t i = first; i < angles.size(); ++i) angles[i] = angles[i] * 180.0 / 3.14159265;
}

void Classes::getTorsionAngles(std::vector<double>& angles, Protein::Chain const& chain,
                               TurnRecord const& turn) const {
    std::size_t const first = angles.size();
    appendAngles(angles, chain, turn, countAngles(turn));
    toDegrees(angles, first);
}

void Classes::omegaTransformTorsionAngles(std::vector<double>& angles, TurnRecord const& turn) const {
    unsigned long const start = startAngles.at(turn.category);
    for (std::size_t i = 0; i < angles.size(); ++i) {
        if ((start + 1 + i) % 3 != 0) continue;
        angles[i] += 90.0;
        if (angles[i] > 180.0) angles[i] -= 360.0;
    }
}

void Classes::zTransformTorsionAngles(std::vector<double>& angles, TurnRecord const& turn) const {
    unsigned long const length = turn.backResidueId - turn.frontResidueId + 1;
    std::vector<double> const& mean = means.at(turn.category).at(length);
    std::vector<double> const& deviation = standardDeviations.at(turn.category).at(length);
    for (std::size_t i = 0; i < angles.size(); ++i) angles[i] = (angles[i] - mean.at(i)) / deviation.at(i);
}

void Classes::setClass(TurnRecord& turn, std::vector<double> const& features) const {
    unsigned long const length = turn.backResidueId - turn.frontResidueId + 1;
    ESOM::ESOM const& map = *esoms.at(turn.category).at(length);
    turn.classification = map.getClosestNeuron(features)->getClass();
    turn.comment = categoryNames[turn.category] + "_" + std::to_string(length) + " " + map.getClass(turn.classification);
}

void Classes::classify(std::vector<TurnRecord>& turns, Protein::Chain const& chain) const {
    std::vector<double> features;
    for (TurnRecord& turn : turns) {
        features.clear();
        getTorsionAngles(features, chain, turn);
        omegaTransformTorsionAngles(features, turn);
        zTransformTorsionAngles(features, turn);
        setClass(turn, features);
    }
}

} // namespace Schemes::TRAVO::Classifier::Turn
