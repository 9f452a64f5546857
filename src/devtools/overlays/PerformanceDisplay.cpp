/*
 * Shows the mean frame time and frame rate over the durations held in a buffer. Update measures
 * the time since its last call and stores it as whole tenths of a millisecond; LateUpdate then
 * averages what is stored and writes the text.
 */
#include "devtools/overlays/PerformanceDisplay.h"

#include "engine/time/Time.h"
#include "foundation/CharBufferWriter.h"

namespace Vessa {
namespace {

constexpr int TICKS_PER_MILLISECOND = 10;
constexpr int TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;

}  // namespace

PerformanceDisplay::PerformanceDisplay(Text* output) : _output(output) {
    if (output) output->text.reserve(_charBuffer.size());
}

void PerformanceDisplay::Update() {
    const double now = Time::Now();
    // The first call has no earlier time to measure from and only sets one.
    if (_timeLastUpdate > 0)
        _frameDurations.Push(static_cast<int>((now - _timeLastUpdate) * TICKS_PER_SECOND));
    _timeLastUpdate = now;
}

void PerformanceDisplay::LateUpdate() {
    const int frames = _frameDurations.Size();
    int ticks = 0;
    for (int i = 0; i < frames; ++i) ticks += _frameDurations[i];
    // With two frames of 166 ticks the mean is 166, written as "16.6ms", and the rate is 20000 /
    // 332, cut to 60. An empty buffer gives zero for both.
    const int mean = frames > 0 ? ticks / frames : 0;

    CharBufferWriter writer;
    writer.Write(_charBuffer, mean / TICKS_PER_MILLISECOND);
    writer.Write(_charBuffer, ".");
    writer.Write(_charBuffer, mean % TICKS_PER_MILLISECOND);
    writer.Write(_charBuffer, "ms (");
    // Frames that took no time, as in a pause, have no rate.
    if (ticks > 0 || frames == 0)
        writer.Write(_charBuffer, frames > 0 ? frames * TICKS_PER_SECOND / ticks : 0);
    writer.Write(_charBuffer, " fps)");
    if (_output) _output->text = writer.Text(_charBuffer);
}

}  // namespace Vessa
