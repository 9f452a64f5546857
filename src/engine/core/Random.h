#pragma once

#include <cstdint>

#include "engine/core/Namespace.h"

/// The global random source. A seed gives the same numbers on every machine.
namespace Vessa::Engine::Random {

void Seed(std::uint64_t seed);
/// A whole number from `low` up to but without `high`; `low` when that range is empty.
int Range(int low, int high);
float Range(float low, float high);
/// A number from 0 up to but without 1.
float Value();

/// Scrambles a number; for looks that must vary without drawing on the global source.
std::uint64_t Mix(std::uint64_t value);

}  // namespace Vessa::Engine::Random
