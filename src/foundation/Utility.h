#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "foundation/Collections.h"
#include "foundation/Text.h"

namespace Vessa {

/// Implemented by the component that shows tooltips, so that `Utility::HideToolTips` can reach it.
class IToolTipDisplayer {
public:
    virtual ~IToolTipDisplayer() = default;
    virtual void HideToolTip() = 0;
};

}  // namespace Vessa

/// Helpers for the scene. "Under" a node includes the node itself; a "graphic" is any but a sprite
/// renderer, and inactive ones are left out unless a helper says otherwise.
namespace Vessa::Utility {

inline void Destroy(Node& node) {
    node.Destroy();
}

/// Hides the children from `startIndex` on, last first, and destroys them at the end of the frame.
/// With a type, only those that carry such a component.
template <class T = void>
void RemoveChildren(Node& parent, int startIndex) {
    for (int i = parent.ChildCount() - 1; i >= startIndex; --i) {
        Node& child = parent.Child(i);
        if constexpr (!std::is_void_v<T>) {
            if (!child.Get<T>()) continue;
        }
        child.SetActive(false);
        child.Destroy();
    }
}

template <class T = void>
void RemoveAllChildren(Node& parent) {
    RemoveChildren<T>(parent, 0);
}

template <class T>
std::vector<T*> GetComponentsOnlyInChildren(const Node& node, bool includeInactive) {
    std::vector<T*> found;
    for (const Node* child : node.Children()) Merge(found, child->GetAllInChildren<T>(includeInactive));
    return found;
}

/// The first such component on a top-level node of any scene.
template <class T>
T* FindSceneRootObjectWithComponent() {
    for (const Node* scene : Scene::Roots()) {
        for (const Node* child : scene->Children()) {
            if (T* found = child->Get<T>()) return found;
        }
    }
    return nullptr;
}

inline std::string GetSceneObjectPath(const Node& node) {
    return node.Path();
}

/// The sibling index at each level, from the top down to the node.
std::vector<int> GetIntPath(const Node& node);
/// Whether `g1` comes after `g2` in the tree; false when one is under the other.
bool IsAbove(const Node& g1, const Node& g2);

inline Color ChangeAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

void ChangeAlphaOnEveryGraphics(Node& node, float alpha);
std::vector<Tween> GraphicsFadeTo(Node& node, float alpha, float duration, Ease ease);
void SpriteRenderersFadeTo(Node& node, float alpha, float duration, Ease ease);
void SetRaycastTargets(Node& node, bool enable);
void SetMaterialOnEveryGraphic(Node& node, const Material& material);
void SetMaterialOnEverySprite(Node& node, const Material& material, bool includeInactive);
/// Inactive sprites too.
void SetAllSpritesSortingOrder(int sortingOrder, Node& node);
/// Inactive displayers too.
void HideToolTips(Node& node);

inline bool HasParameter(const Animator& animator, std::string_view name) {
    return animator.HasParameter(name);
}

/// Every canvas is laid out in screen pixels, so the answer holds for all of them.
inline Vec2 WorldPosToCanvasPos(Vec2 world) {
    return Camera::WorldToScreen(world);
}

/// Sizes the image to its parent, but no larger than its picture.
void MakeImageFitParentButNotPixelated(Image& image);

/// Limits the room of the image's parent, which must have a `LayoutElement`, if the picture is too tall.
void SetParentLayoutElementPreferredHeightIfNeeded(const Image& image, int maxHeight);

/// Scrolls to the top.
inline void ValidateScrollRectPosition(ScrollView& view) {
    view.SetNormalizedPosition(1);
}

inline void QuitApplication() {
    System::Quit();
}

inline void CopyToClipboard(const std::string& text) {
    System::SetClipboard(text);
}

}  // namespace Vessa::Utility
