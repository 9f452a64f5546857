/*
 * Limits hits to a diamond, provided the node already has a graphic when the filter is built.
 */
#include "ui/controls/HitShapes.h"

namespace Vessa {

DiamondRaycastFilter::DiamondRaycastFilter() {
    if (auto* graphic = node.Get<Graphic>()) {
        graphic->raycastFilter = [this](Vec2 point) { return IsRaycastLocationValid(point); };
    }
}

bool DiamondRaycastFilter::IsRaycastLocationValid(Vec2 screenPoint) const {
    const Rect rect = node.LocalRect();
    // Scales the point to the rectangle, 0 to 1 each way. At x = 0.25, y must lie between 0.25 and
    // 0.75.
    const Vec2 at = (node.LocalToWorld().Inverse() * screenPoint - rect.min) / rect.Size();
    if (at.x < 0.5f) return at.y >= 0.5f - at.x && at.y <= 0.5f + at.x;
    if (at.x > 0.5f) return at.y >= at.x - 0.5f && at.y <= 1.5f - at.x;
    return true;
}

}  // namespace Vessa
