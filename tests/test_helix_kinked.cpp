/*
 * Exercises the kinked layer of helix classification through a configurable detector and a test
 * classifier. The detector is built from turn triples and core minimums; the classifier blocks
 * merges at listed residue ids and codes each kink as ten times the class before plus the class
 * after. The detector counts turn overlaps per residue, cuts them into segments, and turns core
 * segments into core helices with a hull and an extension. The classifier finds maxima and kink
 * runs and merges core helices into helices. The real right- and left-handed classifiers mark
 * merge-blocking residues and code left-handed kinks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "HelixChains.h"
#include "protein/SSE.h"
#include "schemes/varn/classifier/helix/kinked/classes/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/kinked/classes/rightHanded/Classifier.h"

using namespace HelixChains;
namespace Kinked = Schemes::VARN::Classifier::Helix::Kinked::Classes;
using Kinked::TurnOverlapMap;
using Kinked::TurnOverlaps;
using Segments = Kinked::Classes::Segments;

namespace {

// A detector of one class made of the given turn triples.
class Detector : public Kinked::Classes {
public:
    // Stores the triples to count, plus the minimum count and length later handed to
    // determineSegments.
    Detector(unsigned long code, std::vector<TurnTriple> triples, unsigned long minCount, unsigned long minLength)
        : Kinked::Classes(code), triples(std::move(triples)), minCount(minCount), minLength(minLength) {}
    using Kinked::Classes::determineTurnOverlaps;
    // Each triple adds its turns into the same vector, so a residue under turns of two triples
    // counts both. The using declaration keeps the five-argument overload callable despite this
    // override.
    void determineTurnOverlaps(TurnOverlaps& overlaps, Protein::Chain const& chain) const override {
        for (auto const& t : triples) determineTurnOverlaps(overlaps, t.category, t.length, t.classification, chain);
    }
    void determineCoreSegments(Segments& segments, TurnOverlaps const& overlaps,
                               Protein::Chain const& chain) const override {
        determineSegments(segments, overlaps, minCount, minLength, chain);
    }

private:
    std::vector<TurnTriple> triples;
    unsigned long minCount;
    unsigned long minLength;
};

// A classifier whose merge is blocked at the given residue ids.
class TestClassifier : public Kinked::Classifier {
public:
    // Ids listed here are set in the merge-blocking fingerprint; an empty list blocks nothing.
    explicit TestClassifier(std::vector<unsigned long> blocked = {}) : blocked(std::move(blocked)) {}
    void createMergeBlockingFingerprint(Fingerprint::Fingerprint<bool>& fingerprint,
                                        Protein::Chain const&) const override {
        for (unsigned long id : blocked) fingerprint.set(id);
    }
    // Classes 1 then 5 give 15 and 5 then 1 give 51, so a kink code shows both neighbours in
    // order.
    unsigned long getKinkClassification(unsigned long before, unsigned long after) const override {
        return 10 * before + after;
    }
    // add appends to the base classifier's detector list, and extendWith replaces its single
    // extension detector; classify then uses both.
    void add(std::unique_ptr<Kinked::Classes> detector) { coreClasses.push_back(std::move(detector)); }
    void extendWith(std::unique_ptr<Kinked::Classes> detector) { extensionClass = std::move(detector); }

private:
    std::vector<unsigned long> blocked;
};

// Flattens segments to tuples so whole lists compare and print on failure.
std::vector<std::tuple<unsigned long, unsigned long, unsigned long>> segmentTuples(Segments const& segments) {
    std::vector<std::tuple<unsigned long, unsigned long, unsigned long>> result;
    for (auto const& s : segments) result.emplace_back(s.first, s.last, s.turnOverlapCount);
    return result;
}

} // namespace

TEST(KinkedDetector, CountsTheTurnsOfItsTriplesOnly) {
    auto chain = compactChain(12);
    addTurn(*chain, 0, 4, Protein::NORMAL, 1);
    addTurn(*chain, 2, 6, Protein::NORMAL, 1);
    addTurn(*chain, 1, 5, Protein::NORMAL, 2); // other class
    addTurn(*chain, 4, 8, Protein::OPEN, 1);   // other category
    addTurn(*chain, 3, 6, Protein::NORMAL, 1); // other length
    Detector alpha(1, {{Protein::NORMAL, 5, 1}}, 2, 3);
    // Counts already there are kept and the vector is cut to the chain.
    TurnOverlaps overlaps(20, 1);
    alpha.determineTurnOverlaps(overlaps, *chain);
    // Only the turns [0, 4] and [2, 6] match. On top of the starting 1, residues 0–1 and 5–6 gain
    // 1 and residues 2–4 gain 2, and the entries past twelve residues are dropped.
    EXPECT_EQ(overlaps, (TurnOverlaps{2, 2, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1}));

    // A second triple adds to the same counts.
    Detector both(1, {{Protein::NORMAL, 5, 1}, {Protein::NORMAL, 4, 1}}, 2, 3);
    TurnOverlaps fresh;
    both.determineTurnOverlaps(fresh, *chain);
    // The length-4 turn [3, 6] matches the second triple, so residues 3 to 6 count one more than
    // the first triple alone gives.
    EXPECT_EQ(fresh, (TurnOverlaps{1, 1, 2, 3, 3, 2, 2, 0, 0, 0, 0, 0}));
}

struct SegmentCase {
    TurnOverlaps counts;
    unsigned long minCount, minLength;
    std::vector<std::tuple<unsigned long, unsigned long, unsigned long>> expected;
};

class Segmenting : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segmenting, MaximalRunsLongEnough) {
    auto const& c = GetParam();
    auto chain = compactChain(c.counts.size());
    Segments segments;
    // A detector with no triples serves only to reach determineSegments with each case's minimums.
    Detector(1, {}, 0, 0).determineSegments(segments, c.counts, c.minCount, c.minLength, *chain);
    EXPECT_EQ(segmentTuples(segments), c.expected);
}

// The third field is the sum of counts over a run: [3, 6] sums 4 × 4 = 16. With a minimum length
// of 2, the lone 3 at id 0 is too short. With a minimum count of 2, a single 1 between 2s ends a
// run.
INSTANTIATE_TEST_SUITE_P(
    Kinked, Segmenting,
    ::testing::Values(SegmentCase{{2, 2, 1, 2, 2}, 2, 2, {{0, 1, 4}, {3, 4, 4}}},
                      SegmentCase{{2, 2, 1, 2, 2}, 2, 3, {}},
                      SegmentCase{{0, 0, 0, 0, 0}, 1, 1, {}},
                      SegmentCase{{0, 1, 3, 0, 1, 1, 1}, 1, 1, {{1, 2, 4}, {4, 6, 3}}},
                      SegmentCase{{3, 0, 0, 4, 4, 4, 4}, 3, 2, {{3, 6, 16}}}));

TEST(KinkedDetector, CoreHelixTakesItsContainingHullAndTouchingExtensions) {
    auto chain = compactChain(20);
    Detector detector(5, {}, 2, 2);
    // Each call checks the fields the core segment fixes: class 5 from the detector and count 9
    // from the segment. It then returns the core helix for the hull or extension check.
    auto run = [&](Segments const& hulls, Segments const& extensions) {
        std::vector<CoreHelix> cores;
        detector.classify(cores, Segments{{5, 8, 9}}, hulls, extensions, *chain);
        EXPECT_EQ(cores.size(), 1u);
        EXPECT_EQ(cores[0].getClassification(), 5u);
        EXPECT_EQ(cores[0].getTurnOverlapCount(), 9u);
        EXPECT_EQ(cores[0].getCore(), Range(5, 8));
        return cores[0];
    };
    // The first hull that contains the core; one that does not leaves hull = core.
    EXPECT_EQ(run({{0, 3, 1}, {4, 9, 1}, {2, 12, 1}}, {}).getHull(), Range(4, 9));
    EXPECT_EQ(run({{6, 12, 1}}, {}).getHull(), Range(5, 8));
    // An extension ending just before the core does not widen it, one sharing the first residue does, and the
    // walk goes on with the widened range until a segment starts past it.
    EXPECT_EQ(run({}, {{0, 4, 1}}).getExtension(), Range(5, 8));
    EXPECT_EQ(run({}, {{1, 5, 1}}).getExtension(), Range(1, 8));
    EXPECT_EQ(run({}, {{8, 10, 1}}).getExtension(), Range(5, 10));
    // [1, 5] widens to [1, 8] and [7, 12] widens that to [1, 12]. [12, 14] shares residue 12 and
    // reaches [1, 14], and [16, 18] starts past 14 and ends the walk.
    EXPECT_EQ(run({}, {{1, 5, 1}, {7, 12, 1}, {12, 14, 1}, {16, 18, 1}}).getExtension(), Range(1, 14));
}

TEST(KinkedDetector, DriverFillsAndReusesTheClassEntry) {
    auto chain = compactChain(12);
    addTurnRun(*chain, 1, 4, 5, Protein::NORMAL, 1);
    Detector detector(1, {{Protein::NORMAL, 5, 1}}, 2, 3);
    TurnOverlapMap map;
    std::vector<CoreHelix> cores;
    // Extension segment [0, 2] shares residue 2 with core [2, 7] and widens the extension to [0,
    // 7]. The map entry for class 1 is filled here.
    detector.classify(cores, map, Segments{{0, 2, 1}}, *chain);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_EQ(cores[0].getCore(), Range(2, 7));
    EXPECT_EQ(cores[0].getHull(), Range(1, 8));
    EXPECT_EQ(cores[0].getExtension(), Range(0, 7));
    // A second run over the same map adds to the existing counts.
    detector.classify(cores, map, Segments(), *chain);
    // Each value is twice what one run leaves: 0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 0, 0.
    EXPECT_EQ(map.at(1), (TurnOverlaps{0, 2, 4, 6, 8, 8, 6, 4, 2, 0, 0, 0}));
}

TEST(KinkedClassifier, MaximaAreAllTiedKeysInOrder) {
    TestClassifier classifier;
    auto maxima = [&](std::map<unsigned long, unsigned long> const& values) {
        std::vector<unsigned long> keys;
        classifier.determineMaxima(keys, values);
        return keys;
    };
    // Keys come back in map order. Every key whose value equals the largest is returned: all keys
    // when all are 0, and none for an empty map.
    EXPECT_EQ(maxima({}), (std::vector<unsigned long>{}));
    EXPECT_EQ(maxima({{1, 0}, {5, 0}}), (std::vector<unsigned long>{1, 5}));
    EXPECT_EQ(maxima({{1, 3}, {3, 4}, {5, 4}}), (std::vector<unsigned long>{3, 5}));
    EXPECT_EQ(maxima({{1, 9}, {3, 4}, {5, 4}}), (std::vector<unsigned long>{1}));
}

// values are read from index start for count entries, and offset shifts the residue ids of the
// resulting kinks.
struct KinkCase {
    std::vector<unsigned long> values;
    unsigned long offset, start, count;
    std::vector<Range> expected;
};

class KinkRuns : public ::testing::TestWithParam<KinkCase> {};

TEST_P(KinkRuns, OneKinkPerRun) {
    auto const& c = GetParam();
    auto chain = compactChain(30);
    Kinked::Helix helix(0, 29, 1);
    TestClassifier().determineKinks(helix, c.values, c.offset, c.start, c.count, 11, *chain);
    EXPECT_EQ(kinks(helix), c.expected);
    for (auto const& kink : helix.getKinks()) EXPECT_EQ(kink.getClassification(), 11u);
}

// In {0, 0}, each 0 opens its own run, giving two kinks. In the fourth case the entries read are
// 0, 1, 1, 0, 2, 1: the 2 ends a run, and the runs [2, 4], [5] and [7] give three kinks.
INSTANTIATE_TEST_SUITE_P(
    Kinked, KinkRuns,
    ::testing::Values(KinkCase{{0, 0}, 10, 0, 2, {{9, 10}, {10, 11}}},
                      KinkCase{{1, 1, 1}, 10, 0, 3, {{10, 11}}},
                      KinkCase{{2, 3, 2}, 10, 0, 3, {}},
                      // A run opens on 0 or 1 and goes on over 1s only; positions outside the range are not read.
                      KinkCase{{5, 5, 0, 1, 1, 0, 2, 1, 9}, 0, 2, 6, {{2, 3}, {4, 5}, {6, 7}}},
                      KinkCase{{7, 1, 2, 1, 1, 1, 1}, 20, 1, 4, {{20, 21}, {22, 23}}}));

class KinkedMerge : public ::testing::Test {
protected:
    // One flag per chain residue, set by the classifier before the merge reads it.
    std::vector<Kinked::Helix> merge(std::vector<CoreHelix> const& cores, TurnOverlapMap const& map,
                                     std::vector<unsigned long> const& blocked = {}) {
        std::vector<Kinked::Helix> helices;
        Fingerprint::Fingerprint<bool> fingerprint(chain->size());
        TestClassifier classifier(blocked);
        classifier.createMergeBlockingFingerprint(fingerprint, *chain);
        classifier.mergeCoreHelices(helices, cores, map, fingerprint, *chain);
        return helices;
    }
    std::unique_ptr<Protein::Chain> chain = compactChain(30);
    // Flat counts of 3 give no kinks.
    TurnOverlapMap flat{{1, TurnOverlaps(30, 3)}, {5, TurnOverlaps(30, 3)}};
};

// Summed core length decides first. Class 1 has six residues in [5, 10] and class 5 has five in
// [8, 12], so class 1 wins despite 20 turns against 10.
TEST_F(KinkedMerge, OverlappingCoresTakeTheClassOfLongerCoresThenOfMoreTurns) {
    // Longer summed cores win.
    EXPECT_EQ(tuples(merge({coreHelix({5, 10}, {5, 10}, {5, 10}, 1, 10), coreHelix({8, 12}, {8, 12}, {8, 12}, 5, 20)},
                           flat)),
              (std::vector<HelixTuple>{{5, 12, 1}}));
    // Equal lengths: more turn overlaps win.
    EXPECT_EQ(tuples(merge({coreHelix({5, 9}, {5, 9}, {5, 9}, 1, 10), coreHelix({7, 11}, {7, 11}, {7, 11}, 5, 20)},
                           flat)),
              (std::vector<HelixTuple>{{5, 11, 5}}));
    // Tied again: one helix per tied class, identical but for the class.
    EXPECT_EQ(tuples(merge({coreHelix({5, 9}, {5, 9}, {5, 9}, 1, 10), coreHelix({7, 11}, {7, 11}, {7, 11}, 5, 10)},
                           flat)),
              (std::vector<HelixTuple>{{5, 11, 1}, {5, 11, 5}}));
    // An overlapping core whose extension ends earlier makes the helix shorter.
    EXPECT_EQ(tuples(merge({coreHelix({2, 8}, {2, 8}, {0, 20}, 1, 10), coreHelix({5, 9}, {5, 9}, {3, 10}, 1, 10)},
                           flat)),
              (std::vector<HelixTuple>{{0, 10, 1}}));
}

TEST_F(KinkedMerge, CoresApartAreSplitAtBlockedResiduesOrAtTheirCores) {
    // The hulls [0, 12] and [8, 16] of the two cores overlap, so only blocked residues can part
    // them.
    CoreHelix const first = coreHelix({2, 6}, {0, 12}, {0, 12}, 1, 10);
    // Of the blocked ids 8, 9, 4 and 20, only 8 and 9 lie between the cores, so the first helix
    // ends at 7 and the second starts at 10.
    CoreHelix const second = coreHelix({11, 14}, {8, 16}, {8, 18}, 1, 10);
    // Blocked residues between the cores: the first helix ends before the first of them, the second starts after
    // the last of them below the second core.
    EXPECT_EQ(tuples(merge({first, second}, flat, {8, 9, 4, 20})),
              (std::vector<HelixTuple>{{0, 7, 1}, {10, 18, 1}}));
    // Nothing blocked: one helix.
    EXPECT_EQ(tuples(merge({first, second}, flat)), (std::vector<HelixTuple>{{0, 18, 1}}));
    // Hulls apart, extensions overlapping: the first helix ends at the last core before, the next one starts at
    // its core.
    std::vector<CoreHelix> const apart{coreHelix({2, 5}, {1, 6}, {0, 12}, 1, 10),
                                       coreHelix({4, 6}, {4, 6}, {4, 6}, 1, 10),
                                       coreHelix({9, 12}, {8, 13}, {7, 15}, 5, 10)};
    // The two class-1 cores overlap and end at 6. Their hull [1, 6] and the next hull [8, 13] are
    // apart, so the first helix is [0, 6] and the class-5 helix runs from core start 9 to
    // extension end 15.
    EXPECT_EQ(tuples(merge(apart, flat)), (std::vector<HelixTuple>{{0, 6, 1}, {9, 15, 5}}));
    // Extensions apart: separate helices from their extensions.
    EXPECT_EQ(tuples(merge({coreHelix({2, 5}, {1, 6}, {0, 7}, 1, 10), coreHelix({10, 12}, {9, 13}, {8, 15}, 5, 10)},
                           flat)),
              (std::vector<HelixTuple>{{0, 7, 1}, {8, 15, 5}}));
}

TEST_F(KinkedMerge, KinksBetweenCoresComeFromTheOverlapCounts) {
    CoreHelix const first = coreHelix({2, 6}, {0, 12}, {0, 12}, 1, 10);
    // Same class: that class's counts between the cores (ids 7 to 10).
    TurnOverlapMap map{{1, TurnOverlaps(30, 3)}, {5, TurnOverlaps(30, 3)}};
    // Class 1 reads 1, 0, 1, 2 over ids 7 to 10, giving kinks (6, 7) and (7, 8) with code 11.
    map[1][7] = 1, map[1][8] = 0, map[1][9] = 1, map[1][10] = 2;
    auto helices = merge({first, coreHelix({11, 14}, {8, 16}, {8, 18}, 1, 10)}, map);
    ASSERT_EQ(helices.size(), 1u);
    EXPECT_EQ(kinks(helices[0]), (std::vector<Range>{{6, 7}, {7, 8}}));
    EXPECT_EQ(helices[0].getKinks()[0].getClassification(), 11u);
    // Different classes: the sums of both classes' counts, here 1, 2, 0, 1.
    map[1][7] = 1, map[1][8] = 0, map[1][9] = 0, map[1][10] = 1;
    // The summed counts 1, 2, 0, 1 give kinks (6, 7) and (8, 9), coded 15 for classes 1 then 5.
    map[5][7] = 0, map[5][8] = 2, map[5][9] = 0, map[5][10] = 0;
    helices = merge({first, coreHelix({11, 14}, {8, 16}, {8, 18}, 5, 10)}, map);
    ASSERT_EQ(helices.size(), 1u);
    EXPECT_EQ(kinks(helices[0]), (std::vector<Range>{{6, 7}, {8, 9}}));
    EXPECT_EQ(helices[0].getKinks()[0].getClassification(), 15u);
}

TEST(KinkedClassifier, ClassifiesTurnsIntoExtendedHelices) {
    auto chain = compactChain(20);
    addTurnRun(*chain, 3, 8, 5, Protein::NORMAL, 1);
    addTurn(*chain, 10, 14, Protein::OPEN, 1);
    TestClassifier classifier;
    classifier.add(std::make_unique<Detector>(1, std::vector<Kinked::Classes::TurnTriple>{{Protein::NORMAL, 5, 1}}, 2, 3));
    classifier.extendWith(
        std::make_unique<Detector>(0, std::vector<Kinked::Classes::TurnTriple>{{Protein::OPEN, 5, 1}}, 1, 1));
    // classify appends, so the helix given beforehand stays first. The open turn [10, 14] is the
    // only turn the extension detector counts, and the alpha helix runs to its end at 14.
    std::vector<Kinked::Helix> helices{Kinked::Helix(0, 1, 7)};
    classifier.classify(helices, *chain);
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{0, 1, 7}, {4, 14, 1}}));
}

struct BlockingCase {
    unsigned long category, length, classification;
    std::vector<unsigned long> positions; // set, 1-based within the turn
};

class MergeBlocking : public ::testing::TestWithParam<BlockingCase> {};

// One turn from residue 10 on; the right-handed classifier marks fixed places of some open turns, the left-handed
// one marks nothing.
TEST_P(MergeBlocking, OpenTurnsMarkFixedPlaces) {
    auto const& c = GetParam();
    auto chain = compactChain(30);
    // The turn covers ids 10 to 10 + length - 1, so id - 9 below turns id 10 into position 1.
    addTurn(*chain, 10, 10 + c.length - 1, c.category, c.classification);
    Fingerprint::Fingerprint<bool> right(30);
    Kinked::RightHanded::Classifier().createMergeBlockingFingerprint(right, *chain);
    Fingerprint::Fingerprint<bool> left(30);
    Kinked::LeftHanded::Classifier().createMergeBlockingFingerprint(left, *chain);
    std::vector<unsigned long> set;
    for (unsigned long id = 0; id < 30; ++id) {
        if (right.get(id)) set.push_back(id - 9);
        EXPECT_FALSE(left.get(id));
    }
    EXPECT_EQ(set, c.positions);
}

// An open turn of length 6 and class 46 blocks positions 4 and 5, but a normal one of the same
// length and class blocks nothing, and an open turn of length 3 blocks nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinked, MergeBlocking,
    ::testing::Values(BlockingCase{Protein::OPEN, 6, 46, {4, 5}}, BlockingCase{Protein::OPEN, 6, 12, {2, 3}},
                      BlockingCase{Protein::OPEN, 6, 67, {2}}, BlockingCase{Protein::OPEN, 6, 31, {3}},
                      BlockingCase{Protein::OPEN, 6, 21, {4}}, BlockingCase{Protein::OPEN, 6, 29, {5}},
                      BlockingCase{Protein::OPEN, 6, 3, {}}, BlockingCase{Protein::OPEN, 5, 19, {4}},
                      BlockingCase{Protein::OPEN, 5, 37, {3}}, BlockingCase{Protein::OPEN, 5, 8, {2}},
                      BlockingCase{Protein::OPEN, 5, 1, {}}, BlockingCase{Protein::OPEN, 4, 19, {3}},
                      BlockingCase{Protein::OPEN, 4, 8, {2}}, BlockingCase{Protein::OPEN, 4, 2, {}},
                      BlockingCase{Protein::NORMAL, 6, 46, {}}, BlockingCase{Protein::OPEN, 3, 1, {}}));

TEST(KinkedClassifier, RightHandedMergeIsBlockedByOpenTurns) {
    // An alpha core [3, 7] and a 3-10 core [9, 12] whose hulls meet at residue 8 and whose extensions overlap
    // through open turns over [5, 9]: one alpha helix, unless an open turn marks residue 8 as a break.
    auto chain = compactChain(30);
    addTurnRun(*chain, 2, 4, 5, Protein::NORMAL, 1);
    addTurnRun(*chain, 8, 10, 4, Protein::NORMAL, 1);
    for (int k = 0; k < 3; ++k) addTurn(*chain, 5, 9, Protein::OPEN, 1);
    Kinked::RightHanded::Classifier const classifier;
    std::vector<Kinked::Helix> helices;
    classifier.classify(helices, *chain);
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{3, 12, 1}}));
    // Positions 4 and 5 of this open class-46 turn are ids 8 and 9. Id 8 lies below the 3-10 core
    // start 9, so alpha ends at 7 and 3-10 starts at 9.
    addTurn(*chain, 5, 10, Protein::OPEN, 46);
    helices.clear();
    classifier.classify(helices, *chain);
    EXPECT_EQ(tuples(helices), (std::vector<HelixTuple>{{3, 7, 1}, {9, 12, 5}}));
}

TEST(KinkedClassifier, LeftHandedKinksAreCodedAsTheirRightHandedCounterparts) {
    Kinked::LeftHanded::Classifier const left;
    // Left-handed codes 6 and 11 read as 1 and 5 before forming 10 × before + after, so (6, 11)
    // gives 15. The right-handed classifier uses the codes as they are: 60 + 11 = 71.
    EXPECT_EQ(left.getKinkClassification(6, 6), 11u);
    EXPECT_EQ(left.getKinkClassification(6, 11), 15u);
    EXPECT_EQ(left.getKinkClassification(11, 6), 51u);
    EXPECT_EQ(left.getKinkClassification(11, 11), 55u);
    EXPECT_EQ(left.getKinkClassification(1, 6), 1u);
    EXPECT_EQ(Kinked::RightHanded::Classifier().getKinkClassification(6, 11), 71u);

    // In the merge: kinks between a left-handed alpha and a left-handed 3-10 core.
    auto chain = compactChain(30);
    TurnOverlapMap map{{6, TurnOverlaps(30, 3)}, {11, TurnOverlaps(30, 3)}};
    // Both classes drop to 0 at id 8 only, giving the single kink (7, 8) between cores ending at 6
    // and starting at 11.
    map[6][8] = map[11][8] = 0;
    std::vector<Kinked::Helix> helices;
    left.mergeCoreHelices(helices,
                          {coreHelix({2, 6}, {0, 12}, {0, 12}, 6, 10), coreHelix({11, 14}, {8, 16}, {8, 18}, 11, 10)},
                          map, Fingerprint::Fingerprint<bool>(30), *chain);
    ASSERT_EQ(helices.size(), 1u);
    EXPECT_EQ(kinks(helices[0]), (std::vector<Range>{{7, 8}}));
    EXPECT_EQ(helices[0].getKinks()[0].getClassification(), 15u);
}

TEST(KinkedRecords, Descriptions) {
    auto chain = compactChain(6);
    std::ostringstream core;
    // A core helix prints its core, hull and extension as index-and-residue pairs, then its class
    // and turn overlap count.
    coreHelix({1, 3}, {0, 4}, {0, 5}, 1, 7).print(core, *chain);
    EXPECT_EQ(core.str(),
              "core: (1) ALA A    2  - (3) ALA A    4 hull: (0) ALA A    1  - (4) ALA A    5 "
              "extension: (0) ALA A    1  - (5) ALA A    6  classification: 1 turn overlap count: 7");
    Kinked::Helix helix(1, 4, 5);
    helix.addKink(2, 3, 55);
    std::ostringstream text;
    helix.print(text, *chain);
    EXPECT_EQ(text.str(), "(1) ALA A    2  - (4) ALA A    5  classification: 5 kinks: (2) ALA A    3  - (3) ALA A    4 "
                          " classification: 55");
    std::ostringstream outside;
    // Ids run 0 to 5 on this chain, so a helix ending at 6 makes print throw std::out_of_range
    // before writing anything, as the empty stream shows.
    EXPECT_THROW(Kinked::Helix(1, 6, 5).print(outside, *chain), std::out_of_range);
    EXPECT_EQ(outside.str(), "");
}
