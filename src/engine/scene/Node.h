#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vessa::Engine {

class Graphic;

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
}  // namespace Anchor

/// What an animator lays over a node's own placement, so that clips and tweens never fight.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;
    Color tint;       ///< Multiplies the colour of everything under the node.
    float flash = 0;  ///< Whitens every picture under the node.
};

/// An object of the scene tree. Under a `Canvas` its lengths are layout pixels, elsewhere world units.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    /// From the anchor in the parent's rectangle to the pivot. Without rectangles: the local position.
    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0;  ///< Degrees, anticlockwise.
    /// The size of its rectangle; on an axis whose anchors differ, what is added to their distance.
    Vec2 size{0};
    Vec2 pivot = Anchor::center;
    Vec2 anchorMin = Anchor::center;
    Vec2 anchorMax = Anchor::center;
    float alpha = 1;       ///< Multiplies the opacity of everything under it.
    bool hittable = true;  ///< When false the pointer passes through everything under it.
    Pose pose;

    // Placement in one line: parent.AddChild("title").Anchored(Anchor::top).At(0, -20).Sized(400, 60)
    Node& At(Vec2 to);
    Node& At(float x, float y) { return At({x, y}); }
    Node& Sized(Vec2 to);
    Node& Sized(float width, float height) { return Sized({width, height}); }
    Node& Scaled(float factor);
    /// Puts both anchors and the pivot on one point.
    Node& Anchored(Vec2 point);
    /// Fills the parent's rectangle but for a margin.
    Node& Stretched(float marginX = 0, float marginY = 0);
    Node& Hidden();

    // The tree.
    Node& AddChild(std::string childName);
    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, bool keepWorldPosition = true);
    /// In drawing order. Copy the list before a loop that adds or moves children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// Moves it among its siblings; an index past the end makes it the last, drawn on top.
    void SetSiblingIndex(int index);
    void BringToFront();
    /// The descendant at a path such as "body/head"; none when there is none.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name at any depth.
    Node* FindDeep(std::string_view descendantName) const;
    /// Like `FindDeep`, but a missing node throws.
    Node& Require(std::string_view descendantName) const;
    /// "/scene/parent/name".
    std::string Path() const;
    bool IsUnder(const Node& ancestor) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys it with its descendants at the end of the frame.
    void Destroy();
    /// Hides all children at once and destroys them at the end of the frame.
    void DestroyChildren();

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        _underConstruction = this;
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }
    /// On this node and its descendants, in drawing order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Geometry. Under a canvas, "world" means the screen in layout pixels.
    /// Its rectangle around its own pivot.
    Rect LocalRect() const;
    /// Its pivot measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 local);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Rect WorldRect() const { return LocalToWorld().Around(LocalRect()); }
    /// Where its pivot is on the screen, be it in the world or on a canvas.
    Vec2 ScreenPosition() const;

private:
    friend class Component;
    friend class Graphic;
    friend class Canvas;
    friend class Clip;
    friend class SceneGraph;
    friend class SceneWalker;

    Node(std::string nodeName, Node* parent);
    Component& Adopt(std::unique_ptr<Component> component);
    Vec2 AnchorPoint() const;
    void RefreshActive();
    void SpreadActive(std::vector<Node*>& changed);
    void Unlink();

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Node* child : _children) child->Collect(found, includeInactive);
    }

    static inline Node* _underConstruction = nullptr;

    Node* _parent;
    std::vector<Node*> _children;  // Owned.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Graphic*> _graphics;
    const class Canvas* _canvas = nullptr;
    bool _isScreen = false;  // The outermost canvas: it lies on the screen, wherever its parent is.
    bool _clips = false;
    bool _held = false;  // Kept asleep while a template fills it.
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
};

}  // namespace Vessa::Engine
