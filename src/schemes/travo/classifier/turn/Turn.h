/*
 * Wraps a copied Contact with a turn category, a class index and a comment; after construction
 * only the classification and the comment can change.
 */
#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_TURN_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_TURN_H

#include <string>

#include "schemes/travo/classifier/turn/Contact.h"

namespace Schemes::TRAVO::Classifier::Turn {

// A contact with its turn category, classification and comment; ordered by its contact.
class Turn {
public:
    // The values match Categories::turnCategories_enum, so a cast between the two keeps the
    // category.
    enum turnCategories_enum { NORMAL = 0, REVERSE = 1, OPEN = 2 };

    Turn(Contact const& contact, turnCategories_enum category, unsigned long classification,
         std::string const& comment)
        : contact(contact), category(category), classification(classification), comment(comment) {}
    Turn(Turn const&) = default;
    Turn& operator=(Turn const&) = default;
    virtual ~Turn() = default;

    virtual Contact const& getContact() const { return contact; }
    virtual turnCategories_enum getCategory() const { return category; }
    virtual void setClassification(unsigned long value) { classification = value; }
    virtual void setComment(std::string const& value) { comment = value; }
    virtual unsigned long getClassification() const { return classification; }
    virtual std::string const& getComment() const { return comment; }

    // Orders by the contact's residue ids alone, so turns of different categories over the same
    // span compare as equivalent.
    bool operator<(Turn const& other) const { return contact < other.contact; }

private:
    Contact contact;
    turnCategories_enum category;
    unsigned long classification;
    std::string comment;
};

} // namespace Schemes::TRAVO::Classifier::Turn

#endif
