/*
 * Applies one change to a whole subtree of the scene, such as a fade, a material or a sorting
 * order. The helpers for graphics share one gatherer that leaves sprite renderers out, and sprites
 * have helpers of their own, so reaching both kinds takes two calls. The rest orders nodes by
 * their place in the tree and fits images to their parent.
 */
#include "foundation/Utility.h"

#include <algorithm>

namespace Vessa::Utility {
namespace {

// The search by base type finds sprite renderers as well, so a cast at run time sorts them out.
std::vector<Graphic*> GraphicsUnder(const Node& node) {
    std::vector<Graphic*> graphics = node.GetAllInChildren<Graphic>();
    std::erase_if(graphics,
                  [](Graphic* graphic) { return dynamic_cast<SpriteRenderer*>(graphic) != nullptr; });
    return graphics;
}

}  // namespace

std::vector<int> GetIntPath(const Node& node) {
    std::vector<int> path;
    // The climb meets the indices bottom up, hence the reversal after it. The top node has no
    // parent and adds no index, so its own path is empty.
    for (const Node* level = &node; level->Parent(); level = level->Parent())
        path.push_back(level->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

bool IsAbove(const Node& g1, const Node& g2) {
    const std::vector<int> path1 = GetIntPath(g1);
    const std::vector<int> path2 = GetIntPath(g2);
    // The first level that differs decides: {0, 2} is above {0, 1, 5} because 2 > 1. For {0, 2}
    // and {0, 2, 3} one path runs out first, which means an ancestor, and the answer is false.
    // Paths do not tell their top nodes apart, so both nodes must belong to one tree.
    const auto [index1, index2] = std::ranges::mismatch(path1, path2);
    return index1 != path1.end() && index2 != path2.end() && *index1 > *index2;
}

void ChangeAlphaOnEveryGraphics(Node& node, float alpha) {
    for (Graphic* graphic : GraphicsUnder(node)) graphic->color.a = alpha;
}

std::vector<Tween> GraphicsFadeTo(Node& node, float alpha, float duration, Ease ease) {
    std::vector<Tween> fades;
    for (Graphic* graphic : GraphicsUnder(node))
        fades.push_back(Tweens::Fade(*graphic, alpha, duration).Eased(ease));
    return fades;
}

void SpriteRenderersFadeTo(Node& node, float alpha, float duration, Ease ease) {
    for (auto* sprite : node.GetAllInChildren<SpriteRenderer>())
        Tweens::Fade(*sprite, alpha, duration).Eased(ease);
}

void SetRaycastTargets(Node& node, bool enable) {
    for (Graphic* graphic : GraphicsUnder(node)) graphic->raycastTarget = enable;
}

void SetMaterialOnEveryGraphic(Node& node, const Material& material) {
    for (Graphic* graphic : GraphicsUnder(node)) graphic->material = material;
}

void SetMaterialOnEverySprite(Node& node, const Material& material, bool includeInactive) {
    for (auto* sprite : node.GetAllInChildren<SpriteRenderer>(includeInactive)) sprite->material = material;
}

void SetAllSpritesSortingOrder(int sortingOrder, Node& node) {
    for (auto* sprite : node.GetAllInChildren<SpriteRenderer>(true)) sprite->order = sortingOrder;
}

void HideToolTips(Node& node) {
    for (auto* displayer : node.GetAllInChildren<IToolTipDisplayer>(true)) displayer->HideToolTip();
}

void MakeImageFitParentButNotPixelated(Image& image) {
    // Each axis is capped by itself: a 400 x 100 sprite in a 300 x 200 parent gives 300 x 100.
    // Without a sprite the size stays as it was.
    if (image.sprite) image.node.size = glm::min(image.node.Parent()->LocalRect().Size(), image.sprite->size);
}

void SetParentLayoutElementPreferredHeightIfNeeded(const Image& image, int maxHeight) {
    const auto limit = static_cast<float>(maxHeight);
    const Handle element = image.node.Parent()->Get<LayoutElement>();
    // Setting NO_PREFERENCE also lifts the limit that an earlier, taller picture left behind.
    element->preferredHeight =
        image.sprite && image.sprite->size.y > limit ? limit : LayoutElement::NO_PREFERENCE;
}

}  // namespace Vessa::Utility
