#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Vessa::Autoplay {

/// The autoplayer's own luck. Drawing on the game's random source would change the game.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(Random::Mix(seed)) {}

    /// From 0 up to but without `count`.
    std::size_t Below(std::size_t count) { return Random::Mix(++_state) % count; }
    float Between(float low, float high) {
        constexpr std::size_t STEPS = 1 << 20;
        return low + (high - low) * static_cast<float>(Below(STEPS)) / STEPS;
    }
    bool Chance(float share) { return Between(0, 1) < share; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[Below(left)]);
    }

private:
    std::uint64_t _state;
};

}  // namespace Vessa::Autoplay
