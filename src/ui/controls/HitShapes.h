#pragma once

#include "engine/graphics/Graphic.h"

namespace Vessa {

/// Lets the pointer hit the graphic of its node only within the diamond inscribed in its rectangle.
class DiamondRaycastFilter : public Component {
public:
    DiamondRaycastFilter();

    bool IsRaycastLocationValid(Vec2 screenPoint) const;
};

namespace UI {

/// Marks a widget whose picture is mostly clear. It changes no hit.
class AlphaRaycastFilter : public Component {};

/// An area that draws nothing and still takes the pointer.
using UIRaycastTarget = HitArea;

}  // namespace UI
}  // namespace Vessa
