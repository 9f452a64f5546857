/*
 * Runs the state machine behind each animator. `Advance` lets `Player::Run` move time through the
 * states, firing cues and taking transitions in the order they fall due, and then shows the
 * resulting pose through the rig. Parameters set from outside wait in `values` until `Run` or
 * `Settle` looks at them; `Settle` takes due transitions without moving time, so that queries
 * answer for the state about to be played. Handlers may call back into the animator in the middle
 * of a frame, which `epoch` brings to light.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/Rig.h"
#include "engine/assets/AssetLibrary.h"

namespace Vessa::Engine {
namespace {

using Controller = AnimatorController;

/// Stops a state machine whose transitions run in a circle.
constexpr int MAX_TRANSITIONS_PER_FRAME = 8;
// Slack in seconds for times summed up from frame lengths, so that a cue or exit missed by a hair
// still counts as reached.
constexpr double ROUNDING = 1e-5;

// Its one nameless state gives `State()` something to return when no controller was found.
const Controller NO_CONTROLLER{.states = {{}}};

}  // namespace

/// Where one animator stands in its controller.
struct Animator::Player {
    const Controller* controller = &NO_CONTROLLER;
    // Parallel to the controller's parameters; bools and triggers are kept as 0 or 1.
    std::vector<int> values;
    StringMap<std::function<void(const std::string&)>> handlers;
    Rig rig;

    std::size_t stateIndex = 0;
    // Seconds since the state began. It is not wrapped when a clip loops, which `CueTime` and
    // `DueAt` rely on.
    double time = 0;
    float blend = 0;
    /// Counts through the state's cues, on past the last one when it loops.
    std::size_t nextCue = 0;
    /// Changes with every state entered, so that a handler's meddling is noticed.
    int epoch = 0;

    const Controller::State& State() const { return controller->states[stateIndex]; }

    // With cues at 0.2 and 0.7 in a loop of 1 s, cue 3 is the second one of pass 1, due at 1.7.
    // Infinity stands for no further cue and ends the loops that compare against it.
    double CueTime(std::size_t cue) const {
        const auto& cues = State().cues;
        if (cues.empty() || (!State().loop && cue >= cues.size())) return HUGE_VAL;
        const std::size_t pass = cue / cues.size();
        return cues[cue % cues.size()].time + static_cast<double>(pass) * State().length;
    }

    void Enter(std::size_t state, float blendSeconds, float normalizedTime = 0) {
        stateIndex = state;
        time = normalizedTime * State().length;
        blend = blendSeconds;
        if (blend > 0) rig.BeginBlend();
        // A cue exactly at the starting time is not skipped: entering a 2 s clip at 0.5 still
        // fires the one at 1 s.
        for (nextCue = 0; CueTime(nextCue) < time;) ++nextCue;
        ++epoch;
    }

    // Handlers are left alone, so they outlast both a reset and a change of controller.
    void Reset() {
        rig.Release();
        values.clear();
        for (const auto& parameter : controller->parameters) values.push_back(parameter.initial);
        Enter(controller->defaultState, 0);
    }

    bool Holds(const Controller::Condition& condition) const {
        using Test = Controller::Condition::Test;
        const int value = values[condition.parameter];
        switch (condition.test) {
            case Test::equal: return value == condition.value;
            case Test::unequal: return value != condition.value;
            case Test::greater: return value > condition.value;
            case Test::less: return value < condition.value;
        }
        return false;
    }

    bool IsTrigger(const Controller::Condition& condition) const {
        return controller->parameters[condition.parameter].trigger;
    }

    /// The time in the state at which the transition would be taken, as the parameters are now.
    double DueAt(const Controller::Transition& transition) const {
        if (!std::ranges::all_of(transition.conditions, [this](const auto& each) { return Holds(each); })) {
            return HUGE_VAL;
        }
        if (!transition.exit) return time;
        const double exit = *transition.exit * State().length;
        // In a loop, an exit already passed is due in a later pass: with a length of 2 and an exit
        // of 0.25, at time 3 it is 0.5 + 2 * 2 = 4.5. A clip that does not loop lets it be taken
        // at once.
        if (exit >= time || !State().loop) return std::max(exit, time);
        return exit + std::ceil((time - exit) / State().length) * State().length;
    }

    bool AppliesHere(const Controller::Transition& any) const {
        // A transition into the state already playing needs a trigger, which is used up when
        // taken. A mere bool would stay true and restart the state over and over.
        if (std::ranges::find(any.except, stateIndex) != any.except.end()) return false;
        return any.state != stateIndex ||
               std::ranges::any_of(any.conditions, [this](const auto& each) { return IsTrigger(each); });
    }

    /// The first transition that falls due by `until`, which is then moved to that moment.
    const Controller::Transition* NextTransition(double& until) const {
        const Controller::Transition* first = nullptr;
        const auto consider = [&](const Controller::Transition& transition) {
            // A later candidate must be strictly earlier in time to win, so ties go to the one
            // considered first: `anyState` before the state's own, each in its listed order.
            if (const double due = DueAt(transition); first ? due < until : due <= until + ROUNDING) {
                first = &transition;
                until = due;
            }
        };
        for (const auto& any : controller->anyState) {
            if (AppliesHere(any)) consider(any);
        }
        for (const auto& transition : State().transitions) consider(transition);
        return first;
    }

    // Clears the triggers that this transition asked for; others stay set until a transition uses
    // them.
    void Take(const Controller::Transition& transition) {
        for (const auto& condition : transition.conditions) {
            if (IsTrigger(condition)) values[condition.parameter] = 0;
        }
        Enter(transition.state, transition.blend);
    }

    void Settle() {
        for (int i = 0; i < MAX_TRANSITIONS_PER_FRAME; ++i) {
            double now = time;
            const auto* transition = NextTransition(now);
            // A cue that is still to fire must not be skipped; `Advance` will see to both.
            if (!transition || (transition->exit && CueTime(nextCue) <= now + ROUNDING)) return;
            Take(*transition);
        }
    }

    void Fire(Animator& animator, const Controller::Cue& cue) {
        // The animator's own handler wins over a shared one, which counts only while its owner
        // lives.
        const auto* own = Lookup(handlers, cue.name);
        const auto* shared = Lookup(AnimatorSystem::Get().sharedHandlers, cue.name);
        Guarded("an animation event", [&] {
            // By copy: a handler may replace itself.
            if (own) return std::function(*own)(cue.text);
            if (shared && shared->owner.Alive()) return std::function(shared->call)(animator, cue.text);
            Log::Error("The animation event '{}' of {} has no handler", cue.name, animator.node.Path());
        });
    }

    // Each round goes to the next transition or the end of the frame, whichever is first, and
    // spends the rest in the new state. With an exit at 1.0, a time of 0.9 and 0.25 s to play,
    // cues up to 1.0 fire and 0.15 s are left for the next state.
    void Run(Animator& animator, double seconds) {
        for (int i = 0; i < MAX_TRANSITIONS_PER_FRAME && animator.IsActive(); ++i) {
            const double start = time;
            const int startEpoch = epoch;
            double until = start + seconds;
            const auto* transition = NextTransition(until);
            time = until;
            while (epoch == startEpoch && CueTime(nextCue) <= until + ROUNDING) {
                // `nextCue` moves on before the handler runs, so a query made from the handler
                // does not find this cue still pending.
                Fire(animator, State().cues[nextCue++ % State().cues.size()]);
            }
            // If a handler entered another state, the transition chosen above belongs to the old
            // one and is dropped, with the rest of the frame's time.
            if (!transition || epoch != startEpoch) return;
            Take(*transition);
            seconds = std::max(seconds - (until - start), 0.0);
        }
    }

    void Show(Node& node) {
        // `Reset` releases the rig, so the nodes are looked up again at the first pose after it.
        if (!rig.IsBound()) rig.Bind(node, *controller);
        const auto& state = State();
        const double inClip =
            state.loop ? std::fmod(time, state.length) : std::min<double>(time, state.length);
        // The weight of the new pose grows from 0 to 1 over the blend: 0.1 s into a blend of 0.4 s
        // it is 0.25.
        rig.Show(state, static_cast<float>(inClip), time < blend ? static_cast<float>(time) / blend : 1);
    }
};

Animator::Animator(std::string_view controller) : _player(std::make_unique<Player>()) {
    SetController(controller);
}

Animator::~Animator() = default;

// The reset is needed because state and parameter indices mean nothing in another controller.
void Animator::SetController(std::string_view controller) {
    const Controller* found = AssetLibrary::Get().FindAnimator(controller);
    if (!found) Log::Error("Animator not found : '{}'", controller);
    _player->controller = found ? found : &NO_CONTROLLER;
    _player->Reset();
}

bool Animator::HasParameter(std::string_view name) const {
    return _player->controller->FindParameter(name).has_value();
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto index = _player->controller->FindParameter(name)) _player->values[*index] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto index = _player->controller->FindParameter(name);
    return index ? _player->values[*index] : 0;
}

// Goes around the transitions and does not blend. Playing the current state restarts it.
void Animator::Play(std::string_view state, float normalizedTime) {
    const auto index = _player->controller->FindState(state);
    if (!index) return Log::Error("The animator '{}' has no state '{}'", _player->controller->name, state);
    _player->Enter(*index, 0, normalizedTime);
}

const std::string& Animator::StateName() {
    _player->Settle();
    return _player->State().name;
}

float Animator::NormalizedTime() {
    _player->Settle();
    const float length = _player->State().length;
    // The slack lets a clip that stopped a hair short of its end count as finished, and a state
    // without length is finished from the start.
    return length > 0 ? static_cast<float>((_player->time + ROUNDING) / length) : 1;
}

bool Animator::IsBusy() {
    // `NormalizedTime` must come first: it settles the machine, so that `loop` is read from the
    // state it ends up in.
    return NormalizedTime() < 1 && !_player->State().loop;
}

void Animator::Rebind() {
    _player->Reset();
    if (IsActive()) _player->Show(node);
}

void Animator::On(std::string event, std::function<void(const std::string&)> handler) {
    _player->handlers[std::move(event)] = std::move(handler);
}

void Animator::On(std::string event, Action handler) {
    On(std::move(event), [handler = std::move(handler)](const std::string&) { handler(); });
}

void Animator::OnAnywhere(const Object& owner, std::string event,
                          std::function<void(Animator&, const std::string&)> handler) {
    // There is one shared handler for each event name, and the last one set replaces the one
    // before, whoever owns it.
    AnimatorSystem::Get().sharedHandlers[std::move(event)] = {owner.GetLife(), std::move(handler)};
}

void Animator::Advance(float seconds) {
    _player->Run(*this, seconds * speed);
    // Asked again after `Run`, since a handler may have deactivated the node.
    if (IsActive()) _player->Show(node);
}

void Animator::OnEnable() {
    AnimatorSystem::Get().Enlist(*this);
}

void Animator::OnDisable() {
    // Merely disabling the component pauses it.
    if (!node.ActiveInHierarchy()) _player->Reset();
}

}  // namespace Vessa::Engine
