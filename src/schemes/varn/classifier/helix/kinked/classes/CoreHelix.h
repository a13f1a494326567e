#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_COREHELIX_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_COREHELIX_H

#include <algorithm>
#include <ostream>
#include <utility>

#include "protein/Chain.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// First and last residue id, inclusive.
using ResidueRange = std::pair<unsigned long, unsigned long>;

// One stretch of a helix class found by one detector: its core, the hull of the class's turns around it and
// the extension by open turns.
class CoreHelix {
public:
    // Core, hull and extension all start as (first, last).
    CoreHelix(unsigned long first, unsigned long last, unsigned long classification, unsigned long turnOverlapCount);
    CoreHelix(CoreHelix const&) = default;
    CoreHelix& operator=(CoreHelix const&) = default;
    virtual ~CoreHelix() = default;

    virtual void setHull(unsigned long first, unsigned long last);
    virtual void setExtension(unsigned long first, unsigned long last);
    virtual ResidueRange getCore() const;
    virtual ResidueRange getHull() const;
    virtual ResidueRange getExtension() const;
    virtual unsigned long getClassification() const;
    virtual unsigned long getTurnOverlapCount() const;
    virtual unsigned long length() const;
    // Core first id, then core last id.
    virtual bool operator<(CoreHelix const& other) const;
    virtual void print(std::ostream& out, Protein::Chain const& chain) const;

    // From the smaller first id to the larger last id of hull and extension.
    ResidueRange getSpan() const;

private:
    ResidueRange core;
    ResidueRange hull;
    ResidueRange extension;
    unsigned long classification;
    unsigned long turnOverlapCount;
};

// Sorts core helices by core; stable, so that core helices with the same core keep their order of creation.
template <typename CoreHelices>
void sortByCore(CoreHelices& coreHelices) {
    using Element = typename CoreHelices::value_type;
    std::stable_sort(coreHelices.begin(), coreHelices.end(), [](Element const& a, Element const& b) { return a < b; });
}

// "(id) residue - (id) residue"; both residues are looked up before anything is written.
void printResidueRange(std::ostream& out, ResidueRange const& range, Protein::Chain const& chain);

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
