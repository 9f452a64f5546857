#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/time/Task.h"

namespace Vessa::Engine {

class AudioPlayer;
class Camera;
class Graphic;
class Image;
class Node;

namespace Detail {
class Timeline;
}

/// A value on its way to a goal, or a sequence of such. It starts with the frame's tween step, runs
/// whether or not its target is active, and ends with the target. Dropping it leaves it running;
/// awaiting it waits until it completes or is killed. An empty tween is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// The default is `outQuad`.
    Tween Eased(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Jumps to this value now and starts from it.
    Tween From(float value) const;
    Tween From(Vec2 value) const;
    Tween From(Color value) const;
    /// The goal is added to the starting value.
    Tween Relative() const;
    /// Plays `count` times, for ever with -1. Not for sequences.
    Tween Loops(int count) const;
    /// Like `Loops`, but every second pass runs backwards.
    Tween Yoyo(int count) const;
    /// Ignores the game's time scale.
    Tween RealTime() const;
    /// Is killed when the scope is cancelled.
    Tween In(const Scope& scope) const;
    Tween OnComplete(Action action) const;

    // For sequences. A tween that is handed over is played by the sequence from then on.
    Tween Append(const Tween& next) const;
    /// Plays alongside the step appended last.
    Tween Join(const Tween& other) const;
    Tween Insert(float atSeconds, const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsPlaying() const;
    /// Stops it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to its end and runs its callbacks.
    void Complete() const;
    float TimeScale() const;
    void SetTimeScale(float scale) const;

    Until operator co_await() const {
        return Until([tween = *this] { return !tween.IsPlaying(); });
    }

private:
    std::shared_ptr<Detail::Timeline> _timeline;
};

/// The ways to start a tween. Durations are in seconds and may be 0.
namespace Tweens {

/// Moves `Node::position`, the anchored position.
Tween Move(Node& node, Vec2 to, float duration);
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveLocal(Node& node, Vec2 to, float duration);
Tween MoveWorld(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Rotate(Node& node, float toDegrees, float duration);
Tween Resize(Node& node, Vec2 to, float duration);
/// Fades everything under the node.
Tween Fade(Node& node, float toAlpha, float duration);
Tween Fade(Graphic& graphic, float toAlpha, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);
Tween Fill(Image& image, float to, float duration);
Tween CameraSize(Camera& camera, float to, float duration);
Tween Volume(AudioPlayer& player, float to, float duration);
Tween MixerParameter(const Object& owner, std::string parameter, float toDecibels, float duration);
Tween TimeScale(const Tween& tween, float to, float duration);
/// Any number: `set` is called with each value.
Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> set);

/// Swings out by `strength` and settles back where it began, in about `vibrato` swings a second.
/// A punch or shake that starts during another settles where that one began.
Tween PunchPosition(Node& node, Vec2 strength, float duration, int vibrato = 10);
Tween PunchScale(Node& node, Vec2 strength, float duration, int vibrato = 10);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10);
/// Trembles around where it began, and ends there.
Tween ShakePosition(Node& node, Vec2 strength, float duration, int vibrato = 10, bool fadeOut = true);
Tween ShakeRotation(Node& node, float degrees, float duration, int vibrato = 10, bool fadeOut = true);

/// An empty sequence that ends with `owner`.
Tween Sequence(const Object& owner);
/// Kills every tween whose target or owner this is.
void KillAll(const Object& target);

}  // namespace Tweens
}  // namespace Vessa::Engine
