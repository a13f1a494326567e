#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_CLASSES_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_CUT_CLASSES_CLASSES_H

#include <vector>

#include "protein/Chain.h"
#include "schemes/varn/classifier/helix/kinked/classes/Classes.h"
#include "schemes/varn/classifier/helix/kinked/classes/CoreHelix.h"
#include "tools/Fingerprint.h"

namespace Schemes::VARN::Classifier::Helix::Cut::Classes {

using Kinked::Classes::CoreHelix;
using Kinked::Classes::ResidueRange;
using Kinked::Classes::TurnOverlapMap;
using Kinked::Classes::TurnOverlaps;

// A detector that cuts its core helices where the backbone stretches: where the CA atoms of residues i - 1 and
// i + 2 lie further apart than the class allows.
class Classes : public Kinked::Classes::Classes {
public:
    Classes(unsigned long classification, double caDistanceThreshold, unsigned long minCoreLength);

    using Kinked::Classes::Classes::classify;
    // The base driver, then every core helix split into pieces.
    void classify(std::vector<CoreHelix>& coreHelices, TurnOverlapMap& overlapMap, Segments const& extensions,
                  Protein::Chain const& chain) const override;
    // The sum of the counts from first to last; 0 when first > last.
    virtual unsigned long getTurnOverlaps(TurnOverlaps const& overlaps, unsigned long first, unsigned long last,
                                          Protein::Chain const& chain) const;
    // Widens the range by at most count residues at each end, over present residues with a valid backbone.
    virtual void extendResidueIdRange(ResidueRange& range, unsigned long count, Protein::Chain const& chain) const;
    // Appends the piece [first, last] of the core helix unless it is too short or misses the core.
    virtual void addCoreHelixSegment(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                     unsigned long first, unsigned long last, TurnOverlaps const& overlaps,
                                     Protein::Chain const& chain) const;
    virtual void splitAndBlockCoreHelix(std::vector<CoreHelix>& coreHelices, CoreHelix const& coreHelix,
                                        TurnOverlaps const& overlaps, Protein::Chain const& chain) const;
    virtual void splitAndBlockCoreHelices(std::vector<CoreHelix>& coreHelices,
                                          std::vector<CoreHelix> const& coreHelicesIn,
                                          TurnOverlapMap const& overlapMap, Protein::Chain const& chain) const;

    double getCaDistanceThreshold() const { return caDistanceThreshold; }
    unsigned long getMinCoreLength() const { return minCoreLength; }

protected:
    // How the four-residue window starting at w cuts between its middle residues.
    enum class Window {
        // Both end residues have a CA: the distance decides.
        Measured,
        // A middle residue has no CA: the helix breaks there.
        Broken,
        // An end residue has no CA: the window cannot tell.
        Unmeasured
    };
    static Window window(unsigned long w, Protein::Chain const& chain);
    // Where a walk over the windows from first on may start when the pieces cut before end are dropped anyway: at
    // the first cut of the run (cuts at most two windows apart) that holds the last cut before end, since the cuts
    // of a run do not depend on the windows before it; first when no window before end cuts. A span may hold the
    // whole chain, and walking all of it for each of its core helices would cost time quadratic in their number.
    template <typename Cuts>
    static unsigned long walkStart(unsigned long first, unsigned long end, Cuts const& cuts) {
        unsigned long w = end;
        while (w > first && !cuts(w - 1)) {
            --w;
        }
        if (w <= first) {
            return first;
        }
        --w;
        while (true) {
            if (w > first && cuts(w - 1)) {
                --w;
            } else if (w > first + 1 && cuts(w - 2)) {
                w -= 2;
            } else {
                return w;
            }
        }
    }
    // A residue whose CA can be read: present and with a valid backbone.
    static bool hasCA(Protein::Residue const& residue);
    static double caDistance(Protein::Residue const& a, Protein::Residue const& b);
    // Whether a piece [first, last] is long enough and shares a residue with the core.
    bool isPieceKept(CoreHelix const& coreHelix, unsigned long first, unsigned long last) const;
    // Gives the appended piece the core helix's hull and extension, clipped to [first, last].
    static void clipToPiece(CoreHelix& piece, CoreHelix const& coreHelix, unsigned long first, unsigned long last);
    // Marks, in a fingerprint of one bit per residue of the span and one past it, what no polyproline II piece may
    // hold: the residues without a CA, the two middle residues of every window whose end CAs lie closer than the
    // threshold, and the residues of the chain's strands.
    void markCompactAndStranded(Fingerprint::Fingerprint<bool>& fingerprint, ResidueRange const& span,
                                Protein::Chain const& chain) const;
    // Sets the fingerprint's last bit as end mark and gives the runs of clear bits before it as residue ranges of
    // the span that starts at spanFirst, in ascending order.
    static std::vector<ResidueRange> unmarkedPieces(Fingerprint::Fingerprint<bool>& fingerprint,
                                                    unsigned long spanFirst);

private:
    double caDistanceThreshold;
    unsigned long minCoreLength;
};

} // namespace Schemes::VARN::Classifier::Helix::Cut::Classes

#endif
