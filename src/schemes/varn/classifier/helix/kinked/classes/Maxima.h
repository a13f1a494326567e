#ifndef VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_MAXIMA_H
#define VARN_SCHEMES_VARN_CLASSIFIER_HELIX_KINKED_CLASSES_MAXIMA_H

namespace Schemes::VARN::Classifier::Helix::Kinked::Classes {

// Collects the keys of map whose valueOf(mapped value) is the largest, in the map's order, into keys (a list or a
// set, cleared when a larger value turns up). The running maximum starts at 0, so all keys come back when every
// value is 0.
template <typename Keys, typename Map, typename ValueOf>
void collectMaxima(Keys& keys, Map const& map, ValueOf valueOf) {
    unsigned long maximum = 0;
    for (auto const& entry : map) {
        unsigned long const value = valueOf(entry.second);
        if (value > maximum) {
            keys.clear();
            maximum = value;
        }
        if (value == maximum) {
            keys.insert(keys.end(), entry.first);
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Kinked::Classes

#endif
