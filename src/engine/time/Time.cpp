/*
 * Gives the rest of the engine access to the clock through free functions that read and write the
 * one `Clock` service.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace Vessa::Engine::Time {

float Delta() {
    return Clock::Get().delta;
}
float RealDelta() {
    return Clock::Get().realDelta;
}
double Now() {
    return Clock::Get().now;
}
double RealNow() {
    return Clock::Get().realNow;
}
std::int64_t Frame() {
    return Clock::Get().frame;
}

float Scale() {
    return Clock::Get().scale;
}
// Negative scales become 0, which stops game time while real time goes on. `Delta` keeps its value
// until the next `Advance`.
void SetScale(float scale) {
    Clock::Get().scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return Clock::Get().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    Clock::Get().targetFrameRate = framesPerSecond;
}
int VSyncCount() {
    return Clock::Get().vSyncCount;
}
void SetVSyncCount(int count) {
    Clock::Get().vSyncCount = count;
}

}  // namespace Vessa::Engine::Time
