/*
 * Turns a change of health into a short-lived number with an icon. The sign and kind of the change
 * pick its colour and flight, the amount sets its scale, and the fall and the shrinking are timed
 * from the same lifetime.
 */
#include "ui/hud/AnimatedTextManager.h"

#include "render/effects/ProceduralFallAnimation.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

using Renderer::ProceduralFallAnimation;

constexpr float MAX_SCALE = 5;
constexpr float POINTS_PER_SCALE_STEP = 5;
constexpr float LIFETIME = 1.1f;
constexpr float SHRINK_DURATION = 0.2f;

struct NumberLook {
    std::string_view icon;
    Color color;
    Vec2 push;
    Vec2 gravity;
};

// The two losses are pushed to opposite sides, so that numbers raised together drift apart.
constexpr NumberLook LOSS{"ui_heart", Theme::PALE_MADDER, {50, 260}, {0, -1200}};
constexpr NumberLook MAXIMUM_LOSS{"ui_heart_empty", Color::Hex(0xCDA6E8), {-50, 260}, {0, -1200}};
constexpr NumberLook GAIN{"ui_heart", Theme::PALE_VERDIGRIS, {20, 130}, {0, -180}};

}  // namespace

void AnimatedTextManager::AddHealthAnimation(int amount, bool affectMaxHealth) {
    // A zero change of maximum health ends here too, whereas a zero change of health counts as a
    // gain.
    if (affectMaxHealth && amount >= 0) return;
    const NumberLook& health = amount < 0 ? LOSS : GAIN;
    const NumberLook& look = affectMaxHealth ? MAXIMUM_LOSS : health;

    Node& number = node.AddChild("healthChange");
    // A change of 10 gives 10 / 5 + 1 = 3, and from 20 on the scale stays at 5.
    number.Scaled(std::min(MAX_SCALE, static_cast<float>(std::abs(amount)) / POINTS_PER_SCALE_STEP + 1));
    Text& text = AddText(number, "amount", {.size = 34, .color = look.color, .bold = true, .outlined = true});
    text.text = std::to_string(amount);
    AddIcon(number, look.icon, 26).node.At(text.PreferredSize().x / 2 + 15, 0);

    number
        .Add<ProceduralFallAnimation>(ProceduralFallAnimation::Flight{
            .initialPush = look.push, .gravity = look.gravity, .friction = 0, .timeBeforeRemove = LIFETIME})
        .StartAnim(true, false);
    // It shrinks away, because outlined text turns muddy when it fades.
    Tweens::Scale(number, 0, SHRINK_DURATION).Delay(LIFETIME - SHRINK_DURATION).Eased(Ease::inQuad);
}

}  // namespace Vessa::UI
