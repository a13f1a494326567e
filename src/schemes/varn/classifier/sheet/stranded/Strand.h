#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_STRANDED_STRAND_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_STRANDED_STRAND_H

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace Schemes::VARN::Classifier::Sheet::Stranded {

// One strand of a sheet tree: a root, or a child grown from one bond of its parent, carrying the bonds of its
// ladder with the parent and with its own children. Strands are numbered in creation order, and children are
// kept in that order, never by address.
class Strand {
public:
    // HYDROGEN: the own residue gives the N-H; OXYGEN: it gives the O.
    enum hBondAtom_enum { HYDROGEN = 0, OXYGEN = 1 };
    using HydrogenContacts = std::map<unsigned long, std::map<unsigned long, std::set<hBondAtom_enum>>>;
    using Children = std::map<unsigned long, std::unique_ptr<Strand>>;
    // The seed bond: its residue on the parent, its residue on this strand, this residue's role, the ladder's sense.
    struct Registration {
        unsigned long first = 0;
        unsigned long second = 0;
        hBondAtom_enum role = OXYGEN;
        bool parallel = false;
    };
    using Range = std::pair<long, long>;

    // A root without bonds.
    explicit Strand(unsigned long serial) : serial(serial) {}
    // A child of parent, from the bond between residue p on the parent and c on the child.
    Strand(unsigned long serial, Strand* parent, unsigned long p, unsigned long c, hBondAtom_enum role,
           bool parallel);
    Strand(Strand const&) = delete;
    Strand& operator=(Strand const&) = delete;
    // Destroys the subtree without recursion, however deep it is.
    virtual ~Strand();

    Strand* addChild(unsigned long serial, unsigned long p, unsigned long c, hBondAtom_enum role, bool parallel);
    // Records a bond on this child (residue c) and on its parent (residue p, the opposite role).
    void addHydrogenContact(unsigned long p, unsigned long c, hBondAtom_enum role);
    void createAndAddHydrogenBond(unsigned long own, unsigned long partner, hBondAtom_enum role) {
        contacts[own][partner].insert(role);
    }
    bool hasHydrogenBond(unsigned long own, unsigned long partner) const;
    unsigned long countHydrogenBonds() const;
    unsigned long countHydrogenBonds(unsigned long residueId) const;

    unsigned long getSerial() const { return serial; }
    // Smallest and largest own residue id; the strand must have bonds.
    unsigned long getFrontResidueId() const { return contacts.begin()->first; }
    unsigned long getBackResidueId() const { return contacts.rbegin()->first; }
    unsigned long size() const { return getBackResidueId() - getFrontResidueId() + 1; }
    // The trimmed extent; its back may lie before its front, and its length is then below 1.
    void setRange(Range const& range) { this->range = range; }
    Range const& getRange() const { return range; }
    long getRangeLength() const { return range.second - range.first + 1; }
    Strand* getParent() const { return parent; }
    Children const& getChildren() const { return children; }
    Registration const& getRegistration() const { return registration; }
    HydrogenContacts const& getHydrogenContacts() const { return contacts; }
    bool isSheet() const { return parent == nullptr; }
    bool descendsFrom(Strand const* ancestor) const;
    // Earlier front first; on equal fronts, fewer bonded residues first.
    bool operator<(Strand const& other) const;

    // The child leaves without being destroyed; its bonds stay recorded here.
    std::unique_ptr<Strand> repudiateChild(Strand* child);
    // Takes over other's children, and other's bonds at residues this strand has none at.
    void adoptChildren(Strand& other);

private:
    unsigned long serial;
    Strand* parent = nullptr;
    Children children;
    HydrogenContacts contacts;
    Registration registration;
    Range range{0, 0};
};

} // namespace Schemes::VARN::Classifier::Sheet::Stranded

#endif
