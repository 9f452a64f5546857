/*
 * Darkens the screen with four strips around a square hole that glides to a target node.
 * PlaceMaskOverObject stores the target and starts the tweens, and LateUpdate uses their progress
 * to place the mask and then the strips each frame.
 */
#include "ui/run/Spotlight.h"

#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr float MASK_TWEEN_DURATION = 0.35f;
constexpr Color SHADE = Theme::VEIL.WithAlpha(0.55f);

}  // namespace

Spotlight::Spotlight()
    : overlay(node.Stretched().AddChild("overlay").Stretched()),
      mask(node.AddChild("mask").Hidden()),
      _pointer(mask.AddChild("pointer")) {
    node.hittable = false;
    for (Node*& shade : _shades) {
        shade = &overlay.AddChild("shade").Anchored(Anchor::bottomLeft);
        shade->Add<Image>(SHADE);
    }
    // Anchored like the strips, so the mask's position and the hole's edges are measured from the
    // same corner.
    mask.anchorMin = mask.anchorMax = Anchor::bottomLeft;
    mask.At(SCREEN_SIZE / 2.0f);
    mask.AddChild("rim").Stretched(-6, -6).Add<Image>("ui_focus");

    Node& hand = AddIcon(_pointer, "ui_hand", 64).node.At(0, -26);
    Tweens::MoveY(hand, -14, 0.45f).Relative().Eased(Ease::inOutSine).Yoyo(-1);
}

void Spotlight::PlaceMaskOverObject(float size, const Node* target, Vec2 posDelta) {
    _target = target;
    _posDelta = posDelta;
    if (!target) return;
    // Starts from where the mask is now, so a change of target in the middle of a glide does not
    // jump.
    _glideFrom = mask.position;
    _glide = 0;
    // Otherwise an earlier glide would go on writing the size and _glide along with the new one.
    Tweens::KillAll(mask);
    Tweens::Resize(mask, Vec2(size), MASK_TWEEN_DURATION);
    Tweens::Value(mask, 0, 1, MASK_TWEEN_DURATION, [this](float share) { _glide = share; });
}

void Spotlight::LateUpdate() {
    mask.SetActive(_target);
    if (!_target) {
        Shade({});
        return;
    }
    // A widget's pivot may lie in a corner; what stands in the world has no rectangle.
    const Vec2 goal =
        _target->GetInParent<Canvas>() ? _target->WorldRect().Center() : _target->ScreenPosition();
    // The goal is computed anew each frame, so a moving target is followed during the glide and
    // after it, when _glide stays at 1.
    mask.position = Lerp(_glideFrom, goal + _posDelta, _glide);
    // From above, unless the message is in the way there.
    const bool fromAbove = mask.position.y < SCREEN_SIZE.y / 3;
    _pointer.Anchored(fromAbove ? Anchor::top : Anchor::left).rotation = fromAbove ? 180 : -90;
    Shade({mask.position - mask.size / 2.0f, mask.position + mask.size / 2.0f});
}

// Two strips span the full width below and above the hole, and two fill its sides. For a hole from
// (100, 300) to (200, 400) the lower strip is 300 high, the upper starts at 400, and the side
// strips are 100 high. They do not overlap, as the translucent shade would look darker there.
void Spotlight::Shade(const Rect& hole) {
    const Vec2 low = glm::clamp(glm::round(hole.min), Vec2(0), SCREEN_SIZE);
    const Vec2 high = glm::clamp(glm::round(hole.max), Vec2(0), SCREEN_SIZE);
    _shades[0]->At(0, 0).Sized(SCREEN_SIZE.x, low.y);
    _shades[1]->At(0, high.y).Sized(SCREEN_SIZE.x, SCREEN_SIZE.y - high.y);
    _shades[2]->At(0, low.y).Sized(low.x, high.y - low.y);
    _shades[3]->At(high.x, low.y).Sized(SCREEN_SIZE.x - high.x, high.y - low.y);
}

}  // namespace Vessa::UI
