#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CLASSIFIER_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CLASSIFIER_H

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "schemes/travo/classifier/turn/Categories.h"
#include "schemes/travo/classifier/turn/Classes.h"
#include "workflow/Scheme.h"

namespace Schemes::TRAVO::Classifier::Turn {

// The turn stage: finds every chain's turn candidates, classifies them against the maps, adds them to the chain
// and replaces REMARK 750. This stage can drop the turns of the no-type classes.
class Classifier : public Workflow::Scheme::Classifier {
public:
    // Loads the maps under the prefix (throws when they cannot be read); contacts by the DSSP energy and the
    // CA-CA distance window.
    Classifier(std::string const& esomPath, bool filterNoTypeTurns, bool keepWeakDoubleHContacts);
    // The table of no-type classes stays empty.
    Classifier(std::unique_ptr<Categories> categories, std::unique_ptr<Classes> classes, bool filterNoTypeTurns);
    ~Classifier() override;

    // Every chain in chain-id order, then REMARK 750.
    void classify(Protein::Protein& protein) const override;
    virtual void loadNoTypeTurnIndices();
    virtual void addTurnsToChain(Protein::Chain& chain, std::vector<Categories::Turn> const& turns) const;
    virtual void addRemarks(Protein::Protein& protein) const;
    virtual void classify(Protein::Chain& chain) const;

protected:
    static void replaceRemark(Protein::Protein& protein, std::vector<char const*> const& lines);

private:
    bool filterNoTypeTurns;
    std::unique_ptr<Categories> categories;
    std::unique_ptr<Classes> classes;
    // By category, then turn length: the class indices of turns without a type.
    std::vector<std::map<unsigned long, std::set<unsigned long>>> noTypeTurnIndices;
};

} // namespace Schemes::TRAVO::Classifier::Turn

#endif
