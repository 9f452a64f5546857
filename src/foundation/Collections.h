#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Vessa::Utility {

/// The remainder of `n1 / n2`, in 0 .. `n2` - 1 even for a negative `n1`.
template <std::signed_integral T>
constexpr T Modulus(T n1, T n2) {
    return ((n1 % n2) + n2) % n2;
}

/// Shuffles in place with the game's random source, drawing one number fewer than there are items.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        std::iter_swap(list.begin() + i, list.begin() + Random::Range(i, count));
    }
}

/// -1 when no item equals `value`.
template <class List, class T>
int IndexOf(const List& list, const T& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return IndexOf(list, item) != -1;
}

template <class T, class... Options>
constexpr bool IsAnyOf(const T& value, const Options&... options) {
    return ((value == options) || ...);
}

template <class T>
void AddIfAbsent(std::vector<T>& list, const T& item) {
    if (!Contains(list, item)) list.push_back(item);
}

/// False when no item equals `value`.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
    const int index = IndexOf(list, value);
    if (index != -1) list.erase(list.begin() + index);
    return index != -1;
}

/// Those in front of the item move back by one.
template <class T>
void MoveToFront(std::vector<T>& list, int index) {
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

// These three need a list that is not empty.
template <class List>
int RandomIndex(const List& list) {
    return Engine::Random::Range(0, static_cast<int>(list.size()));
}

template <class List>
typename List::value_type PickRandom(const List& list) {
    return list.at(RandomIndex(list));
}

/// Picks an item and takes it out of the list.
template <class T>
T TakeRandom(std::vector<T>& list) {
    const int index = RandomIndex(list);
    T item = std::move(list.at(index));
    list.erase(list.begin() + index);
    return item;
}

/// The first entry whose `name` matches, or null.
template <class T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

/// The `name` behind each pointer of the list, empty for a null one.
template <class Pointer>
std::vector<std::string> ListNames(const std::vector<Pointer>& list) {
    std::vector<std::string> names;
    for (const Pointer& entry : list) names.push_back(entry ? entry->name : std::string{});
    return names;
}

/// The value of each key; a key that the map lacks throws `std::out_of_range`.
template <class Map>
auto FindByKey(const std::vector<typename Map::key_type>& keys, const Map& map) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& key : keys) values.push_back(map.at(key));
    return values;
}

template <class Map>
auto GetKeyList(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

/// Wraps around on overflow.
inline int Sum(const std::vector<int>& numbers) {
    return static_cast<int>(std::accumulate(numbers.begin(), numbers.end(), std::int64_t{0}));
}

/// Appends `l2` to `l1` and returns `l1`.
template <class T>
std::vector<T>& Merge(std::vector<T>& l1, const std::vector<T>& l2) {
    l1.insert(l1.end(), l2.begin(), l2.end());
    return l1;
}

template <class Pointer>
void AddIfNotNull(std::vector<Pointer>& list, Pointer item) {
    if (item) list.push_back(std::move(item));
}

template <class Pointer>
void AddIfNotNullOrAlreadyPresent(std::vector<Pointer>& list, Pointer item) {
    if (!Contains(list, item)) AddIfNotNull(list, std::move(item));
}

template <class T>
using Grid = std::vector<std::vector<T>>;

/// `width` lists of `height` cells: those of the grid where it has them, and `fill` elsewhere.
template <class T>
Grid<T> ChangeArraySize(Grid<T> grid, std::size_t width, std::size_t height, const T& fill = {}) {
    grid.resize(width);
    for (std::vector<T>& list : grid) list.resize(height, fill);
    return grid;
}

/// A quarter turn, anticlockwise for `angle` 1 and clockwise for -1. The first row gives the width;
/// the cells that shorter rows lack take `fill`.
template <class T>
Grid<T> RotateRectangleArray(const Grid<T>& grid, int angle, const T& fill = {}) {
    const std::size_t height = grid.size();
    const std::size_t width = grid.empty() ? 0 : grid.front().size();
    Grid<T> turned(width, std::vector<T>(height, fill));
    for (std::size_t i = 0; i < height; ++i) {
        for (std::size_t j = 0; j < std::min(width, grid[i].size()); ++j) {
            (angle > 0 ? turned[width - 1 - j][i] : turned[j][height - 1 - i]) = grid[i][j];
        }
    }
    return turned;
}

template <class T>
Grid<T> RotateSquareArray(const Grid<T>& grid, int angle, const T& fill = {}) {
    return RotateRectangleArray(grid, angle, fill);
}

}  // namespace Vessa::Utility
