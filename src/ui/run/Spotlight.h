#pragma once

#include <array>

#include "engine/Engine.h"

namespace Vessa::UI {

/// A dark overlay with a square hole, which glides to a node and then follows it. It takes no clicks.
class Spotlight : public Component {
public:
    Spotlight();

    Node& overlay;
    /// The rim of the hole, with a hand that points into it.
    Node& mask;

    /// With a null target the overlay has no hole.
    void PlaceMaskOverObject(float size, const Node* target, Vec2 posDelta);

    void LateUpdate() override;

private:
    void Shade(const Rect& hole);

    Node& _pointer;
    std::array<Node*, 4> _shades{};
    Handle<const Node> _target;
    Vec2 _posDelta{0};
    Vec2 _glideFrom{0};
    float _glide = 1;
};

}  // namespace Vessa::UI
