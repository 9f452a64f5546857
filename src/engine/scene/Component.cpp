/*
 * Ties a component to its node, its routines and its enable hooks. SetEnabled and changes of the
 * node both end in RefreshActive, which compares the wanted state with the last one and calls a
 * hook only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"
#include "engine/time/Scheduler.h"

namespace Vessa::Engine {
namespace {

Node& Claim(Node*& underConstruction) {
    if (!underConstruction) throw std::logic_error("A component must be made by Node::Add");
    return *std::exchange(underConstruction, nullptr);
}

// The action is taken by value so that it lives in the coroutine's frame throughout the wait.
Routine CallLater(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Component::Component() : node(Claim(Node::_underConstruction)) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshActive();
}

Job Component::CallAfter(float seconds, Action action, const Scope* scope) {
    return StartTask(CallLater(seconds, std::move(action)), scope);
}

void Component::StopAllRoutines() {
    if (!std::exchange(_ownsRoutines, false)) return;
    Scheduler::Get().EndIf([this](const Detail::Fiber& fiber) { return fiber.owner == GetLife(); });
}

Job Component::Launch(Detail::Frame* frame, bool needsActive, const Scope* scope) {
    if (needsActive && !node.ActiveInHierarchy()) {
        Log::Warning("A routine was not started because {} is inactive", node.Path());
        // The task has already released its frame, so a refusal has to destroy it here.
        frame->coroutine.destroy();
        return {};
    }
    _ownsRoutines = true;
    return Scheduler::Get().Start(frame, GetLife(), needsActive, scope ? scope : _scope.Get());
}

void Component::RefreshActive() {
    // Routines end with the node's activity, not the component's: disabling only the component
    // leaves them running, and tasks survive both.
    if (_ownsRoutines && !node.ActiveInHierarchy()) {
        Scheduler::Get().EndIf(
            [this](const Detail::Fiber& fiber) { return fiber.needsActive && fiber.owner == GetLife(); });
    }
    // Until _created is set, SetEnabled only records its value, which keeps OnEnable from running
    // before OnCreate.
    const bool active = _created && _enabled && node.ActiveInHierarchy();
    if (active == _active) return;
    _active = active;
    if (active && !_listed && (_updates || _lateUpdates)) {
        _listed = true;
        SceneGraph::Get().Enlist(*this);
    }
    Guarded(active ? "OnEnable" : "OnDisable", [&] { active ? OnEnable() : OnDisable(); });
}

}  // namespace Vessa::Engine
