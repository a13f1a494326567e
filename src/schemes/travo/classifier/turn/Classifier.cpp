/*
 * Runs the turn stage: it builds the maps and the contact finder, then for each chain finds the
 * turn candidates, classifies them and adds them to the chain, optionally dropping the no-type
 * classes, and at the end rewrites REMARK 750 of the protein. addTurnsToChain filters with the
 * no-type table, so the table must be filled before filtering, as the first constructor does.
 */
#include "schemes/travo/classifier/turn/Classifier.h"

namespace Schemes::TRAVO::Classifier::Turn {

Classifier::Classifier(std::string const& esomPath, bool filterNoTypeTurns, bool keepWeakDoubleHContacts)
    : filterNoTypeTurns(filterNoTypeTurns) {
    classes = std::make_unique<Classes>(esomPath);
    auto normal = std::make_unique<HBondCriterion::DSSP>(-0.5, 0.42, 0.2, 332.0, 2.4);
    auto reverse = std::make_unique<HBondCriterion::DSSP>(-0.5, 0.42, 0.2, 332.0, 2.4);
    auto open = std::make_unique<HBondCriterion::IntraMolecular>(4.0, 10.0);
    // The two doubles are the weak-energy threshold and tolerance; normal and reverse contacts use
    // DSSP criteria built with identical arguments.
    categories = std::make_unique<Categories>(keepWeakDoubleHContacts, -2.0, 0.3, std::move(normal),
                                              std::move(reverse), std::move(open),
                                              Categories::ignoredResidueNamesDefault);
    // Fills the table that addTurnsToChain reads when filtering is on.
    loadNoTypeTurnIndices();
}

Classifier::Classifier(std::unique_ptr<Categories> categories, std::unique_ptr<Classes> classes,
                       bool filterNoTypeTurns)
    : filterNoTypeTurns(filterNoTypeTurns), categories(std::move(categories)), classes(std::move(classes)) {}

Classifier::~Classifier() {
    // Resets categories before classes, the reverse of the order in which the members would be
    // destroyed by default.
    categories.reset();
    classes.reset();
}

void Classifier::loadNoTypeTurnIndices() {
    noTypeTurnIndices.resize(noTypeTurnIndices.size() + 3);
    auto& normal = noTypeTurnIndices[Categories::NORMAL];
    // The keys are turn lengths and cover every length the maps hold, so the lookup in
    // addTurnsToChain finds each one; an empty set filters nothing.
    normal[3] = {3};
    normal[4] = {7};
    normal[5] = {};
    normal[6] = {};
    auto& reverse = noTypeTurnIndices[Categories::REVERSE];
    reverse[2] = {10};
    reverse[3] = {6};
    reverse[4] = {19};
    reverse[5] = {};
    reverse[6] = {};
    auto& open = noTypeTurnIndices[Categories::OPEN];
    open[4] = {0, 18, 19, 20, 21, 22, 23, 24};
    open[5] = {0};
    open[6] = {0, 23, 24, 25, 26, 27, 28};
}

void Classifier::classify(Protein::Protein& protein) const {
    // Chains are classified one at a time, and the remark is written once, after all of them.
    for (auto const& entry : protein.getChains()) classify(*entry.second);
    addRemarks(protein);
}

void Classifier::classify(Protein::Chain& chain) const {
    std::vector<Categories::Turn> turns;
    categories->classify(turns, chain);
    // Categories fills the records first, and Classes then sets their classification and comment.
    classes->classify(turns, chain);
    addTurnsToChain(chain, turns);
}

void Classifier::addTurnsToChain(Protein::Chain& chain, std::vector<Categories::Turn> const& turns) const {
    for (Categories::Turn const& turn : turns) {
        unsigned long const length = turn.backResidueId - turn.frontResidueId + 1;
        // With filtering on, a record whose class index is in the no-type set for its category and
        // length is skipped, for example an open turn of length 5 with class 0.
        if (filterNoTypeTurns && noTypeTurnIndices.at(turn.category).at(length).count(turn.classification) != 0)
            continue;
        // Every kept turn is added with a fixed 1.0 in the argument after its energy.
        chain.addTurn(turn.frontResidueId, turn.backResidueId, turn.category, turn.classification, turn.energy, 1.0,
                      turn.comment);
    }
}

void Classifier::replaceRemark(Protein::Protein& protein, std::vector<char const*> const& lines) {
    // The old remark is removed first, so running twice leaves a single copy.
    protein.removeRemark(750);
    for (char const* line : lines) protein.addRemarkLine(750, line);
}

void Classifier::addRemarks(Protein::Protein& protein) const {
    replaceRemark(protein, {"", "TURN", "DETERMINATION METHOD: TRAVO", "IMPLEMENTATION BY VELMARAN"});
}

} // namespace Schemes::TRAVO::Classifier::Turn
