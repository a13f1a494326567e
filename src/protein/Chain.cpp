/*
 * Holds one chain's residues and the elements built over them. addResidue appends each residue,
 * links it to the one before it and indexes it by sequence number and insertion code. The add
 * methods for helices, strands and turns take residue ids, which are indexes into the residue
 * list. getTorsionAngles walks those links and ids to gather backbone angles. Elements and sheets
 * keep pointers to residues and strands that the chain owns, which is why the destructor clears
 * them in a set order.
 */
#include "protein/Chain.h"

#include <sstream>
#include <stdexcept>

namespace Protein {

Chain::~Chain() {
    // Sheets refer to strands, so they go first.
    helices.clear();
    sheets.clear();
    strands.clear();
    turns.clear();
    // Residues go last because every helix, strand, turn and kink points at them.
    residues.clear();
}

// Uses find rather than operator[], so a lookup of an absent number adds no empty entry to the
// index.
bool Chain::containsResidue(int sequenceNumber, char insertionCode) const {
    auto const entry = sequence.find(sequenceNumber);
    return entry != sequence.end() && entry->second.count(insertionCode) != 0;
}

Residue& Chain::getResidue(int sequenceNumber, char insertionCode) const {
    return *sequence.at(sequenceNumber).at(insertionCode);
}

Residue& Chain::addResidue(std::string const& name, int sequenceNumber, char insertionCode) {
    // The Residue constructor sets the predecessor's successor to the new residue, so the chain
    // stays doubly linked in input order.
    Residue* const predecessor = residues.empty() ? nullptr : residues.back().get();
    // The residue id is the index the residue will get, so getResidues().at(id) finds it again.
    residues.push_back(std::make_unique<Residue>(chainId, residues.size(), name, sequenceNumber, insertionCode,
                                                 predecessor, nullptr));
    Residue& residue = *residues.back();
    auto& codes = sequence[sequenceNumber];
    auto const taken = codes.find(insertionCode);
    // The message names the residue that already holds the slot first, then the new one, as each
    // residue prints through operator<<.
    if (taken != codes.end()) {
        std::ostringstream message;
        message << "Sequence number already taken for " << *taken->second << ": " << residue;
        throw std::runtime_error(message.str());
    }
    codes.emplace(insertionCode, &residue);
    return residue;
}

Helix& Chain::addHelix(unsigned long front, unsigned long back, unsigned long classification, double purity,
                       std::string const& comment) {
    // Residues sit behind unique_ptr, so the references an element keeps stay valid while more
    // residues are appended.
    Residue const& f = *residues.at(front);
    Residue const& b = *residues.at(back);
    helices.push_back(std::make_unique<Helix>(f, b, classification, purity, comment));
    return *helices.back();
}

Strand& Chain::addStrand(unsigned long front, unsigned long back, unsigned long classification, double purity,
                         std::string const& comment) {
    Residue const& f = *residues.at(front);
    Residue const& b = *residues.at(back);
    strands.push_back(std::make_unique<Strand>(f, b, classification, purity, comment));
    return *strands.back();
}

Turn& Chain::addTurn(unsigned long front, unsigned long back, unsigned long category, unsigned long classification,
                     double energy, double purity, std::string const& comment) {
    Residue const& f = *residues.at(front);
    Residue const& b = *residues.at(back);
    turns.push_back(std::make_unique<Turn>(f, b, category, classification, energy, purity, comment));
    return *turns.back();
}

Sheet& Chain::addSheet(Strand const& first) {
    sheets.push_back(std::make_unique<Sheet>(first));
    return *sheets.back();
}

void Chain::getTorsionAngles(std::vector<double>& angles, unsigned long const& start,
                             Residue::torisonAngles_enum startAngle, unsigned long count) const {
    // For example, start 5 with PSI and count 4 gives psi(5), omega(5), phi(6) and psi(6). The i +
    // 1 < count test steps to the next residue only when another angle is still needed, so the
    // last residue needs no successor in the list.
    Residue const* residue = residues.at(start).get();
    int type = startAngle;
    for (unsigned long i = 0; i < count; ++i) {
        angles.push_back(residue->torsionAngle(static_cast<Residue::torisonAngles_enum>(type)));
        if (++type > Residue::OMEGA && i + 1 < count) {
            type = Residue::PHI;
            // The next residue is found by id through at(), which throws std::out_of_range past
            // the chain's end.
            residue = residues.at(residue->getResidueId() + 1).get();
        }
    }
}

} // namespace Protein
