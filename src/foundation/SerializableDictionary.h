#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vessa {

/// A map that can be mirrored into two parallel lists, for storage that only knows lists.
template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
public:
    using std::map<K, V>::map;

    /// Fills `keys` and `values` from the map.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Rebuilds the map from `keys` and `values`. Throws when their sizes differ or a key is repeated.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            throw std::invalid_argument(
                "there are " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size()) +
                " values after deserialization. Make sure that both key and value types are serializable.");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second) throw std::invalid_argument("a key is repeated");
        }
    }

    std::vector<K> keys;
    std::vector<V> values;
};

}  // namespace Vessa
