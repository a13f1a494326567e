/*
 * Sets up the right-handed kinked-helix classifier with four core detectors and an open-turn
 * extension detector. It marks the residues across which cores may not be merged, and it encodes a
 * kink from the classes on its two sides. The blocking marks come from a fixed table of turn
 * length, accepted turn classes and 1-based positions, matched against every open turn of the
 * chain.
 */
#include "schemes/varn/classifier/helix/kinked/classes/rightHanded/Classifier.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/kinked/classes/rightHanded/Classes.h"

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded {

namespace {

// Open turns of a length and one of the classes mark the residues at the positions (1-based within the turn).
struct BlockingTurns {
    unsigned long length;
    std::vector<unsigned long> classes;
    std::vector<unsigned long> positions;
};

// A turn can match several rows, and a row can mark several residues. For example, a six-residue
// open turn of class 12 starting at residue 40 marks residues 41 and 42.
std::vector<BlockingTurns> const blockingTurns{
    {4, {1, 6, 19}, {3}},        {4, {4, 5, 8}, {2}},       {5, {3, 5, 6, 12, 19}, {4}}, {5, {14, 20, 31, 37}, {3}},
    {5, {2, 8}, {2}},            {6, {1, 20, 67}, {2}},     {6, {2, 31}, {3}},           {6, {7, 11, 21}, {4}},
    {6, {6, 10, 17, 29}, {5}},   {6, {12}, {2, 3}},         {6, {46}, {4, 5}},
};

} // namespace

Classifier::Classifier() {
    coreClasses.push_back(std::make_unique<Classes::Alpha>());
    coreClasses.push_back(std::make_unique<Classes::ThreeTen>());
    coreClasses.push_back(std::make_unique<Classes::Pi>());
    coreClasses.push_back(std::make_unique<Classes::Gamma>());
    extensionClass = std::make_unique<Classes::Extension>();
}

void Classifier::createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                                Protein::Chain const& chain) const {
    for (auto const& turn : chain.getTurns()) {
        // Only open turns can block merging; all other categories are skipped before the table is
        // searched.
        if (turn->getCategory() != Protein::OPEN) {
            continue;
        }
        for (BlockingTurns const& row : blockingTurns) {
            auto const& classes = row.classes;
            // A row applies only when both the turn length and the turn's classification match.
            if (row.length != turn->length() ||
                std::find(classes.begin(), classes.end(), turn->getClassification()) == classes.end()) {
                continue;
            }
            for (unsigned long position : row.positions) {
                // Positions are 1-based within the turn, so one is subtracted. For example, front
                // residue 40 and position 3 mark residue 42.
                fingerprint.set(turn->getFrontResidue().getResidueId() + position - 1);
            }
        }
    }
}

unsigned long Classifier::getKinkClassification(unsigned long classBefore, unsigned long classAfter) const {
    // For example, alpha (1) before a kink and 3-10 (5) after it give 15, and 3-10 before pi (3)
    // gives 53.
    return 10 * classBefore + classAfter;
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes::RightHanded
