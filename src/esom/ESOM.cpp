#include "esom/ESOM.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>

#include <unistd.h>

#include "tools/String.h"

namespace ESOM {

namespace {

// Reads a map file line by line with trailing white space removed; a blank line is an error.
class LineReader {
public:
    LineReader(std::istream& in, char const* fileName) : in(in), fileName(fileName) {}

    bool next(std::string& line) {
        if (!std::getline(in, line)) return false;
        ++number;
        Tools::String::rtrim(line);
        if (line.empty()) fail<std::out_of_range>("Blank line");
        return true;
    }

    // Throws an exception of type E with the message, the file and the line number.
    template <typename E>
    [[noreturn]] void fail(char const* message) const {
        throw E(std::string(message) + " in " + fileName + " at line " + std::to_string(number) + ".");
    }

private:
    std::istream& in;
    char const* fileName;
    unsigned long number = 0;
};

// Counts and numbers: base 0 (decimal, 0x hexadecimal, leading 0 octal), kept modulo 2^32; no number reads as 0.
unsigned long readCount(std::string const& text) {
    return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 0));
}

long readOffset(std::string const& text) { return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10)); }

double readDouble(std::string const& text) { return std::strtod(text.c_str(), nullptr); }

std::vector<std::string> splitFields(std::string const& line) {
    std::vector<std::string> fields;
    Tools::String::splitByTab(fields, line.substr(1));
    return fields;
}

// The extended header's offsets truncated toward zero; a value outside 64 bits cannot be used as an offset.
std::int64_t toOffset(double value) {
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
        throw std::runtime_error("Error parsing ESOM extended dimensions.");
    return static_cast<std::int64_t>(value);
}

// (value − offset) reduced into 0 .. modulus − 1, without overflowing for any offset.
std::int64_t reduce(std::int64_t value, std::int64_t offset, std::int64_t modulus) {
    std::int64_t const difference = value % modulus - offset % modulus;
    return (difference % modulus + modulus) % modulus;
}

// The machine's memory in bytes; unlimited when the system does not tell.
double physicalMemory() {
    long const pages = ::sysconf(_SC_PHYS_PAGES);
    long const pageSize = ::sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? static_cast<double>(pages) * static_cast<double>(pageSize) : DBL_MAX;
}

// The nearest-neuron scan over the map's scan table (see ESOM::scanTable): the neurons of a block are summed side
// by side in vectors of the machine's widest kind, each neuron over its features in order, so every distance is
// the same sum, and so the same choice, as one neuron after the other; ties and distances that are no number
// still go to the neuron listed first. Compiled once for each vector width; chooseScan picks the widest the
// processor has.
template <typename Vector>
[[gnu::always_inline]] inline std::size_t scanBlocks(double const* table, std::size_t total, std::size_t stride,
                                                      double const* query, std::size_t count) {
    constexpr std::size_t width = sizeof(Vector) / sizeof(double);
    constexpr std::size_t vectors = ESOM::scanLanes / width;
    std::size_t best = 0;
    double bestDistance = DBL_MAX;
    double const* block = table;
    for (std::size_t first = 0; first < total; first += ESOM::scanLanes, block += stride) {
        Vector sums[vectors] = {};
        for (std::size_t j = 0; j < count; ++j) {
            Vector const feature = Vector{} + query[j];
            for (std::size_t v = 0; v < vectors; ++v) {
                Vector weights;
                std::memcpy(&weights, block + j * ESOM::scanLanes + v * width, sizeof weights);
                Vector const difference = feature - weights;
                sums[v] += difference * difference;
            }
        }
        double distances[ESOM::scanLanes];
        std::memcpy(distances, sums, sizeof distances);
        std::size_t const lanes = std::min(ESOM::scanLanes, total - first);
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            if (distances[lane] < bestDistance) {
                bestDistance = distances[lane];
                best = first + lane;
            }
        }
    }
    return best;
}

using Scan = std::size_t (*)(double const*, std::size_t, std::size_t, double const*, std::size_t);

std::size_t scanPairs(double const* table, std::size_t total, std::size_t stride, double const* query,
                      std::size_t count) {
    using Vector = double __attribute__((vector_size(2 * sizeof(double))));
    return scanBlocks<Vector>(table, total, stride, query, count);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] std::size_t scanQuads(double const* table, std::size_t total, std::size_t stride,
                                              double const* query, std::size_t count) {
    using Vector = double __attribute__((vector_size(4 * sizeof(double))));
    return scanBlocks<Vector>(table, total, stride, query, count);
}

