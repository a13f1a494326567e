/*
 * Finds a handedness's core helices class by class, joins overlapping cores into one span, and
 * names each span by the class whose cores cover the most residues. On a tie it compares the
 * summed overlap counts of the span's cores instead. A span made only of class 0 cores yields no
 * helix, and a tie that survives both steps yields one helix per tied class on the same span.
 */
#include "schemes/varn/classifier/helix/combined/classes/Classifier.h"

#include <algorithm>

namespace Schemes::VARN::Classifier::Helix::Combined::Classes {

void Classifier::determineCoreHelices(std::vector<Helix>& cores, Protein::Chain const& chain) const {
    for (auto const& type : classes) {
        // Each class gets fresh zero counts, one per residue of the chain, so turns of one class
        // never count for another.
        Classes::Counts counts(chain.size(), 0);
        type->determineTurnPositions(counts, chain);
        type->classify(cores, counts, chain);
    }
    // Stable, so that equal cores keep the order of the classes.
    std::stable_sort(cores.begin(), cores.end());
}

void Classifier::determineMaxima(std::set<unsigned long>& maxima,
                                 std::map<unsigned long, unsigned long> const& values) const {
    // Gathers every key whose value equals the largest; since maximum starts at 0, zero values are
    // kept until a larger one appears. Example: 3:5, 9:7, 11:7 gives 9 and 11.
    unsigned long maximum = 0;
    for (auto const& [classification, value] : values) {
        if (value > maximum) {
            maxima.clear();
            maximum = value;
        }
        if (value == maximum) {
            maxima.insert(classification);
        }
    }
}

void Classifier::combineCoreHelices(std::vector<Helix>& helices, std::vector<Helix> const& cores, std::size_t first,
                                    std::size_t last, unsigned long front, unsigned long back,
                                    Protein::Chain const&) const {
    std::map<unsigned long, unsigned long> lengths;
    for (std::size_t k = first; k <= last; ++k) {
        // Class 0 cores add nothing to the lengths, so they never win the first vote.
        if (cores[k].classification != 0) {
            lengths[cores[k].classification] += cores[k].length();
        }
    }
    if (lengths.empty()) {
        return;
    }
    std::set<unsigned long> maxima;
    determineMaxima(maxima, lengths);
    // Only a tie on covered length falls back to the summed overlaps, and these sums take in every
    // core of the span.
    if (maxima.size() > 1) {
        std::map<unsigned long, unsigned long> overlaps;
        for (std::size_t k = first; k <= last; ++k) {
            overlaps[cores[k].classification] += cores[k].overlapSum;
        }
        maxima.clear();
        determineMaxima(maxima, overlaps);
    }
    for (unsigned long classification : maxima) {
        // A combined helix carries overlapSum 0.
        helices.push_back({front, back, classification, 0});
    }
}

void Classifier::combineCoreHelices(std::vector<Helix>& helices, std::vector<Helix> const& cores,
                                    Protein::Chain const& chain) const {
    std::size_t first = 0;
    while (first < cores.size()) {
        // Cores are sorted by front, so a span only needs to grow its back: cores 2..6, 5..9,
        // 10..12 give span 2..9, then 10..12, since front 10 is past 9.
        unsigned long back = cores[first].back;
        std::size_t last = first;
        // A core that starts right after the span's back does not overlap it and begins a new
        // span.
        while (last + 1 < cores.size() && cores[last + 1].front <= back) {
            back = std::max(back, cores[++last].back);
        }
        combineCoreHelices(helices, cores, first, last, cores[first].front, back, chain);
        first = last + 1;
    }
}

// The cores stay local; only the combined helices are appended to the caller's list.
void Classifier::classify(std::vector<Helix>& helices, Protein::Chain const& chain) const {
    std::vector<Helix> cores;
    determineCoreHelices(cores, chain);
    combineCoreHelices(helices, cores, chain);
}

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes
