#pragma once

#include <tuple>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/Scene.h"

namespace Vessa::Engine {

/// What a node inherits from those above it.
struct Placement {
    Affine toScreen;
    Rect clip{Vec2(0), SCREEN_SIZE};
    Color tint;
    float flash = 0;
    const Canvas* canvas = nullptr;
};

/// Where a graphic stands in the drawing order: the greater is on top.
struct Depth {
    bool widget = false;
    int layer = 0;
    int order = 0;
    int sequence = 0;

    auto operator<=>(const Depth&) const = default;
};

/// Visits the active graphics of all scenes. Drawing and hit-testing share it, so they cannot disagree.
class SceneWalker {
public:
    enum class Purpose { drawing, hitting };

    /// Calls `visit(graphic, placement, depth)`.
    template <class Visit>
    static void Walk(Purpose purpose, Visit&& visit) {
        int sequence = 0;
        const Placement world{.toScreen = Camera::WorldToScreenMapping()};
        for (const Node* root : Scene::Roots()) {
            if (root->_activeInHierarchy) Descend(*root, world, purpose, sequence, visit);
        }
    }

private:
    template <class Visit>
    static void Descend(const Node& node, Placement placement, Purpose purpose, int& sequence, Visit& visit) {
        // A disabled canvas goes on running, but is neither seen nor hit.
        if (node._canvas && !node._canvas->Enabled()) return;
        if (purpose == Purpose::drawing) {
            placement.tint = placement.tint * node.pose.tint;
            placement.tint.a *= node.alpha;
            placement.flash = glm::max(placement.flash, node.pose.flash);
            if (placement.tint.a <= 0) return;
        } else if (!node.hittable) {
            return;
        }
        placement.toScreen =
            node._isScreen ? node.LocalToParent() : placement.toScreen * node.LocalToParent();
        if (node._canvas) placement.canvas = node._canvas;
        if (node._clips)
            placement.clip = placement.clip.Intersection(placement.toScreen.Around(node.LocalRect()));

        for (Graphic* graphic : node._graphics) {
            if (!graphic->Enabled() || placement.toScreen.IsFlat()) continue;
            visit(*graphic, placement,
                  placement.canvas ? Depth{true, placement.canvas->order, 0, ++sequence}
                                   : Depth{false, graphic->layer, graphic->order, ++sequence});
        }
        for (const Node* child : node._children) {
            if (!child->_activeInHierarchy || (purpose == Purpose::hitting && IsPlainLeaf(*child))) continue;
            Descend(*child, placement, purpose, sequence, visit);
        }
    }

    /// Most nodes are a single picture that cannot be hit; placing those would be most of the work.
    static bool IsPlainLeaf(const Node& node) {
        return node._children.empty() &&
               (node._graphics.empty() || (node._graphics.size() == 1 && !node._graphics[0]->raycastTarget));
    }
};

}  // namespace Vessa::Engine