[[gnu::target("avx512f")]] std::size_t scanOctets(double const* table, std::size_t total, std::size_t stride,
                                                 double const* query, std::size_t count) {
    using Vector = double __attribute__((vector_size(8 * sizeof(double))));
    return scanBlocks<Vector>(table, total, stride, query, count);
}
#endif

Scan chooseScan() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return scanOctets;
    if (__builtin_cpu_supports("avx2")) return scanQuads;
#endif
    return scanPairs;
}

} // namespace

ESOM::ESOM(std::istream& classMask, std::istream& weights) {
    readWeights(weights);
    if (neurons.empty()) throw std::runtime_error("No neurons in weight file.");
    readClasses(classMask);
    arrangeByFeature();
}

ESOM::ESOM(unsigned long width, unsigned long height, unsigned long featureCount) {
    initESOM(width, height, featureCount);
    arrangeByFeature();
}

ESOM::ESOM(unsigned long width, unsigned long height, std::vector<std::vector<double>> const& weights,
           std::vector<unsigned int> const& classes, std::vector<std::string> const& names) {
    if (weights.empty()) throw std::out_of_range("No weight vectors for ESOM.");
    initESOM(width, height, weights[0].size());
    if (weights.size() > neurons.size()) throw std::out_of_range("More weight vectors than ESOM neurons.");
    if (classes.size() < weights.size()) throw std::out_of_range("Fewer classes than weight vectors for ESOM.");
    // Weight vectors may differ in length, so the table is laid out anew with each neuron's own length.
    unsigned long total = 0;
    for (unsigned long n = 0; n < neurons.size(); ++n)
        total += n < weights.size() ? weights[n].size() : featureCount;
    std::vector<double> table(total, 0.0);
    double* row = table.data();
    for (unsigned long n = 0; n < neurons.size(); ++n) {
        Neuron& neuron = neurons[n];
        neuron.weights = row;
        if (n < weights.size()) {
            neuron.featureCount = weights[n].size();
            neuron.classIndex = classes[n];
            std::copy(weights[n].begin(), weights[n].end(), row);
        }
        row += neuron.featureCount;
    }
    weightTable.swap(table);
    classNames = names;
    arrangeByFeature();
}

void ESOM::initESOM(unsigned long width, unsigned long height, unsigned long features) {
    columns = width;
    rows = height;
    featureCount = features;
    // Both dimensions are below 2^32, so their product fits; the table's size may not. A map that needs more
    // memory than the machine has is refused before anything is allocated, instead of failing or thrashing. The
    // weights are held twice, once for the neurons and once for the scan.
    unsigned long const count = width * height;
    double const bytes =
        static_cast<double>(count) * (2.0 * static_cast<double>(features) * sizeof(double) + sizeof(Neuron));
    if ((features != 0 && count > weightTable.max_size() / features) || bytes > physicalMemory())
        throw std::length_error("ESOM dimensions too large.");
    weightTable.assign(count * features, 0.0);
    neurons.reserve(count);
    for (unsigned long n = 0; n < count; ++n) neurons.emplace_back(n, 0, weightTable.data() + n * features, features);
}

void ESOM::readWeights(std::istream& in) {
    LineReader reader(in, "weight file");
    std::string line;
    std::vector<std::string> fields;
    unsigned long counted = 0;
    unsigned long dataIndex = 0;
    unsigned long features = 0;
    while (reader.next(line)) {
        if (line[0] == '#') continue;
        if (line[0] == '%' && counted == 0) {
            fields.clear();
            Tools::String::splitByWhitespace(fields, line.substr(1));
            if (fields.size() < 2) throw std::runtime_error("Error parsing ESOM dimensions in weight file.");
            rows = readCount(fields[0]);
            columns = readCount(fields[1]);
        } else if (line[0] == '%' && counted == 1) {
            features = readCount(line.substr(1));
            initESOM(columns, rows, features);
        } else if (line[0] != '%') {
            if (dataIndex >= neurons.size())
                reader.fail<std::out_of_range>("Data line without a neuron (more data lines than neurons, or "
                                               "data before the dimension lines)");
            if (features > 0) {
                fields.clear();
                Tools::String::splitByTab(fields, line);
                if (fields.size() < features) reader.fail<std::out_of_range>("Fewer weights than features");
                double* weights = neurons[dataIndex].weights;
                for (unsigned long j = 0; j < features; ++j) weights[j] = readDouble(fields[j]);
            }
            ++dataIndex;
        }
        ++counted;
    }
}

