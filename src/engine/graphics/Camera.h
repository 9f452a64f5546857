#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Vessa::Engine {

/// Shows the world around its node. The camera enabled last is the one in use.
class Camera : public Component {
public:
    /// Half the height of the view, in world units. The default shows pictures at their own size.
    float size = SCREEN_SIZE.y / 2 / PIXELS_PER_UNIT;
    Color background = BLACK;

    static Camera* Main();
    /// Conversions through the main camera. Screen and canvas positions are the same thing.
    static Affine WorldToScreenMapping();
    static Vec2 WorldToScreen(Vec2 world) { return WorldToScreenMapping() * world; }
    static Vec2 ScreenToWorld(Vec2 screen) { return WorldToScreenMapping().Inverse() * screen; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vessa::Engine
