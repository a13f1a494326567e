#include "schemes/travo/classifier/helix/classes/Alpha.h"

#include <algorithm>

namespace Schemes::TRAVO::Classifier::Helix::Classes {

Alpha::Alpha() : Classes(Turn::Categories::NORMAL, 5, 1, 1) {}

void Alpha::scanForHelices(std::vector<Helix>& helices, AssignedResidues const&, TurnPositions const& positions,
                           Protein::Chain const& chain) const {
    // The main run holds residues in three or more own turns; the side run a stretch in exactly two, which makes a
    // helix of its own only when it is long enough and does not lead into a main run.
    std::vector<unsigned long> main, side;
    for (unsigned long r = 0; r < chain.size(); ++r) {
        unsigned long const covered = coverage(positions, r);
        if (covered >= 3) {
            main.push_back(r);
        } else if (!main.empty()) {
            emit(helices, main);
            main.clear();
        }
        if (covered == 2) {
            if (side.empty()) {
                if (coverage(positions, r + 1) == 2) side.push_back(r);
            } else if (contains(positions, r, 1) && contains(positions, r, 5)) {
                // One turn ends where the next begins: the side run stops short of this residue.
                emit(helices, side);
                side.clear();
            } else {
                side.push_back(r);
            }
        } else {
            if (side.size() > 3 && covered < 3) emit(helices, side);
            side.clear();
        }
    }
}

void Alpha::extendNTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                            Protein::Chain const&) const {
    unsigned long& n = helix.frontResidueId;
    for (unsigned long s : {3, 2, 3, 2})
        while (n >= s - 1 && coverage(positions, n) != 1 && contains(positions, n, s)) n -= s - 1;
}

void Alpha::extendCTerminus(Helix& helix, AssignedResidues const&, TurnPositions const& positions,
                            Protein::Chain const&) const {
    unsigned long& n = helix.backResidueId;
    for (unsigned long s : {3, 4, 3, 4})
        while (coverage(positions, n) != 1 && contains(positions, n, s)) n += 5 - s;
}

void Alpha::checkNCapMotifs(Helix& helix, AssignedResidues const&, TurnPositions const& capPositions,
                            Protein::Chain const&) const {
    CapTest const m{capPositions};
    // Every test needs a turn that starts at residue 0 or later, so a front that reaches 0 stays there.
    unsigned long n = helix.frontResidueId;
    while (m(n, NORMAL, 4, 1, 2) || (m(n, NORMAL, 4, 1, 4) && m(n, NORMAL, 4, 1, 3))) --n;
    if (m(n, NORMAL, 6, 2, 3)) {
        if (m(n, NORMAL, 6, 2, 2)) {
            while (m(n, NORMAL, 6, 2, 2)) --n;
        } else {
            --n;
        }
    }
    if (n > 1 && own(capPositions, n, 3)) n -= 2;
    else if (own(capPositions, n, 2)) n -= 1;
    else if (n > 3 && own(capPositions, n, 5) && own(capPositions, n, 4)) n -= 4;

    if (m(n, OPEN, 4, 1, 2)) {
        helix.frontResidueId = n > 1 && (m(n, NORMAL, 5, 4, 4) || m(n, NORMAL, 5, 5, 4)) ? n - 2 : n - 1;
    } else if (m(n, OPEN, 5, 3, 2) || m(n, NORMAL, 5, 4, 2) || m(n, NORMAL, 5, 5, 2) || m(n, NORMAL, 4, 4, 2)) {
        helix.frontResidueId = n - 1;
    } else if (n > 1 && m(n, NORMAL, 5, 3, 3)) {
        helix.frontResidueId = n - 2 != 0 && m(n - 2, NORMAL, 5, 0, 2) ? n - 3 : n - 2;
    } else {
        helix.frontResidueId = n;
    }
}

void Alpha::checkCCapMotifs(Helix& helix, AssignedResidues const&, TurnPositions const& capPositions,
                            Protein::Chain const& chain) const {
    CapTest const m{capPositions};
    unsigned long const size = chain.size();
    unsigned long n = helix.backResidueId;
    while (n + 1 < size && (m(n, NORMAL, 4, 1, 3) || (m(n, NORMAL, 4, 1, 4) && m(n, NORMAL, 4, 1, 2)))) ++n;
    if (n + 4 < size && own(capPositions, n, 1) && own(capPositions, n, 2) && own(capPositions, n, 5)) n += 4;

    unsigned long c = n;
    if (m(n, NORMAL, 6, 2, 4) && m(n, NORMAL, 6, 2, 3)) {
        c = n + 1;
        while (c + 1 < size && m(c, NORMAL, 6, 2, 5)) ++c;
    } else if (m(n, NORMAL, 6, 2, 4)) {
        c = m(n, NORMAL, 5, 1, 5) ? n + 2 : n + 1;
    } else if (m(n, NORMAL, 6, 1, 3) || m(n, NORMAL, 6, 0, 3) || m(n, NORMAL, 5, 1, 3)) {
        c = n + 2;
    } else if (m(n, OPEN, 4, 1, 3)) {
        c = m(n, NORMAL, 6, 1, 1) && m(n + 1, NORMAL, 4, 1, 1) ? n + 3 : n + 1;
    }
    c = std::min(c, size - 1);
    // Close to the chain's end there is no room for a further own turn.
    if (c + 2 < size && own(capPositions, c, 1) && own(capPositions, c, 2) && own(capPositions, c, 3)) {
        c += 2;
        while (c + 1 < size && own(capPositions, c, 4)) ++c;
        if (c + 1 < size && m(c, NORMAL, 4, 1, 3)) ++c;
    }
    helix.backResidueId = c;
}

} // namespace Schemes::TRAVO::Classifier::Helix::Classes
