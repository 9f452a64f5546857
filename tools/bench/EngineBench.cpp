/*
 * Measures the time and the allocations of one engine step on a crowded scene that is never drawn.
 */
#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace Vessa {
namespace {

/// A frame, not drawn, of 3,000 nodes with 100 running animators and 50 tweens, under a resting pointer.
void StepBusyScene(benchmark::State& state) {
    constexpr float FRAME = 1.0f / 30;
    Runtime runtime({});
    Node& scene = Scene::Create("scene");
    for (int i = 0; i < 100; ++i) {
        Node& creature =
            scene.AddChild("creature").At(Random::Range(-6.0f, 6.0f), Random::Range(-3.0f, 3.0f));
        Node& body = creature.AddChild("body");
        // With the body and the creature itself this makes 30 nodes for each of the 100 creatures.
        for (int part = 0; part < 28; ++part) body.AddChild("part").Add<SpriteRenderer>("bull");
        creature.Add<Animator>("creature").Play("Idle", Random::Value());
        creature.Sized(1, 1).Add<HitArea>();
        // Every second creature gets a tween, hence 50.
        if (i % 2 == 0) Tweens::MoveY(creature, 1, 2).Relative().Yoyo(-1);
    }
    Input::MovePointer(SCREEN_SIZE * 0.5f);
    // One step ahead of the measurement keeps the work that only a first step does out of the
    // figures.
    runtime.Step(FRAME);

    MeasureFrames(state, [&] { runtime.Step(FRAME); });
}
BENCHMARK(StepBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vessa
