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
    RingBuffer(std::vector<T> startContent, int capacity) : content_(std::move(startContent)) {
        assert(capacity > 0);
        content_.resize(capacity);
    }

    int Size() const { return size_; }
    int Capacity() const { return static_cast<int>(content_.size()); }
    bool IsEmpty() const { return size_ == 0; }

    /// Position 0 is the oldest item.
    const T& operator[](int i) const {
        assert(i >= 0 && i < size_);
        return content_[Slot(i)];
    }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[size_ - 1]; }

    /// Drops the oldest item when the buffer is full.
    void Push(T item) {
        if (size_ == Capacity()) Pop();
        content_[Slot(size_++)] = std::move(item);
    }

    /// Takes out the oldest item.
    T Pop() {
        T oldest = First();
        first_ = Slot(1);
        --size_;
        return oldest;
    }

    /// Takes out the newest item.
    T PopFront() {
        T newest = Last();
        --size_;
        return newest;
    }

    void Clear() {
        std::ranges::fill(content_, T{});
        first_ = size_ = 0;
    }

private:
    int Slot(int position) const { return (first_ + position) % Capacity(); }

    std::vector<T> content_;
    int first_ = 0;
    int size_ = 0;
};

}  // namespace Vessa
