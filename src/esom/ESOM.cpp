#include "esom/ESOM.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "tools/LineReader.h"
#include "tools/String.h"

namespace ESOM {

namespace {

// Reads a map file line by line with trailing white space removed; a blank line is an error, and so is a line longer
// than any line of the files read, so that a file without line ends cannot exhaust the memory.
class LineReader {
public:
    LineReader(std::istream& in, char const* fileName) : lines(in), fileName(fileName) {}

    bool next(std::string& line) {
        Tools::LineReader::Read const read = lines.next(line);
        if (read == Tools::LineReader::Read::End) return false;
        ++number;
        if (read == Tools::LineReader::Read::TooLong)
            fail<std::runtime_error>("Line longer than " + std::to_string(Tools::LineReader::longestLine) +
                                     " characters");
        Tools::String::rtrim(line);
        if (line.empty()) fail<std::out_of_range>("Blank line");
        return true;
    }

    // Throws an exception of type E with the message, the file and the line number.
    template <typename E>
    [[noreturn]] void fail(std::string const& message) const {
        throw E(message + " in " + fileName + " at line " + std::to_string(number) + ".");
    }

    // The same for a fault that shows only once the file has ended.
    template <typename E>
    [[noreturn]] void failAtEnd(std::string const& message) const {
        throw E(message + ": " + fileName + " ends at line " + std::to_string(number) + ".");
    }

private:
    Tools::LineReader lines;
    char const* fileName;
    unsigned long number = 0;
};

// Every number of the files is read in full: text where a number belongs would otherwise read as 0, or as the
// number it starts with, and change the map without a word.

// A value for a message: in quotes, without white space around it, and cut short when long.
std::string quoted(std::string text) {
    Tools::String::ltrim(text);
    Tools::String::rtrim(text);
    std::size_t constexpr longest = 40;
    return '"' + (text.size() > longest ? text.substr(0, longest) + "..." : text) + '"';
}

// Whether nothing but white space follows a number that ends at rest.
bool endsAt(std::string const& text, char const* rest) {
    return rest + std::strspn(rest, " \t\n\v\f\r") == text.c_str() + text.size();
}

// A count, or a neuron or class number: a whole number below 2^32, decimal, "0x" hexadecimal or with a leading 0
// octal, white space around it allowed.
unsigned long readCount(LineReader const& reader, std::string const& what, std::string const& text) {
    char const* const begin = text.c_str();
    char const* const digits = begin + std::strspn(begin, " \t\n\v\f\r");
    char* end = nullptr;
    unsigned long const value = std::strtoul(digits, &end, 0);
    // A sign is no digit: strtoul would take "-1" for the largest value.
    if (!std::isdigit(static_cast<unsigned char>(*digits)) || !endsAt(text, end) || value > UINT32_MAX)
        reader.fail<std::runtime_error>(what + " " + quoted(text) + " is not a whole number from 0 to 4294967295");
    return value;
}

// A field of the extended header that shifts a numbering: a whole decimal number of 32 bits with its sign.
long readOffset(LineReader const& reader, std::string const& what, std::string const& text) {
    char const* const begin = text.c_str();
    char* end = nullptr;
    long const value = std::strtol(begin, &end, 10);
    if (end == begin || !endsAt(text, end) || value < INT32_MIN || value > INT32_MAX)
        reader.fail<std::runtime_error>(what + " " + quoted(text) +
                                        " is not a whole number from -2147483648 to 2147483647");
    return value;
}

// A field of the extended header that holds the digits after a decimal point: 5 for 0.5, 25 for 0.25.
double readFraction(LineReader const& reader, std::string const& what, std::string const& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        reader.fail<std::runtime_error>(what + " " + quoted(text) + " is not the digits of a fraction");
    return std::strtod(("0." + text).c_str(), nullptr);
}

// A weight: a finite decimal number.
double readWeight(LineReader const& reader, unsigned long position, std::string const& text) {
    std::optional<double> const weight = Tools::String::parseDouble(text);
    if (!weight || !std::isfinite(*weight))
        reader.fail<std::runtime_error>("Weight " + std::to_string(position) + " " + quoted(text) + " is not a " +
                                        (weight ? "finite number" : "number"));
    return *weight;
}

// The position of the neuron or class that a number of a data line names, less the numbering's offset; a number
// outside the count of neurons or classes names none, where it would otherwise wrap to another.
std::int64_t readPosition(LineReader const& reader, std::string const& what, std::string const& text,
                          std::int64_t offset, std::int64_t count, char const* whose) {
    auto const number = static_cast<std::int64_t>(readCount(reader, what, text));
    if (number < offset || number - offset >= count)
        reader.fail<std::runtime_error>(what + " " + quoted(text) + " is outside the numbers " +
                                        std::to_string(offset) + " to " + std::to_string(offset + count - 1) + " of " +
                                        whose);
    return number - offset;
}

// The tab-separated fields of a line from a position on, one at a time: every tab ends a field, two tabs in a row
// give an empty field, and an empty rest has no field. Only the fields asked for are copied, so a line of any
// length costs no more than itself.
class Fields {
public:
    Fields(std::string const& line, std::size_t from) : line(line), begin(from < line.size() ? from : npos) {}

