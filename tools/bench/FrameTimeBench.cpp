#include "Allocations.h"
#include "devtools/overlays/PerformanceDisplay.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace Vessa {
namespace {

/// The frame-time display while its figures keep changing, up to the triangles of its text.
void FrameTimeDisplay(benchmark::State& state) {
    Runtime runtime({});
    Node& canvas = Scene::Create("scene").AddChild("canvas");
    canvas.Add<Canvas>();
    canvas.Add<PerformanceDisplay>(&canvas.AddChild("text").Add<Text>());

    int count = 0;
    const auto frame = [&] {
        runtime.Step(0.005f + static_cast<float>(++count % 200) / 4000);
        runtime.PrepareFrame();
    };
    // The first frames put the glyphs into the atlas.
    while (count < 400) frame();

    MeasureFrames(state, frame);
    if (state.counters["allocations"].value > 0) state.SkipWithError("the display allocates");
}
BENCHMARK(FrameTimeDisplay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vessa
