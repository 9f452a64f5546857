#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/time/Task.h"

namespace Vessa::Engine {

class Node;

/// A piece of behaviour on a node, made with `Node::Add`. `node` is valid in the constructor, so a
/// component may build its children there and keep them as references.
///
/// The hooks run in this order: `OnCreate` and (when active) `OnEnable` inside `Add`; `OnStart` before
/// the first update; each frame `Update`, routines, tweens, animators, `LateUpdate`; `OnDisable`;
/// `OnDestroy`. Never call the base version of `Update` or `LateUpdate`: it signs off from them.
class Component : public Object {
public:
    Component();

    Node& node;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActive() const { return _active; }

    /// Runs a routine up to its first wait. It ends when the node is deactivated or destroyed, or the
    /// scope is cancelled. On an inactive node it is refused with a warning.
    template <class T>
    Job StartRoutine(Task<T> routine, const Scope* scope = nullptr) {
        return Launch(routine.Release(), true, scope);
    }
    /// Like `StartRoutine`, but it starts and goes on whether or not the node is active.
    template <class T>
    Job StartTask(Task<T> task, const Scope* scope = nullptr) {
        return Launch(task.Release(), false, scope);
    }
    /// Calls `action` after a time, as a task.
    Job CallAfter(float seconds, Action action, const Scope* scope = nullptr);
    void StopAllRoutines();
    /// Puts everything started on this component from now on into `scope`, unless it names another.
    void SetScope(const Scope* scope) { _scope = scope; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The window gained or lost the focus.
    virtual void OnFocus(bool /*focused*/) {}
    /// The program is about to end, by request or because its window was closed.
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class SceneGraph;

    Job Launch(Detail::Frame* frame, bool needsActive, const Scope* scope);
    void RefreshActive();

    Handle<const Scope> _scope;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _ownsRoutines = false;
};

}  // namespace Vessa::Engine
