#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace Vessa {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

/// Times `frame` and reports how many allocations one call makes.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace Vessa
