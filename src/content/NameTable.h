#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vessa::Core {

/// Owns definitions of one kind, finds them by their `name` and iterates over them in the order in
/// which they were added. A definition keeps its address for as long as the table lives.
template <class T>
class NameTable {
public:
    NameTable() = default;
    NameTable(NameTable&&) = default;
    NameTable& operator=(NameTable&&) = default;

    /// Throws `std::invalid_argument` when the name is taken.
    T& Add(T definition) {
        if (Find(definition.name)) throw std::invalid_argument('"' + definition.name + "\" is defined twice");
        T& added = _entries.emplace_back(std::move(definition));
        _byName.emplace(added.name, &added);
        return added;
    }

    const T* Find(std::string_view name) const {
        const auto entry = _byName.find(name);
        return entry == _byName.end() ? nullptr : entry->second;
    }

    /// Throws `std::out_of_range` when the name is not held.
    const T& At(std::string_view name) const {
        if (const T* found = Find(name)) return *found;
        throw std::out_of_range('"' + std::string(name) + "\" not found in the database");
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const T& entry : _entries) names.push_back(entry.name);
        return names;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::deque<T> _entries;
    std::unordered_map<std::string_view, const T*> _byName;
};

}  // namespace Vessa::Core