    // The next field, or false when the line has no further one.
    bool next(std::string& field) {
        if (begin == npos) return false;
        std::size_t const tab = line.find('\t', begin);
        field.assign(line, begin, tab == npos ? npos : tab - begin);
        begin = tab == npos ? npos : tab + 1;
        return true;
    }

private:
    static constexpr std::size_t npos = std::string::npos;
    std::string const& line;
    std::size_t begin;
};

// At most the first `most` fields of the line from a position on.
std::vector<std::string> splitFields(std::string const& line, std::size_t from, std::size_t most) {
    std::vector<std::string> fields;
    Fields rest(line, from);
    for (std::string field; fields.size() < most && rest.next(field);) fields.push_back(field);
    return fields;
}

// The bytes from the stream's position to its end, or none when it cannot tell (a pipe).
std::optional<unsigned long long> bytesLeft(std::istream& in) {
    std::streambuf& buffer = *in.rdbuf();
    std::streampos const here = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1)) return std::nullopt;
    std::streampos const end = buffer.pubseekoff(0, std::ios::end, std::ios::in);
    buffer.pubseekpos(here, std::ios::in);
    if (end == std::streampos(-1) || end < here) return std::nullopt;
    return static_cast<unsigned long long>(end - here);
}

// The machine's memory in bytes; unlimited when the system does not tell.
double physicalMemory() {
    long const pages = ::sysconf(_SC_PHYS_PAGES);
    long const pageSize = ::sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? static_cast<double>(pages) * static_cast<double>(pageSize) : DBL_MAX;
}

// The squared distances of the neurons of one block of the scan table (see ESOM::scanTable) to the query, lane by
// lane: weight j of the block's lanes starts at block + j * lanes. A narrow block, the last one, is copied row by
// row into a full row whose further lanes stay zero, so that it takes the same vector steps as the others.
template <typename Vector, bool narrow>
[[gnu::always_inline]] inline void sumBlock(double (&distances)[ESOM::scanLanes], double const* block,
                                            std::size_t lanes, double const* query, std::size_t count) {
    constexpr std::size_t width = sizeof(Vector) / sizeof(double);
    constexpr std::size_t vectors = ESOM::scanLanes / width;
    Vector sums[vectors] = {};
    double padded[ESOM::scanLanes] = {};
    for (std::size_t j = 0; j < count; ++j) {
        double const* row = block + j * lanes;
        if constexpr (narrow) {
            std::memcpy(padded, row, lanes * sizeof(double));
            row = padded;
        }
        Vector const feature = Vector{} + query[j];
        for (std::size_t v = 0; v < vectors; ++v) {
            Vector weights;
            std::memcpy(&weights, row + v * width, sizeof weights);
            Vector const difference = feature - weights;
            sums[v] += difference * difference;
        }
    }
    std::memcpy(distances, sums, sizeof distances);
}

