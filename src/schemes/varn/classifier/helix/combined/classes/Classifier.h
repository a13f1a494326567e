#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_COMBINED_CLASSES_CLASSIFIER_H

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/combined/classes/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Combined::Classes {

// The helix classes of one handedness: their cores, grouped where they overlap, give one helix per group with
// the class that covers most residues.
class Classifier {
public:
    using Helix = Classes::Helix;

    Classifier() = default;
    Classifier(Classifier const&) = delete;
    Classifier& operator=(Classifier const&) = delete;

    // The cores of every class, sorted by front id, then back id.
    virtual void determineCoreHelices(std::vector<Helix>& cores, Protein::Chain const& chain) const;
    // The classes with the largest value, in ascending order; all of them when every value is 0.
    virtual void determineMaxima(std::set<unsigned long>& maxima, std::map<unsigned long, unsigned long> const& values) const;
    // The helices of the group cores[first..last] over [front, back]: none without a typed core, else one for each
    // class with the longest summed core length; a tie goes to the classes with the largest summed overlap over all
    // the group's cores, extension cores included, so that it may pick a class that was not tied, 0 among them.
    virtual void combineCoreHelices(std::vector<Helix>& helices, std::vector<Helix> const& cores, std::size_t first,
                                    std::size_t last, unsigned long front, unsigned long back,
                                    Protein::Chain const& chain) const;
    // Groups the sorted cores: a core that starts at or before the largest back id so far joins the group.
    virtual void combineCoreHelices(std::vector<Helix>& helices, std::vector<Helix> const& cores,
                                    Protein::Chain const& chain) const;
    virtual ~Classifier() = default;
    // Appends the helices of this handedness.
    virtual void classify(std::vector<Helix>& helices, Protein::Chain const& chain) const;

protected:
    // Filled by the constructors of the concrete classifiers, in run order.
    std::vector<std::unique_ptr<Classes>> classes;
};

} // namespace Schemes::VARN::Classifier::Helix::Combined::Classes

#endif
