/*
 * Builds timelines for the ways to start a tween, and changes them through handles. Values of each
 * type are packed into four floats, so that one kind of timeline serves them all; a getter and a
 * setter, or a plain field, tie it to its target. A `Tween` only shares its timeline, so the
 * chained methods alter the running one and return another handle to it. Punches and shakes add a
 * function of progress that `Timeline` multiplies by the strength.
 */
#include "engine/animation/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Timeline.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"
#include "engine/time/Time.h"

namespace Vessa::Engine {

using Detail::Timeline;

namespace {

using Packed = Timeline::Value;

Packed Pack(float value) {
    // Fills all four components, which lets a scalar wobble act on both axes of a `Vec2`.
    return Packed(value);
}
Packed Pack(Vec2 value) {
    return {value.x, value.y, 0, 0};
}
Packed Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Packed value) {
    if constexpr (std::same_as<T, float>) return value.x;
    if constexpr (std::same_as<T, Vec2>) return {value.x, value.y};
    if constexpr (std::same_as<T, Color>) return {value.x, value.y, value.z, value.w};
}

/// `get` and `set` are called only while the target lives, so they may hold plain references to it.
template <class T, class Get, class Set>
Timeline Between(T to, Get get, Set set) {
    Timeline timeline;
    timeline.to = Pack(to);
    timeline.get = [get] { return Pack(get()); };
    timeline.set = [set](Packed value) { set(Unpack<T>(value)); };
    return timeline;
}

template <class T>
Timeline OfField(T& field, T to) {
    // The field is held by reference, so it must live as long as the tween's target.
    return Between(to, [&field] { return field; }, [&field](T value) { field = value; });
}

template <class T, class Get, class Set>
Tween Animate(const Object& target, T to, float duration, Get get, Set set) {
    return TweenSystem::Get().Start(target, duration, Between(to, get, set));
}

template <class T>
Tween Animate(const Object& target, T& field, T to, float duration) {
    return TweenSystem::Get().Start(target, duration, OfField(field, to));
}

template <class T>
Tween Punch(const Object& target, T& field, T strength, float duration, int vibrato) {
    // A whole number of half swings brings the sine back to 0 at the end. With vibrato 10 and
    // duration 0.5 there are 5; at progress 0.1 the swing is 1 * 0.99 of the strength. The minimum
    // of 1 covers a duration of 0.
    const float halfSwings = std::max(1.0f, std::round(static_cast<float>(vibrato) * duration));
    Timeline timeline = OfField(field, strength);
    // Registers the field's address, by which `RestOf` finds the value that an overlapping punch
    // or shake must settle at.
    timeline.wobbling = &field;
    timeline.wobble = [halfSwings](float progress) {
        return Packed(std::sin(progress * halfSwings * std::numbers::pi_v<float>) *
                      (1 - progress * progress));
    };
    return TweenSystem::Get().Start(target, duration, std::move(timeline));
}

template <class T>
Tween Shake(const Object& target, T& field, T strength, float duration, int vibrato, bool fadeOut) {
    // The first and last points are at rest, so at least 2 are needed for one jolt between them.
    const float jolts = std::max(2.0f, std::round(static_cast<float>(vibrato) * duration));
    const auto seed = static_cast<std::uint64_t>(Random::Range(0, 1 << 30));
    // Consecutive frames ask for the same points again, so a point is computed from its index and
    // a seed drawn once, not from a new random number.
    const auto jolt = [jolts, seed](float index) {
        if (index <= 0 || index >= jolts) return Packed(0);
        const std::uint64_t bits = Random::Mix(seed + static_cast<std::uint64_t>(index));
        const float side = std::fmod(index, 2.0f) == 0 ? 1 : -1;
        // x changes side at each point with a size from 0.5 to 1, so the shake keeps crossing the
        // centre; y lies anywhere from -1 to 1. Rotation uses x only.
        return Packed(side * (0.5f + static_cast<float>(bits & 0xFF) / 510),
                      static_cast<float>((bits >> 8) & 0xFF) / 127.5f - 1, 0, 0);
    };
    Timeline timeline = OfField(field, strength);
    timeline.wobbling = &field;
    timeline.wobble = [=](float progress) {
        // With 5 jolts, progress 0.5 lies at 2.5: halfway between points 2 and 3, then halved if
        // it fades out.
        const float index = std::floor(progress * jolts);
        const float share = Evaluate(Ease::inOutSine, progress * jolts - index);
        return glm::mix(jolt(index), jolt(index + 1), share) * (fadeOut ? 1 - progress : 1);
    };
    return TweenSystem::Get().Start(target, duration, std::move(timeline));
}

template <class Change>
Tween Changed(const std::shared_ptr<Timeline>& timeline, Change change) {
    // An empty or ended tween is left as it is, but its handle is still returned, so a chain can
    // go on.
    if (timeline && timeline->IsPlaying()) change(*timeline);
    return Tween(timeline);
}

Tween StartingFrom(const std::shared_ptr<Timeline>& timeline, Packed value) {
    return Changed(timeline, [value](Timeline& it) {
        it.from = value;
        // Written at once, even if a delay is still to come. `Apply` finds `from` filled and does
        // not read the target.
        if (it.set) it.set(value);
    });
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
    return Changed(_timeline, [&](Timeline& it) { it.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Changed(_timeline, [&](Timeline& it) { it.delay = seconds; });
}

Tween Tween::From(float value) const {
    return StartingFrom(_timeline, Pack(value));
}
Tween Tween::From(Vec2 value) const {
    return StartingFrom(_timeline, Pack(value));
}
Tween Tween::From(Color value) const {
    return StartingFrom(_timeline, Pack(value));
}

Tween Tween::Relative() const {
    return Changed(_timeline, [](Timeline& it) { it.relative = true; });
}

Tween Tween::Loops(int count) const {
    // Any negative count means endless, as `Length` tests for less than 0; 0 is taken as 1.
    return Changed(_timeline, [&](Timeline& it) { it.loops = count == 0 ? 1 : count; });
}

Tween Tween::Yoyo(int count) const {
    // The count is of single passes: 2 goes there and back, and an odd count ends at the goal.
    return Changed(_timeline, [](Timeline& it) { it.yoyo = true; }).Loops(count);
}

Tween Tween::RealTime() const {
    return Changed(_timeline, [](Timeline& it) { it.realTime = true; });
}

Tween Tween::In(const Scope& scope) const {
    // Only the scope's address is kept.
    return Changed(_timeline, [&](Timeline& it) { it.scope = &scope; });
}

Tween Tween::OnComplete(Action action) const {
    // There is room for one callback; a second call replaces the first.
    return Changed(_timeline, [&](Timeline& it) { it.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& next) const {
    // Moves the mark to the present end before joining. In a sequence of 2 seconds, a step of 1
    // second starts at 2 and makes it 3; a `Join` after that starts at 2 as well.
    return Changed(_timeline, [](Timeline& it) { it.lastAppendedAt = it.duration; }).Join(next);
}

Tween Tween::Join(const Tween& other) const {
    return Insert(_timeline ? _timeline->lastAppendedAt : 0, other);
}

Tween Tween::Insert(float atSeconds, const Tween& other) const {
    // Set up `other` fully before handing it over, since its length is read here. If this sequence
    // is empty or has ended, `other` is not taken and goes on playing by itself.
    return Changed(_timeline, [&](Timeline& it) {
        if (other._timeline) it.Insert(atSeconds, other._timeline);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Changed(_timeline, [&](Timeline& it) {
        // The mark moves to the start of the pause, so a following `Join` plays during it, not
        // after it.
        it.lastAppendedAt = it.duration;
        it.duration += seconds;
    });
}

Tween Tween::AppendCallback(Action action) const {
    // This timeline has no length and is not in the `TweenSystem` list: the sequence alone owns
    // and seeks it, and it completes as soon as its time is reached.
    return Append(Tween(std::make_shared<Timeline>()).OnComplete(std::move(action)));
}

bool Tween::IsPlaying() const {
    return _timeline && _timeline->IsPlaying();
}

void Tween::Kill() const {
    if (_timeline) _timeline->Kill();
}

void Tween::Complete() const {
    // The copied pointer keeps the timeline alive if a callback drops this handle. An endless
    // tween has no end to jump to, so it is killed and its callback does not run.
    if (const auto timeline = _timeline)
        timeline->loops < 0 ? timeline->Kill() : timeline->Seek(timeline->Length());
}

float Tween::TimeScale() const {
    return _timeline ? _timeline->timeScale : 1;
}

void Tween::SetTimeScale(float scale) const {
    if (_timeline) _timeline->timeScale = scale;
}

namespace Tweens {

Tween Move(Node& node, Vec2 to, float duration) {
    return Animate(node, node.position, to, duration);
}
Tween MoveX(Node& node, float to, float duration) {
    // Drives one component only, so it can run beside a `MoveY` on the same node.
    return Animate(node, node.position.x, to, duration);
}
Tween MoveY(Node& node, float to, float duration) {
    return Animate(node, node.position.y, to, duration);
}

Tween MoveLocal(Node& node, Vec2 to, float duration) {
    // Goes through the accessors, as does `MoveWorld`; the position is read once at the start and
    // then only written.
    return Animate(
        node, to, duration, [&node] { return node.LocalPosition(); },
        [&node](Vec2 at) { node.SetLocalPosition(at); });
}

Tween MoveWorld(Node& node, Vec2 to, float duration) {
    return Animate(
        node, to, duration, [&node] { return node.WorldPosition(); },
        [&node](Vec2 at) { node.SetWorldPosition(at); });
}

Tween Scale(Node& node, Vec2 to, float duration) {
    return Animate(node, node.scale, to, duration);
}
Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec2(to), duration);
}
Tween Rotate(Node& node, float toDegrees, float duration) {
    return Animate(node, node.rotation, toDegrees, duration);
}
Tween Resize(Node& node, Vec2 to, float duration) {
    return Animate(node, node.size, to, duration);
}
Tween Fade(Node& node, float toAlpha, float duration) {
    return Animate(node, node.alpha, toAlpha, duration);
}

Tween Fade(Graphic& graphic, float toAlpha, float duration) {
    return Animate(graphic, graphic.color.a, toAlpha, duration);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    // The goal includes alpha, so this competes with a `Fade` of the same graphic.
    return Animate(graphic, graphic.color, to, duration);
}
Tween Fill(Image& image, float to, float duration) {
    return Animate(image, image.fillAmount, to, duration);
}
Tween CameraSize(Camera& camera, float to, float duration) {
    return Animate(camera, camera.size, to, duration);
}

Tween Volume(AudioPlayer& player, float to, float duration) {
    return Animate(
        player, to, duration, [&player] { return player.Volume(); },
        [&player](float at) { player.SetVolume(at); });
}

Tween MixerParameter(const Object& owner, std::string parameter, float toDecibels, float duration) {
    // Both functions hold their own copy of the name; `owner` only decides how long the tween
    // lives.
    return Animate(
        owner, toDecibels, duration, [parameter] { return Mixer::GetParameter(parameter); },
        [parameter](float at) { Mixer::SetParameter(parameter, at); });
}

Tween TimeScale(const Tween& tween, float to, float duration) {
    // The system itself is the target, since a tween is no `Object`. The copied handles keep the
    // other timeline's state in memory until this one is gone.
    return Animate(
        TweenSystem::Get(), to, duration, [tween] { return tween.TimeScale(); },
        [tween](float at) { tween.SetTimeScale(at); });
}

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
    // The start is a fixed number, so nothing is read from `owner`. Unlike `From`, this does not
    // call `set` until the tween step.
    return Animate(owner, to, duration, [from] { return from; }, std::move(set));
}

Tween PunchPosition(Node& node, Vec2 strength, float duration, int vibrato) {
    return Punch(node, node.position, strength, duration, vibrato);
}

Tween PunchScale(Node& node, Vec2 strength, float duration, int vibrato) {
    return Punch(node, node.scale, strength, duration, vibrato);
}

Tween PunchRotation(Node& node, float degrees, float duration, int vibrato) {
    return Punch(node, node.rotation, degrees, duration, vibrato);
}

Tween ShakePosition(Node& node, Vec2 strength, float duration, int vibrato, bool fadeOut) {
    return Shake(node, node.position, strength, duration, vibrato, fadeOut);
}

Tween ShakeRotation(Node& node, float degrees, float duration, int vibrato, bool fadeOut) {
    return Shake(node, node.rotation, degrees, duration, vibrato, fadeOut);
}

Tween Sequence(const Object& owner) {
    // The duration starts at 0 and grows with the steps. An empty sequence completes in the next
    // `Tick`, after which added steps are ignored, so fill it before then.
    return TweenSystem::Get().Start(owner, 0);
}

void KillAll(const Object& target) {
    // Steps started through `TweenSystem` are in its list too, so those with this target are
    // killed inside other sequences. Killing a sequence takes all its steps along, whatever their
    // targets.
    TweenSystem::Get().KillIf([&](const Timeline& timeline) { return timeline.target == target.GetLife(); });
}

}  // namespace Tweens
}  // namespace Vessa::Engine
