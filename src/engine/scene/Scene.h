#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// The scenes: trees that stand side by side. Unload one by destroying its root.
namespace Vessa::Engine::Scene {

/// Adds an empty scene and returns its root.
Node& Create(std::string name);
/// Builds a scene beside the others but holds it inactive, until `SetActive(true)` on its root.
Node& LoadHeld(std::string name, const std::function<void(Node&)>& build);
/// The home of nodes that outlive every scene.
Node& Persistent();
const std::vector<Node*>& Roots();
/// The first active node with that name, or at that path below a node with the path's first name.
Node* FindActive(std::string_view nameOrPath);

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (const Node* root : Roots()) {
        const auto under = root->GetAllInChildren<T>(includeInactive);
        found.insert(found.end(), under.begin(), under.end());
    }
    return found;
}

}  // namespace Vessa::Engine::Scene
