/*
 * Keeps scaled and real time side by side: at a `scale` of 0.5, advancing by 0.02 s adds 0.01 to
 * `now` and 0.02 to `realNow`.
 */
#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace Vessa::Engine {

/// The state behind `Time`.
struct Clock : Service<Clock> {
    void Advance(float realSeconds) {
        realDelta = realSeconds;
        delta = realSeconds * scale;
        realNow += realDelta;
        now += delta;
        ++frame;
    }

    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 60;
    int vSyncCount = 0;
};

}  // namespace Vessa::Engine
