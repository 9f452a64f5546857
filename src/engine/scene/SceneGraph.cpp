/*
 * Drives scene nodes and their components through their lives: waking after a build, the calls of
 * each frame, destruction and lookup by name. Both update passes walk one list of handles, which
 * the late pass then prunes. Doomed nodes wait in a second list until `DestroyDoomed` takes them
 * through the fixed phases of `Destroy`. The `Scene` functions work on the roots of the one
 * `SceneGraph`.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace Vessa::Engine {

Node& SceneGraph::CreateRoot(std::string name) {
    return *roots.emplace_back(new Node(std::move(name), nullptr));
}

// The first refresh puts the node to sleep before `build` adds anything; the second works out its
// state anew once `_held` is cleared.
void SceneGraph::BuildAsleep(Node& node, const std::function<void(Node&)>& build) {
    node._held = true;
    node.RefreshActive();
    build(node);
    node._held = false;
    node.RefreshActive();
}

template <class Call>
void SceneGraph::ForEachUpdating(Call call) {
    // By index: components that wake on the way are appended and get their turn in this frame.
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        // Copied out of the handle, since the calls below may enlist components and make the
        // vector move its storage.
        Component* component = _updating[i];
        if (!component || !component->_active) continue;
        Guarded("an update", [&] {
            // The flag is set before `OnStart` runs, so a throw there does not bring a second
            // start. `OnStart` may deactivate the component, hence the new test of `_active`.
            if (!std::exchange(component->_started, true)) component->OnStart();
            if (component->_active) call(*component);
        });
    }
}

void SceneGraph::Update() {
    ForEachUpdating([](Component& component) {
        if (component._updates) component.Update();
    });
}

void SceneGraph::LateUpdate() {
    ForEachUpdating([](Component& component) {
        if (component._lateUpdates) component.LateUpdate();
    });
    // Pruned only after the walk, so that no index shifts during it.
    std::erase_if(_updating, [](Component* component) {
        if (!component) return true;
        component->_listed = component->_active && (component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
}

void SceneGraph::DestroyDoomed() {
    // By index, because hooks run by `Destroy` may doom more nodes, which then go in this same
    // pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Node* node = _doomed[i]) Destroy({node});
    }
    _doomed.clear();
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->_active) Guarded("a notification", [&] { call(*component); });
    }
}

// Repeats until no root is left, so a scene that a hook creates during the teardown goes too.
void SceneGraph::Clear() {
    while (!roots.empty()) Destroy(std::vector(roots));
}

// No node in the list may lie under another: a node owns its children, so the lower one would be
// deleted twice.
void SceneGraph::Destroy(const std::vector<Node*>& nodes) {
    // Every hook runs while everything is still whole; only then is anything freed.
    for (Node* node : nodes) node->SetActive(false);
    for (const Node* node : nodes) {
        for (Component* component : node->GetAllInChildren<Component>(true)) {
            Guarded("OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    // A pass of its own, so that routines started by any `OnDestroy` are stopped as well.
    for (const Node* node : nodes) {
        for (Component* component : node->GetAllInChildren<Component>(true)) component->StopAllRoutines();
    }
    for (Node* node : nodes) EndLives(*node);
    // Their methods that others await go now too, while their locals can still refer to them.
    Scheduler::Get().DropOrphans();
    for (Node* node : nodes) node->Unlink();
    for (const Node* node : nodes) delete node;
}

void SceneGraph::EndLives(Node& node) {
    node.EndLife();
    for (const auto& component : node._components) component->EndLife();
    for (Node* child : node._children) EndLives(*child);
}

namespace Scene {
namespace {

// Searches depth first. An inactive node ends its branch, but a matching name without an active
// `rest` below it does not: its children are still tried.
Node* FindActiveUnder(Node& node, std::string_view name, std::string_view rest) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.name == name) {
        if (Node* found = node.Find(rest); found && found->ActiveInHierarchy()) return found;
    }
    for (Node* child : node.Children()) {
        if (Node* found = FindActiveUnder(*child, name, rest)) return found;
    }
    return nullptr;
}

}  // namespace

Node& Create(std::string name) {
    return SceneGraph::Get().CreateRoot(std::move(name));
}

Node& LoadHeld(std::string name, const std::function<void(Node&)>& build) {
    Node& root = Create(std::move(name)).Hidden();
    build(root);
    return root;
}

Node& Persistent() {
    Handle<Node>& persistent = SceneGraph::Get().persistent;
    if (!persistent) persistent = Create("persistent");
    return *persistent;
}

const std::vector<Node*>& Roots() {
    return SceneGraph::Get().roots;
}

// For "/menu/body/head" the name sought is "menu" and the rest is "body/head".
Node* FindActive(std::string_view nameOrPath) {
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "" : nameOrPath.substr(slash + 1);
    for (Node* root : Roots()) {
        if (Node* found = FindActiveUnder(*root, nameOrPath.substr(0, slash), rest)) return found;
    }
    return nullptr;
}

}  // namespace Scene
}  // namespace Vessa::Engine
