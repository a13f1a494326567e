/*
 * For each chain, builds helices class by class from its turns, reconciles them, adds them to the
 * chain and then replaces REMARK 650. The non-reverse turns covering each residue are gathered
 * first. Each class scans with them, and its helices' residues are marked assigned before the next
 * class runs. The pooled helices then lose those nested in others and have overlapping neighbours
 * merged.
 */
#include "schemes/travo/classifier/helix/Classifier.h"

#include <iterator>

#include "schemes/travo/classifier/helix/classes/Alpha.h"
#include "schemes/travo/classifier/helix/classes/Gamma.h"
#include "schemes/travo/classifier/helix/classes/Pi.h"
#include "schemes/travo/classifier/helix/classes/ThreeTen.h"

namespace Schemes::TRAVO::Classifier::Helix {

namespace {

// The 2.27 class code.
constexpr unsigned long GAMMA = 4;

} // namespace

// The order of these four is the order that classify(Chain) runs them in, and it pairs each class
// with lists[i].
Classifier::Classifier() {
    classes.push_back(std::make_unique<Classes::Alpha>());
    classes.push_back(std::make_unique<Classes::ThreeTen>());
    classes.push_back(std::make_unique<Classes::Pi>());
    classes.push_back(std::make_unique<Classes::Gamma>());
}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    for (auto const& entry : protein.getChains()) classify(*entry.second);
    addRemarks(protein);
}

void Classifier::addRemarks(Protein::Protein& protein) const {
    // Removing first makes the four lines below replace any REMARK 650 already held rather than
    // add to it.
    protein.removeRemark(650);
    for (char const* line : {"", "HELIX", "DETERMINATION METHOD: TRAVO", "IMPLEMENTATION BY VELMARAN"})
        protein.addRemarkLine(650, line);
}

void Classifier::classify(Protein::Chain& chain) const {
    TurnPositions capPositions;
    determineExtCapTurnPositions(capPositions, chain);
    Classes::Classes::AssignedResidues assigned(chain.size());
    std::set<Helix> helices;
    std::vector<std::vector<Helix>> lists;
    initHelices(lists);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        classes[i]->classify(lists[i], assigned, capPositions, chain);
        // Marking after each class means class i sees as assigned exactly the residues, front to
        // back inclusive, of the helices of classes 0 to i-1.
        for (Helix const& helix : lists[i])
            for (unsigned long r = helix.frontResidueId; r <= helix.backResidueId; ++r) assigned.set(r);
        // On equal ends the earlier class, and within a class the earlier helix, wins.
        helices.insert(lists[i].begin(), lists[i].end());
    }
    if (helices.size() > 1) removeIncludedHelices(helices, chain);
    combineOverlappingHelices(helices);
    for (Helix const& helix : helices)
        chain.addHelix(helix.frontResidueId, helix.backResidueId, helix.classification, 1.0, "");
}

void Classifier::determineExtCapTurnPositions(TurnPositions& positions, Protein::Chain const& chain) const {
    positions.assign(chain.size(), {});
    for (auto const& turn : chain.getTurns()) {
        if (turn->getCategory() == Turn::Categories::REVERSE) continue;
        // at() throws std::out_of_range for a turn that reaches past the chain's size.
        for (unsigned long r = turn->getFrontResidue().getResidueId(); r <= turn->getBackResidue().getResidueId(); ++r)
            positions.at(r).push_back(turn.get());
    }
}

void Classifier::initHelices(std::vector<std::vector<Helix>>& helices) const {
    helices.resize(helices.size() + classes.size());
}

void Classifier::removeIncludedHelices(std::set<Helix>& helices, Protein::Chain const&) const {
    if (helices.empty()) return;
    // The predecessor always reaches furthest of the helices kept so far, so one pass finds every inclusion.
    auto previous = helices.begin();
    auto current = std::next(previous);
    while (current != helices.end()) {
        // Example: with (3,10) kept, (5,8) is erased and (3,10) stays the predecessor, while
        // (9,14) is kept and becomes the predecessor.
        if (current->frontResidueId > previous->frontResidueId) {
            if (current->backResidueId <= previous->backResidueId) {
                current = helices.erase(current);
                continue;
            }
        } else {
            helices.erase(previous);
        }
        previous = current++;
    }
}

void Classifier::combineOverlappingHelices(std::set<Helix>& helices) const {
    // Passes repeat until one merges nothing, since a merged helix can now overlap the helix
    // before it.
    for (bool changed = true; changed;) {
        changed = false;
        auto current = helices.begin();
        while (current != helices.end()) {
            auto const next = std::next(current);
            if (next == helices.end()) break;
            Helix const c = *current, d = *next;
            // Example: c (3,12) and d (10,20) share residues 10 to 12, and 12-10 = 2, so they
            // merge into (3,20) with d's class, d being longer (10 steps against 9). A d of
            // (11,20) shares only two residues and does not merge.
            if (!(c.frontResidueId < d.frontResidueId && d.frontResidueId < c.backResidueId &&
                  c.backResidueId < d.backResidueId && c.backResidueId - d.frontResidueId >= 2 &&
                  c.classification != GAMMA && d.classification != GAMMA)) {
                current = next;
                continue;
            }
            // The longer helix gives the class; equal lengths keep the first one's.
            bool const shorter = c.backResidueId - c.frontResidueId < d.backResidueId - d.frontResidueId;
            helices.erase(current);
            // c and d were copied above because these erasures invalidate current and next;
            // erasing current leaves next valid.
            helices.erase(next);
            auto const merged =
                helices.insert({c.frontResidueId, d.backResidueId, shorter ? d.classification : c.classification});
            // If an equal helix is already in the set, insert keeps that one and merged.first
            // points to it.
            current = std::next(merged.first);
            changed = true;
        }
    }
}

} // namespace Schemes::TRAVO::Classifier::Helix
