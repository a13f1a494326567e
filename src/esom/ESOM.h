#ifndef VARN_ESOM_ESOM_H
#define VARN_ESOM_ESOM_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "esom/Neuron.h"

namespace ESOM {

// A trained self-organizing map: width × height neurons, each a weight vector with a class, addressed by list
// position only. Read from a weight file and a class-mask file; never trained here. Read only after construction,
// so any number of threads may query one map at once.
class ESOM {
public:
    // Reads the weight stream to its end, then the class-mask stream. A malformed file throws std::runtime_error or
    // std::out_of_range with a message naming the fault; so does a file that holds the weights or the class of
    // fewer neurons than the weight file's header declares, text where a number belongs, a weight that is no finite
    // number, a neuron or class number beyond the map's neurons or the classes defined so far, and a line longer
    // than Tools::LineReader::longestLine. Memory grows with the weights read, not with the header.
    ESOM(std::istream& classMask, std::istream& weights);
    // width × height neurons of featureCount zero weights, class 0, and no class names.
    ESOM(unsigned long width, unsigned long height, unsigned long featureCount);
    // Neuron n gets weights[n] (of any length) and classes[n]; neurons past the given weights keep the zero
    // weights of length weights[0].size(). An empty list, more weight vectors than neurons or fewer classes than
    // weight vectors throw std::out_of_range.
    ESOM(unsigned long width, unsigned long height, std::vector<std::vector<double>> const& weights,
         std::vector<unsigned int> const& classes, std::vector<std::string> const& classNames);
    ESOM(ESOM const&) = delete;
    ESOM& operator=(ESOM const&) = delete;

    // The neuron with the smallest squared Euclidean distance to the features over their own length; ties and
    // distances that are no number go to the neuron listed first. A map without neurons, or features longer than
    // a neuron's weights, throw std::out_of_range.
    Neuron const* getClosestNeuron(std::vector<double> const& features) const;
    std::string const& getClass(std::vector<double> const& features) const;
    // Throws std::out_of_range for an index without a name.
    std::string const& getClass(unsigned long classIndex) const;

    unsigned long size() const { return neurons.size(); }
    unsigned long width() const { return columns; }
    unsigned long height() const { return rows; }
    unsigned long countFeatures() const { return featureCount; }

    // One line per neuron: id, class name, weights, separated by the separator.
    std::ostream& print(std::ostream& out, char separator) const;

    // Neurons per block of the scan table (below).
    static constexpr std::size_t scanLanes = 32;

private:
    void initESOM(unsigned long width, unsigned long height, unsigned long featureCount);
    // Appends count neurons of featureCount weights each, over the weight table in order.
    void placeNeurons(unsigned long count);
    void readWeights(std::istream& in);
    void readClasses(std::istream& in);
    void arrangeByFeature();

    unsigned long columns = 0;
    unsigned long rows = 0;
    unsigned long featureCount = 0;
    // Every neuron's weights in neuron order; the neurons point into it, so it is never resized after layout.
    std::vector<double> weightTable;
    // The same weights arranged for the nearest-neuron scan: blocks of scanLanes neurons, within a block weight j of
    // every neuron side by side (zero past a neuron's own weights), each block as long as the longest weight vector.
    // The last block is only as wide as the neurons it holds, so that a map of few neurons with long weight vectors
    // takes no more than mostWeights values per neuron. fewestWeights is the length of the shortest.
    std::vector<double> scanTable;
    unsigned long mostWeights = 0;
    unsigned long fewestWeights = 0;
    std::vector<Neuron> neurons;
    std::vector<std::string> classNames;
};

} // namespace ESOM

#endif
