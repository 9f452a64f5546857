/*
 * Produces random numbers by stepping one global counter and scrambling it with Mix; the counter
 * has no lock.
 */
#include "engine/core/Random.h"

namespace Vessa::Engine::Random {
namespace {

// The standard distributions differ between libraries; this counter and mixer do not.
constexpr std::uint64_t STEP = 0x9E3779B97F4A7C15;
std::uint64_t counter = 0;

std::uint64_t Next() {
    return Mix(counter += STEP);
}

}  // namespace

std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

void Seed(std::uint64_t seed) {
    // Scrambling the seed keeps neighbouring seeds from starting at neighbouring counters.
    counter = Mix(seed);
}

int Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the difference can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

float Value() {
    // A float holds 24 bits exactly, so the largest result cannot round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

}  // namespace Vessa::Engine::Random