void ESOM::readClasses(std::istream& in) {
    LineReader reader(in, "class mask file");
    std::string line;
    bool header = false;
    std::int64_t neuronOffset = 0;
    double classScale = 0.0;
    std::int64_t classBase = 0;
    std::int64_t classOffset = 0;
    auto const neuronCount = static_cast<std::int64_t>(neurons.size());
    while (reader.next(line)) {
        if (line[0] == '%' && !header) {
            header = true;
            std::vector<std::string> const fields = splitFields(line);
            if (fields.empty()) throw std::runtime_error("No number of neurons present in class mask file.");
            if (fields.size() == 5) {
                // Fields 1 and 3 are the digits after a decimal point.
                neuronOffset = toOffset(static_cast<double>(readOffset(fields[2])) +
                                        readDouble("0." + fields[1]) * static_cast<double>(columns * rows));
                classScale = readDouble("0." + fields[3]);
                classBase = readOffset(fields[4]);
            }
            if (readCount(fields[0]) != columns * rows)
                throw std::runtime_error("Number of neurons in weights does not match number of neurons in classes.");
        } else if (line[0] == '%') {
            std::vector<std::string> const fields = splitFields(line);
            if (fields.size() < 2) reader.fail<std::out_of_range>("Class line with fewer than two fields");
            classNames.push_back(fields[1]);
            classOffset =
                toOffset(static_cast<double>(classNames.size()) * classScale + static_cast<double>(classBase));
        } else {
            if (!header) throw std::runtime_error("No header line in class mask file.");
            if (classNames.empty()) reader.fail<std::runtime_error>("Data line before any class line");
            std::vector<std::string> fields;
            Tools::String::splitByTab(fields, line);
            if (fields.size() < 2) reader.fail<std::out_of_range>("Data line with fewer than two fields");
            auto const classCount = static_cast<std::int64_t>(classNames.size());
            std::int64_t const neuron = reduce(readCount(fields[0]), neuronOffset, neuronCount);
            neurons[neuron].classIndex = reduce(readCount(fields[1]), classOffset, classCount);
        }
    }
    if (!header) throw std::runtime_error("No header line in class mask file.");
    if (classNames.empty()) throw std::runtime_error("No class lines in class mask file.");
}

void ESOM::arrangeByFeature() {
    mostWeights = 0;
    fewestWeights = neurons.empty() ? 0 : neurons.front().featureCount;
    for (Neuron const& neuron : neurons) {
        mostWeights = std::max(mostWeights, neuron.featureCount);
        fewestWeights = std::min(fewestWeights, neuron.featureCount);
    }
    std::size_t const blocks = (neurons.size() + scanLanes - 1) / scanLanes;
    scanTable.assign(blocks * mostWeights * scanLanes, 0.0);
    for (std::size_t n = 0; n < neurons.size(); ++n) {
        std::size_t const column = (n / scanLanes) * mostWeights * scanLanes + n % scanLanes;
        for (std::size_t j = 0; j < neurons[n].featureCount; ++j)
            scanTable[column + j * scanLanes] = neurons[n].weights[j];
    }
}

Neuron const* ESOM::getClosestNeuron(std::vector<double> const& features) const {
    if (neurons.empty()) throw std::out_of_range("ESOM without neurons.");
    if (features.size() > fewestWeights) throw std::out_of_range("More features than ESOM weights.");
    static Scan const scan = chooseScan();
    return &neurons[scan(scanTable.data(), neurons.size(), mostWeights * scanLanes, features.data(), features.size())];
}

std::string const& ESOM::getClass(std::vector<double> const& features) const {
    return getClass(getClosestNeuron(features)->getClass());
}

std::string const& ESOM::getClass(unsigned long classIndex) const {
    if (classIndex >= classNames.size())
        throw std::out_of_range("No ESOM class with index " + std::to_string(classIndex) + ".");
    return classNames[classIndex];
}

std::ostream& ESOM::print(std::ostream& out, char separator) const {
    for (Neuron const& neuron : neurons) {
        std::string const& name = getClass(neuron.classIndex);
        out << neuron.neuronId << separator << name;
        for (double const weight : neuron.getWeights()) out << separator << weight;
        out << std::endl;
    }
    return out;
}

} // namespace ESOM
