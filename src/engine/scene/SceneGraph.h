#pragma once

#include <functional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace Vessa::Engine {

class Camera;

/// Owns the scenes, calls their components each frame and carries out destruction.
class SceneGraph : public Service<SceneGraph> {
public:
    ~SceneGraph() { Clear(); }

    std::vector<Node*> roots;  ///< Owned.
    std::vector<Camera*> cameras;
    Handle<Node> persistent;

    Node& CreateRoot(std::string name);
    /// Runs `build` while nothing under the node is awake.
    static void BuildAsleep(Node& node, const std::function<void(Node&)>& build);

    void Enlist(Component& component) { _updating.emplace_back(component); }
    void Doom(Node& node) { _doomed.emplace_back(node); }

    void Update();
    void LateUpdate();
    void DestroyDoomed();
    /// Calls every active component.
    void Broadcast(const std::function<void(Component&)>& call);
    void Clear();

private:
    template <class Call>
    void ForEachUpdating(Call call);
    static void Destroy(const std::vector<Node*>& nodes);
    static void EndLives(Node& node);

    std::vector<Handle<Component>> _updating;
    std::vector<Handle<Node>> _doomed;
};

}  // namespace Vessa::Engine
