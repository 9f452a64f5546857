#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Vessa::Engine {

/// Plays a state machine of keyframed clips on the nodes under it; docs/scenes.md gives the format.
///
/// Deactivating its node resets its state and parameters; parameters set while it is inactive are kept
/// for when it wakes. A parameter that the controller lacks is ignored.
class Animator : public Component {
public:
    /// An unknown controller is a logged error.
    explicit Animator(std::string_view controller);
    ~Animator() override;

    float speed = 1;

    void SetController(std::string_view controller);
    bool HasParameter(std::string_view name) const;

    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;

    /// Enters a state at once. Events before `normalizedTime` are skipped.
    void Play(std::string_view state, float normalizedTime = 0);

    // These first take any transition that is due, so they are right just after a `SetTrigger`.
    const std::string& StateName();
    bool IsInState(std::string_view state) { return StateName() == state; }
    /// Time in the state over the length of its clip; it goes on past 1.
    float NormalizedTime();
    /// True while a clip that does not loop has yet to reach its end.
    bool IsBusy();

    /// Back to the default state and parameters, with the nodes looked up anew and the first pose shown.
    void Rebind();

    /// Sets the handler of a named event, which gets the event's text. An event with no handler here
    /// or in `OnAnywhere` is a logged error.
    void On(std::string event, std::function<void(const std::string& text)> handler);
    void On(std::string event, Action handler);
    /// Sets the handler for all animators that have none of their own, for as long as `owner` lives.
    static void OnAnywhere(const Object& owner, std::string event,
                           std::function<void(Animator&, const std::string& text)> handler);

    /// Moves time on; the engine calls this every frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    struct Player;
    std::unique_ptr<Player> _player;
    bool _registered = false;
};

}  // namespace Vessa::Engine
