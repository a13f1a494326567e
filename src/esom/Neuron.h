#ifndef VARN_ESOM_NEURON_H
#define VARN_ESOM_NEURON_H

#include <cstddef>

namespace ESOM {

// One neuron of a map: its position in the map, its class and its weight vector. The weights live in the map's
// contiguous weight table, so that the nearest-neuron scan walks one block of memory.
class Neuron {
public:
    // A read-only view of a neuron's weights.
    class Weights {
    public:
        Weights(double const* first, std::size_t count) : first(first), count(count) {}
        std::size_t size() const { return count; }
        double operator[](std::size_t index) const { return first[index]; }
        double const* begin() const { return first; }
        double const* end() const { return first + count; }

    private:
        double const* first;
        std::size_t count;
    };

    // The weights are featureCount entries of the map's table starting at weights.
    Neuron(unsigned long neuronId, unsigned long classIndex, double* weights, unsigned long featureCount)
        : neuronId(neuronId), classIndex(classIndex), weights(weights), featureCount(featureCount) {}

    unsigned long getNeuronId() const { return neuronId; }
    unsigned long getClass() const { return classIndex; }
    Weights getWeights() const { return {weights, featureCount}; }

private:
    friend class ESOM;

    unsigned long neuronId;
    unsigned long classIndex;
    double* weights;
    unsigned long featureCount;
};

} // namespace ESOM

#endif
