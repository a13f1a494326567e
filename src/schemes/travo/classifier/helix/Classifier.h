#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSIFIER_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSIFIER_H

#include <memory>
#include <set>
#include <vector>

#include "protein/Protein.h"
#include "schemes/travo/classifier/helix/classes/Classes.h"
#include "workflow/Scheme.h"

namespace Schemes::TRAVO::Classifier::Helix {

// The rule-based helix stage: alpha, 3-10, pi and 2.27 helices from the turns of every chain, found class by
// class in that order (later classes keep off the residues of earlier ones), then reconciled across classes.
class Classifier : public Workflow::Scheme::Classifier {
public:
    using Helix = Classes::Classes::Helix;
    using TurnPositions = Classes::Classes::TurnPositions;

    Classifier();
    ~Classifier() override;

    // Adds the helices to every chain and replaces REMARK 650.
    void classify(Protein::Protein& protein) const override;
    virtual void addRemarks(Protein::Protein& protein) const;

    void classify(Protein::Chain& chain) const;
    // Every normal and open turn of the chain, whatever its length and class: what the cap motifs read.
    void determineExtCapTurnPositions(TurnPositions& positions, Protein::Chain const& chain) const;
    // One empty list per class.
    void initHelices(std::vector<std::vector<Helix>>& helices) const;
    // Drops every helix that lies within another; of two with the same front the longer stays.
    void removeIncludedHelices(std::set<Helix>& helices, Protein::Chain const& chain) const;
    // Merges helices that overlap by three residues or more, until none is left; 2.27 helices never merge.
    void combineOverlappingHelices(std::set<Helix>& helices) const;

private:
    std::vector<std::unique_ptr<Classes::Classes>> classes;
};

} // namespace Schemes::TRAVO::Classifier::Helix

#endif