// The nearest-neuron scan over the map's scan table: the neurons of a block are summed side by side in vectors of
// the machine's widest kind, each neuron over its features in order, so every distance is the same sum, and so
// the same choice, as one neuron after the other; ties and distances that are no number still go to the neuron
// listed first. Compiled once for each vector width; chooseScan picks the widest the processor has.
template <typename Vector>
[[gnu::always_inline]] inline std::size_t scanBlocks(double const* table, std::size_t total,
                                                      std::size_t mostWeights, double const* query, std::size_t count) {
    std::size_t best = 0;
    double bestDistance = DBL_MAX;
    double distances[ESOM::scanLanes];
    for (std::size_t first = 0; first < total; first += ESOM::scanLanes) {
        // The blocks before this one hold mostWeights values for each of their neurons.
        double const* const block = table + first * mostWeights;
        std::size_t const lanes = std::min(ESOM::scanLanes, total - first);
        if (lanes == ESOM::scanLanes) sumBlock<Vector, false>(distances, block, ESOM::scanLanes, query, count);
        else sumBlock<Vector, true>(distances, block, lanes, query, count);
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

std::size_t scanPairs(double const* table, std::size_t total, std::size_t mostWeights, double const* query,
                      std::size_t count) {
    using Vector = double __attribute__((vector_size(2 * sizeof(double))));
    return scanBlocks<Vector>(table, total, mostWeights, query, count);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] std::size_t scanQuads(double const* table, std::size_t total, std::size_t mostWeights,
                                              double const* query, std::size_t count) {
    using Vector = double __attribute__((vector_size(4 * sizeof(double))));
    return scanBlocks<Vector>(table, total, mostWeights, query, count);
}

[[gnu::target("avx512f")]] std::size_t scanOctets(double const* table, std::size_t total, std::size_t mostWeights,
                                                 double const* query, std::size_t count) {
    using Vector = double __attribute__((vector_size(8 * sizeof(double))));
    return scanBlocks<Vector>(table, total, mostWeights, query, count);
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
    placeNeurons(count);
}

void ESOM::placeNeurons(unsigned long count) {
    neurons.reserve(count);
    for (unsigned long n = 0; n < count; ++n)
        neurons.emplace_back(n, 0, weightTable.data() + n * featureCount, featureCount);
}

void ESOM::readWeights(std::istream& in) {
    LineReader reader(in, "weight file");
    std::string line;
    std::string field;
    unsigned long counted = 0;
    unsigned long declared = 0;
    unsigned long dataIndex = 0;
    while (reader.next(line)) {
        if (line[0] == '#') continue;
        if (line[0] == '%' && counted == 0) {
            std::istringstream words(line.substr(1));
            std::string height;
            std::string width;
            if (!(words >> height >> width)) throw std::runtime_error("Error parsing ESOM dimensions in weight file.");
            rows = readCount(reader, "Height", height);
            columns = readCount(reader, "Width", width);
        } else if (line[0] == '%' && counted == 1) {
            featureCount = readCount(reader, "Feature count", line.substr(1));
            declared = columns * rows;
            // The map grows with the weights read, so a header cannot make it larger than its file; one that the
            // rest of the file cannot fill is refused at once. Every data line holds at least one character, and
            // one per weight (a digit, or the tab before the next weight).
            std::optional<unsigned long long> const left = bytesLeft(in);
            if (left && declared > *left / std::max(featureCount, 1ul))
                reader.fail<std::runtime_error>("Header declares " + std::to_string(declared) + " neurons of " +
                                                std::to_string(featureCount) + " features, but only " +
                                                std::to_string(*left) + " bytes follow");
        } else if (line[0] != '%') {
            if (counted < 2 || dataIndex == declared)
                reader.fail<std::out_of_range>("Data line without a neuron (more data lines than neurons, or "
                                               "data before the dimension lines)");
            Fields weights(line, 0);
            for (unsigned long j = 0; j < featureCount; ++j) {
                if (!weights.next(field)) reader.fail<std::out_of_range>("Fewer weights than features");
                weightTable.push_back(readWeight(reader, j + 1, field));
            }
            ++dataIndex;
        }
        ++counted;
    }
    // A file cut at a line end would leave the last neurons at zero weights.
    if (dataIndex < declared)
        reader.failAtEnd<std::runtime_error>("Weights for " + std::to_string(dataIndex) + " of the " +
                                             std::to_string(declared) + " neurons only");
    placeNeurons(dataIndex);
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
    std::vector<bool> named(neurons.size(), false);
    unsigned long namedCount = 0;
    while (reader.next(line)) {
        if (line[0] == '%' && !header) {
            header = true;
            // Six fields at most: five make the extended header, and any other number only the plain one.
            std::vector<std::string> const fields = splitFields(line, 1, 6);
            if (fields.empty()) throw std::runtime_error("No number of neurons present in class mask file.");
            unsigned long const count = readCount(reader, "Neuron count", fields[0]);
            if (fields.size() == 5) {
                std::string const what = "Error parsing ESOM extended dimensions: field ";
                double const neuronShare = readFraction(reader, what + "1", fields[1]);
                long const neuronBase = readOffset(reader, what + "2", fields[2]);
                classScale = readFraction(reader, what + "3", fields[3]);
                classBase = readOffset(reader, what + "4", fields[4]);
                // Both offsets are a 32-bit number and at most the count of neurons or classes more: far within
                // 64 bits.
                neuronOffset = static_cast<std::int64_t>(static_cast<double>(neuronBase) +
                                                         neuronShare * static_cast<double>(columns * rows));
            }
            if (count != columns * rows)
                throw std::runtime_error("Number of neurons in weights does not match number of neurons in classes.");
        } else if (line[0] == '%') {
            std::vector<std::string> const fields = splitFields(line, 1, 2);
            if (fields.size() < 2) reader.fail<std::out_of_range>("Class line with fewer than two fields");
            classNames.push_back(fields[1]);
            classOffset = static_cast<std::int64_t>(static_cast<double>(classNames.size()) * classScale +
                                                    static_cast<double>(classBase));
        } else {
            if (!header) throw std::runtime_error("No header line in class mask file.");
            if (classNames.empty()) reader.fail<std::runtime_error>("Data line before any class line");
            std::vector<std::string> const fields = splitFields(line, 0, 2);
            if (fields.size() < 2) reader.fail<std::out_of_range>("Data line with fewer than two fields");
            auto const classCount = static_cast<std::int64_t>(classNames.size());
            std::int64_t const neuron =
                readPosition(reader, "Neuron number", fields[0], neuronOffset, neuronCount, "the neurons");
            neurons[neuron].classIndex = readPosition(reader, "Class number", fields[1], classOffset, classCount,
                                                      "the classes defined so far");
            if (!named[neuron]) {
                named[neuron] = true;
                ++namedCount;
            }
        }
    }
    if (!header) throw std::runtime_error("No header line in class mask file.");
    if (classNames.empty()) throw std::runtime_error("No class lines in class mask file.");
    // A neuron that no line names would fall to class 0 unseen, as in a file cut short.
    if (namedCount < neurons.size())
        reader.failAtEnd<std::runtime_error>("Classes for " + std::to_string(namedCount) + " of the " +
                                             std::to_string(neurons.size()) + " neurons only");
}

void ESOM::arrangeByFeature() {
    mostWeights = 0;
    fewestWeights = neurons.empty() ? 0 : neurons.front().featureCount;
    for (Neuron const& neuron : neurons) {
        mostWeights = std::max(mostWeights, neuron.featureCount);
        fewestWeights = std::min(fewestWeights, neuron.featureCount);
    }
    scanTable.assign(neurons.size() * mostWeights, 0.0);
    for (std::size_t n = 0; n < neurons.size(); ++n) {
        std::size_t const first = n / scanLanes * scanLanes;
        std::size_t const lanes = std::min(scanLanes, neurons.size() - first);
        std::size_t const column = first * mostWeights + (n - first);
        for (std::size_t j = 0; j < neurons[n].featureCount; ++j)
            scanTable[column + j * lanes] = neurons[n].weights[j];
    }
}

Neuron const* ESOM::getClosestNeuron(std::vector<double> const& features) const {
    if (neurons.empty()) throw std::out_of_range("ESOM without neurons.");
    if (features.size() > fewestWeights) throw std::out_of_range("More features than ESOM weights.");
    static Scan const scan = chooseScan();
    return &neurons[scan(scanTable.data(), neurons.size(), mostWeights, features.data(), features.size())];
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
