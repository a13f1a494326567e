/*
 * Strands own their children in a map keyed by creation serial, so children are found, removed and
 * reparented by serial, in creation order. Each bond is written on both strands with opposite
 * roles, and a subtree is torn down iteratively, so its depth never reaches the call stack.
 */
#include "schemes/varn/classifier/sheet/stranded/Strand.h"

#include <vector>

namespace Schemes::VARN::Classifier::Sheet::Stranded {

Strand::Strand(unsigned long serial, Strand* parent, unsigned long p, unsigned long c, hBondAtom_enum role,
               bool parallel)
    : serial(serial), parent(parent), registration{p, c, role, parallel} {
    // Needs a parent, since the seed bond is also recorded on it.
    addHydrogenContact(p, c, role);
}

Strand::~Strand() {
    // Each strand reached here is destroyed with its children already taken away.
    std::vector<std::unique_ptr<Strand>> pending;
    auto const takeChildren = [&](Strand& strand) {
        for (auto& child : strand.children) pending.push_back(std::move(child.second));
        strand.children.clear();
    };
    takeChildren(*this);
    while (!pending.empty()) {
        // Once moved out, this strand is destroyed at the end of the pass, after its children are
        // taken, so its own destructor finds none.
        std::unique_ptr<Strand> strand = std::move(pending.back());
        pending.pop_back();
        takeChildren(*strand);
    }
}

Strand* Strand::addChild(unsigned long serial, unsigned long p, unsigned long c, hBondAtom_enum role, bool parallel) {
    auto child = std::make_unique<Strand>(serial, this, p, c, role, parallel);
    Strand* const made = child.get();
    children.emplace(serial, std::move(child));
    return made;
}

void Strand::addHydrogenContact(unsigned long p, unsigned long c, hBondAtom_enum role) {
    // Example: role OXYGEN, p 40 and c 12 give contacts[12][40] = {OXYGEN} here and
    // contacts[40][12] = {HYDROGEN} on the parent.
    createAndAddHydrogenBond(c, p, role);
    parent->createAndAddHydrogenBond(p, c, role == OXYGEN ? HYDROGEN : OXYGEN);
}

bool Strand::hasHydrogenBond(unsigned long own, unsigned long partner) const {
    auto const entry = contacts.find(own);
    return entry != contacts.end() && entry->second.count(partner) != 0;
}

unsigned long Strand::countHydrogenBonds() const {
    // Each role is one bond, so two residues bonded both ways count twice.
    unsigned long count = 0;
    for (auto const& entry : contacts)
        for (auto const& partner : entry.second) count += partner.second.size();
    return count;
}

unsigned long Strand::countHydrogenBonds(unsigned long residueId) const {
    auto const entry = contacts.find(residueId);
    if (entry == contacts.end()) return 0;
    unsigned long count = 0;
    for (auto const& partner : entry->second) count += partner.second.size();
    return count;
}

// The walk starts at the parent, so a strand does not descend from itself.
bool Strand::descendsFrom(Strand const* ancestor) const {
    for (Strand const* s = parent; s; s = s->parent)
        if (s == ancestor) return true;
    return false;
}

// Both strands need bonds, because the front residue is read from the first contact.
bool Strand::operator<(Strand const& other) const {
    return getFrontResidueId() < other.getFrontResidueId() ||
           (getFrontResidueId() == other.getFrontResidueId() && contacts.size() < other.contacts.size());
}

std::unique_ptr<Strand> Strand::repudiateChild(Strand* child) {
    auto const entry = children.find(child->serial);
    if (entry == children.end()) return nullptr;
    std::unique_ptr<Strand> gone = std::move(entry->second);
    children.erase(entry);
    gone->parent = nullptr;
    return gone;
}

void Strand::adoptChildren(Strand& other) {
    for (auto& child : other.children) {
        child.second->parent = this;
        children.emplace(child.first, std::move(child.second));
    }
    other.children.clear();
    // emplace leaves any residue this strand already has untouched and adds none of other's
    // partners to it; other keeps its own contacts.
    for (auto const& entry : other.contacts) contacts.emplace(entry.first, entry.second);
}

} // namespace Schemes::VARN::Classifier::Sheet::Stranded
