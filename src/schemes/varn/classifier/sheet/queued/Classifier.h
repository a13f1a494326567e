#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_CLASSIFIER_H

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "protein/Protein.h"
#include "schemes/varn/classifier/sheet/queued/Kink.h"
#include "schemes/varn/classifier/sheet/queued/Ladders.h"
#include "schemes/varn/classifier/sheet/queued/Queue.h"
#include "schemes/varn/classifier/sheet/queued/graph/Graph.h"

namespace Schemes::VARN::Classifier::Sheet::Queued {

// The sheet stage: backbone hydrogen bonds are followed in ladders, the ladders' strands are cleaned up as a
// graph, and every connected group of strands becomes a sheet; bent strand stretches become kinks or cuts.
class Classifier : public Ladders {
public:
    using Kinks = std::vector<Kink>;
    using VertexQueue = Queue<Graph::Vertex*, Graph::Vertex::CreationOrder>;

    // Strand vertices by ascending shrunk range, ties in creation order.
    class StrandVertexSorter {
    public:
        void add(Graph::Vertex const* vertex, Range const& range) { ranges.emplace(vertex, range); }
        // std::out_of_range ("map::at") for a vertex never added.
        Range const& getRange(Graph::Vertex const* vertex) const { return ranges.at(vertex); }
        bool operator()(Graph::Vertex const* a, Graph::Vertex const* b) const;

    private:
        std::map<Graph::Vertex const*, Range, Graph::Vertex::CreationOrder> ranges;
    };

    // The last argument is accepted for the callers' sake and has no effect.
    Classifier(bool splitKinkedStrands, std::unique_ptr<HBondCriterion::HBondCriterion> criterion,
               unsigned long minLadderContacts, unsigned long minStrandLength, double maxParallelAngle,
               double maxKinkDistance, unsigned long);

    // Every chain, then REMARK 700.
    void classify(Protein::Protein& protein) const override;
    void classify(Protein::Chain& chain) const override;

    // Ladders
    void classifyStrands(Graph::Graph& graph, HydrogenContacts& contacts, Protein::Chain const& chain) const;

    // Clean-up
    // Missing residues block as well.
    void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& blocked,
                                        Protein::Chain const& chain) const override;
    void deleteEntirelyBlockedStrands(Graph::Graph& graph, Fingerprint::Fingerprint<bool> const& blocked,
                                      Protein::Chain const& chain) const;
    void mergeStrands(Graph::Graph& graph, Fingerprint::Fingerprint<bool> const& blocked,
                      Protein::Chain const& chain) const;
    Range getShrinkedRange(Graph::Vertex const& vertex, Protein::Chain const& chain) const;
    void deleteTooSmallShrinkedStrands(Graph::Graph& graph, Protein::Chain const& chain) const;

    // Sheets
    void addSheetsToChain(Protein::Chain& chain, Graph::Graph const& graph) const;
    void addStrandsToSheet(Protein::Chain& chain, Protein::Sheet& sheet, Graph::Vertex* from, VertexQueue& queue,
                           StrandVertexSorter const& sorter) const;
    void determineKinks(Kinks& kinks, unsigned long front, unsigned long back, Protein::Chain const& chain) const;
    Protein::Sheet& splitAndAddKinkedStrandToSheet(Protein::Chain& chain, Protein::Sheet* sheet,
                                                   Graph::Vertex const& vertex, unsigned long front,
                                                   unsigned long back, Kinks const& kinks) const;
    void addRemarks(Protein::Protein& protein) const;

private:
    // Deletes every vertex with neighbours that the test condemns; a deletion retests the former neighbours.
    template <typename Condemned>
    void deleteStrandsWhile(Graph::Graph& graph, Condemned const& condemned) const;
    Protein::Strand& addStrandWithKinks(Protein::Chain& chain, Range const& range, Kinks const& kinks) const;
    // Registers strand at own residue r of edge, against the first partner of r.
    void registerStrand(Protein::Chain const& chain, Protein::Sheet& sheet, Protein::Strand const& strand,
                        Graph::Edge const& edge, unsigned long r) const;

    bool splitKinkedStrands;
    unsigned long minLadderContacts;
    unsigned long minStrandLength;
    double maxKinkDistance;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued

#endif
