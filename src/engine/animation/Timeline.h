#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/Tween.h"
#include "engine/core/Service.h"

namespace Vessa::Engine {

/// The state behind a `Tween`: one changing value, or a sequence of steps.
class Detail::Timeline {
public:
    using Value = glm::vec4;

    struct Step {
        float at;
        std::shared_ptr<Timeline> timeline;
    };

    Life target;
    const Scope* scope = nullptr;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    float timeScale = 1;
    bool realTime = false;
    Action onComplete;

    std::function<Value()> get;
    std::function<void(Value)> set;
    std::optional<Value> from;
    Value to{0};
    bool relative = false;
    Ease ease = Ease::outQuad;
    /// When set, the value is the start plus `to` times this function of the progress.
    std::function<Value(float)> wobble;
    const void* wobbling = nullptr;  ///< The field that it wobbles.

    std::vector<Step> steps;  ///< By starting time.
    float lastAppendedAt = 0;
    bool inSequence = false;

    bool IsPlaying() const { return !_ended && !target.Ended(); }
    /// With its delay and all its loops.
    float Length() const;
    void Insert(float at, std::shared_ptr<Timeline> timeline);
    void Advance(float seconds) { Seek(_elapsed + seconds); }
    void Seek(float seconds);
    void Kill();

private:
    void Apply(float progress);

    float _elapsed = 0;
    bool _started = false;
    bool _ended = false;
};

/// Moves all tweens on each frame.
class TweenSystem : public Service<TweenSystem>, public Object {
public:
    Tween Start(const Object& target, float duration, Detail::Timeline timeline = {});
    void Tick();
    /// While a field wobbles, the value that it will settle at.
    std::optional<Detail::Timeline::Value> RestOf(const void* field) const;

    template <class Test>
    void KillIf(Test test) {
        for (const auto& timeline : _timelines) {
            if (test(*timeline)) timeline->Kill();
        }
    }

private:
    std::vector<std::shared_ptr<Detail::Timeline>> _timelines;
};

}  // namespace Vessa::Engine
