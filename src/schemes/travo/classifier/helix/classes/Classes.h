#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_CLASSES_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_HELIX_CLASSES_CLASSES_H

#include <vector>

#include "protein/Chain.h"
#include "schemes/travo/classifier/turn/Categories.h"
#include "tools/Fingerprint.h"

namespace Schemes::TRAVO::Classifier::Helix::Classes {

// One helix class of the rule-based stage: cores where several of the class's own turns (one category, length
// and classification) overlap, extended along further own turns, then capped by the turn patterns around the ends.
class Classes {
public:
    // Residue ids of a helix and its classification code; ordered by front, then back.
    struct Helix {
        unsigned long frontResidueId;
        unsigned long backResidueId;
        unsigned long classification;

        bool operator<(Helix const& other) const {
            return frontResidueId < other.frontResidueId ||
                   (frontResidueId == other.frontResidueId && backResidueId < other.backResidueId);
        }
    };

    // For every residue of the chain, the turns that cover it.
    using TurnPositions = std::vector<std::vector<Protein::Turn const*>>;
    // One bit per residue of the chain: set where an earlier class placed a helix.
    using AssignedResidues = Fingerprint::Fingerprint<bool>;

    Classes(Turn::Categories::turnCategories_enum turnCategory, unsigned long turnLength,
            unsigned long turnClassification, unsigned long helixClassification);
    Classes(Classes const&) = delete;
    Classes& operator=(Classes const&) = delete;

    // The class's own turns.
    virtual void determineHelixTurnPositions(TurnPositions& positions, Protein::Chain const& chain) const;
    // Appends the class's core helices.
    virtual void scanForHelices(std::vector<Helix>& helices, AssignedResidues const& assigned,
                                TurnPositions const& positions, Protein::Chain const& chain) const = 0;
    virtual void extendNTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                                 Protein::Chain const& chain) const = 0;
    virtual void extendCTerminus(Helix& helix, AssignedResidues const& assigned, TurnPositions const& positions,
                                 Protein::Chain const& chain) const = 0;
    // Cap motifs read the chain's normal and open turns (capPositions); a class without them leaves both ends.
    virtual void checkNCapMotifs(Helix&, AssignedResidues const&, TurnPositions const&, Protein::Chain const&) const {}
    virtual void checkCCapMotifs(Helix&, AssignedResidues const&, TurnPositions const&, Protein::Chain const&) const {}
    virtual ~Classes() = default;
    // Appends the class's helices, each scanned, extended and capped.
    virtual void classify(std::vector<Helix>& helices, AssignedResidues const& assigned,
                          TurnPositions const& capPositions, Protein::Chain const& chain) const;

    // Whether an own turn covers the residue at this position (1 = its front). Positions past the chain's end are
    // covered by nothing.
    static bool contains(TurnPositions const& positions, unsigned long residue, unsigned long position);
    // The same for any turn of the given category, length and classification.
    static bool contains(TurnPositions const& positions, unsigned long residue, unsigned long category,
                         unsigned long length, unsigned long classification, unsigned long position);
    // The number of turns that cover the residue; 0 past the chain's end.
    static unsigned long coverage(TurnPositions const& positions, unsigned long residue);

protected:
    static constexpr unsigned long NORMAL = Turn::Categories::NORMAL;
    static constexpr unsigned long OPEN = Turn::Categories::OPEN;

    // The cap motifs' test m(residue; category, length, classification, position) over one chain's cap positions.
    struct CapTest {
        TurnPositions const& positions;
        bool operator()(unsigned long residue, unsigned long category, unsigned long length,
                        unsigned long classification, unsigned long position) const {
            return contains(positions, residue, category, length, classification, position);
        }
    };

    // Appends a run of residue ids as a helix of this class.
    void emit(std::vector<Helix>& helices, std::vector<unsigned long> const& run) const;
    // An own turn, read from the cap positions.
    bool own(TurnPositions const& capPositions, unsigned long residue, unsigned long position) const;

    Turn::Categories::turnCategories_enum turnCategory;
    unsigned long turnLength;
    unsigned long turnClassification;
    unsigned long helixClassification;
};

} // namespace Schemes::TRAVO::Classifier::Helix::Classes

#endif
