#pragma once

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

namespace Vessa {

/// Keeps the last `capacity` items pushed, and never allocates once it is made.
template <class T>
class RingBuffer {
public:
    explicit RingBuffer(int capacity) : RingBuffer({}, capacity) {}

    /// Starts empty, but takes over the memory of `startContent` for its slots.
    RingBuffer(std::vector<T> startContent, int capacity) : _content(std::move(startContent)) {
        assert(capacity > 0);
        _content.resize(capacity);
    }

    int Size() const { return _size; }
    int Capacity() const { return static_cast<int>(_content.size()); }
    bool IsEmpty() const { return _size == 0; }

    /// Position 0 is the oldest item.
    const T& operator[](int i) const {
        assert(i >= 0 && i < _size);
        return _content[Slot(i)];
    }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[_size - 1]; }

    /// Drops the oldest item when the buffer is full.
    void Push(T item) {
        if (_size == Capacity()) Pop();
        _content[Slot(_size++)] = std::move(item);
    }

    /// Takes out the oldest item.
    T Pop() {
        T oldest = First();
        _first = Slot(1);
        --_size;
        return oldest;
    }

    /// Takes out the newest item.
    T PopFront() {
        T newest = Last();
        --_size;
        return newest;
    }

    void Clear() {
        std::ranges::fill(_content, T{});
        _first = _size = 0;
    }

private:
    int Slot(int position) const { return (_first + position) % Capacity(); }

    std::vector<T> _content;
    int _first = 0;
    int _size = 0;
};

}  // namespace Vessa
