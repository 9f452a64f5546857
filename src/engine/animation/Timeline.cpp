/*
 * Runs the timelines behind tweens. `Tick` advances those that stand alone; a sequence seeks its
 * own steps, at times relative to their starts. `Seek` turns elapsed time into a progress, `Apply`
 * turns that into a value, and the end is marked before the completion callback runs. Finished
 * timelines leave the list only after the whole round.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Time.h"

namespace Vessa::Engine {

using Detail::Timeline;

namespace {
// Summed frame times can fall just short of a boundary; this much is forgiven.
constexpr float ROUNDING = 1e-5f;
}

float Timeline::Length() const {
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void Timeline::Insert(float at, std::shared_ptr<Timeline> timeline) {
    timeline->inSequence = true;
    // The length is read now, so later changes to the step's delay or loops do not move the
    // sequence's end.
    duration = std::max(duration, at + timeline->Length());
    // Steps with the same start keep the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, std::move(timeline)});
}

void Timeline::Seek(float seconds) {
    _elapsed = seconds;
    if (!IsPlaying() || seconds + ROUNDING < delay) return;
    const float time = std::max(seconds - delay, 0.0f);
    const bool finished = seconds + ROUNDING >= Length();

    // By index and by copy: a step's callback may add steps or kill the sequence.
    for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
        if (!finished && steps[i].at > time + ROUNDING) break;
        const Step step = steps[i];
        step.timeline->Seek(finished ? step.timeline->Length() : time - step.at);
    }
    if (set) {
        // With duration 1, 2 yoyo loops and time 1.25, `pass` is 1 and progress 1 - 0.25 = 0.75.
        // At the end `passes` is 2 and `pass` 1, so it finishes at progress 0, where it began.
        const float passes = finished || duration <= 0 ? static_cast<float>(loops) : time / duration;
        const float pass = finished ? passes - 1 : std::floor(passes);
        const bool backwards = yoyo && std::fmod(pass, 2.0f) == 1;
        Apply(backwards ? 1 - (passes - pass) : passes - pass);
    }
    if (finished && IsPlaying()) {
        _ended = true;
        if (onComplete) Guarded("a tween's callback", std::exchange(onComplete, nullptr));
    }
}

void Timeline::Apply(float progress) {
    // The start is read on the first application, after the delay, and `to` is shifted only once.
    if (!std::exchange(_started, true)) {
        // Takes the resting value of a running wobble, as the field itself is off centre at that
        // moment.
        if (!from && wobble) from = TweenSystem::Get().RestOf(wobbling);
        if (!from) from = get();
        if (relative) to += *from;
    }
    if (wobble) {
        set(progress >= 1 ? *from : *from + to * wobble(progress));
    } else {
        set(progress >= 1 ? to : *from + (to - *from) * Evaluate(ease, progress));
    }
}

void Timeline::Kill() {
    _ended = true;
    // `Tick` passes over steps, so nothing else would end them.
    for (const Step& step : steps) step.timeline->Kill();
}

Tween TweenSystem::Start(const Object& target, float duration, Timeline timeline) {
    timeline.target = target.GetLife();
    timeline.duration = std::max(duration, 0.0f);
    return Tween(_timelines.emplace_back(std::make_shared<Timeline>(std::move(timeline))));
}

void TweenSystem::Tick() {
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // The count is fixed beforehand: tweens started by a callback wait for the next round.
    for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        if (timeline.inSequence) continue;
        const float seconds = (timeline.realTime ? realDelta : delta) * timeline.timeScale;
        if (!Guarded("a tween", [&] { timeline.Advance(seconds); })) timeline.Kill();
    }
    // Killing one whose target is gone lets go of its steps, which may have other targets.
    KillIf([](const Timeline& timeline) { return timeline.target.Ended(); });
    std::erase_if(_timelines, [](const auto& timeline) { return !timeline->IsPlaying(); });
}

std::optional<Timeline::Value> TweenSystem::RestOf(const void* field) const {
    for (const auto& timeline : _timelines) {
        // The caller in `Apply` has no `from` yet, so it does not find itself.
        if (timeline->wobbling == field && timeline->IsPlaying() && timeline->from) return timeline->from;
    }
    return std::nullopt;
}

}  // namespace Vessa::Engine
