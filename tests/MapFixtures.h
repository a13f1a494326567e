#ifndef VARN_TESTS_MAPFIXTURES_H
#define VARN_TESTS_MAPFIXTURES_H

// Crafted self-organizing map files for the turn stage's tests.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace MapFixtures {

// One row of neurons; neuron n has weights[n] and class classes[n].
struct Map {
    std::vector<std::vector<double>> weights;
    std::vector<unsigned long> classes;
    std::vector<std::string> classNames;
};

inline void writeMap(std::string const& prefix, Map const& map) {
    std::ostringstream weights;
    weights << "% 1 " << map.weights.size() << "\n% " << map.weights.front().size() << "\n";
    for (auto const& row : map.weights) {
        for (std::size_t j = 0; j < row.size(); ++j) weights << (j ? "\t" : "") << row[j];
        weights << "\n";
    }
    std::ostringstream classes;
    classes << "%" << map.weights.size() << "\n";
    for (std::size_t k = 0; k < map.classNames.size(); ++k) classes << "%" << k + 1 << "\t" << map.classNames[k] << "\n";
    for (std::size_t n = 0; n < map.classes.size(); ++n) classes << n << "\t" << map.classes[n] << "\n";
    std::ofstream(prefix + ".wts") << weights.str();
    std::ofstream(prefix + ".cmx") << classes.str();
}

using Key = std::pair<int, unsigned long>; // category, length

inline unsigned long angleCount(int category, unsigned long length) {
    return category == 1 ? 3 * length - 1 : 3 * length - 5;
}

// A ".msd" file that leaves count features as they are: means 0, standard deviations 1.
inline void writeMeanStdDev(std::string const& prefix, unsigned long count) {
    std::string means, deviations;
    for (unsigned long i = 0; i < count; ++i) {
        means += i ? "\t0" : "0";
        deviations += i ? "\t1" : "1";
    }
    std::ofstream(prefix + ".msd") << means << "\n" << deviations << "\n";
}

// The twelve maps under the prefix, each a single zero neuron of class "only" unless given; featuresPerAngle is 2
// for the main scheme and 1 for the second, whose maps also get a ".msd" file.
inline void writeMapSet(std::string const& prefix, unsigned long featuresPerAngle, std::map<Key, Map> const& given = {}) {
    char const* const names[] = {"normal", "reverse", "open"};
    std::pair<unsigned long, unsigned long> const lengths[] = {{3, 6}, {2, 6}, {4, 6}};
    for (int category = 0; category < 3; ++category)
        for (unsigned long length = lengths[category].first; length <= lengths[category].second; ++length) {
            std::string const name = prefix + names[category] + "-" + std::to_string(length);
            auto const found = given.find({category, length});
            if (found != given.end()) writeMap(name, found->second);
            else writeMap(name, {{std::vector<double>(featuresPerAngle * angleCount(category, length), 0.0)}, {0}, {"only"}});
            if (featuresPerAngle == 1) writeMeanStdDev(name, angleCount(category, length));
        }
}

} // namespace MapFixtures

#endif
