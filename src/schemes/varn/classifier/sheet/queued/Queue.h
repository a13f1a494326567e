#ifndef VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_QUEUE_H
#define VARN_SCHEMES_VARN_CLASSIFIER_SHEET_QUEUED_QUEUE_H

#include <functional>
#include <map>

namespace Schemes::VARN::Classifier::Sheet::Queued {

// Items in push order that can also be removed from anywhere.
template <typename T, typename Compare = std::less<T>>
class Queue {
public:
    void push(T const& item) {
        if (!indices.emplace(item, nextIndex).second) return;
        items.emplace(nextIndex++, item);
    }
    // The earliest pushed item still queued; the queue must not be empty.
    T front() const { return items.begin()->second; }
    void remove(T const& item) {
        auto const entry = indices.find(item);
        if (entry == indices.end()) return;
        items.erase(entry->second);
        indices.erase(entry);
    }
    bool contains(T const& item) const { return indices.count(item) != 0; }
    bool isEmpty() const { return indices.empty(); }

private:
    unsigned long nextIndex = 0;
    std::map<unsigned long, T> items;
    std::map<T, unsigned long, Compare> indices;
};

} // namespace Schemes::VARN::Classifier::Sheet::Queued

#endif
