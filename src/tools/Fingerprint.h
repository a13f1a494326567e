#ifndef VARN_TOOLS_FINGERPRINT_H
#define VARN_TOOLS_FINGERPRINT_H

#include <cstddef>
#include <vector>

namespace Fingerprint {

// One flag per residue of a chain or of a residue span; access out of range throws std::out_of_range.
template <typename T>
class Fingerprint {
public:
    explicit Fingerprint(std::size_t size, T value = T()) : bits(size, value) {}

    std::size_t size() const { return bits.size(); }
    T get(std::size_t index) const { return bits.at(index); }
    void set(std::size_t index, T value = T(true)) { bits.at(index) = value; }

private:
    std::vector<T> bits;
};

} // namespace Fingerprint

#endif
