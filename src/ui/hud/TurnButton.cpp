/*
 * Builds a round icon button with a caption plate on a widget that starts out hidden, then shows
 * or hides that widget by scaling it.
 */
#include "ui/hud/TurnButton.h"

namespace Vessa::UI::TurnButton {

constexpr float TWEEN_DURATION = 0.2f;

Button& Build(Node& widget, std::string_view icon, std::string captionKey, ButtonStyle style,
              Action onClick) {
    widget.Sized(100, 100).Hidden();
    Button& button = AddIconButton(widget, icon, std::move(onClick), style, 100);
    button.hoverScale = 1.06f;
    Node& plate = AddPanel(button.node, "caption", {128, 38}, PanelStyle::pill).At(0, -54);
    plate.Get<Image>()->raycastTarget = true;
    AddLabel(plate, std::move(captionKey),
             {.box = {110, 30}, .size = 17, .color = Theme::IVORY, .bold = true});
    return button;
}

Tween Show(Node& widget, bool shown) {
    widget.hittable = shown;
    if (!shown)
        return Tweens::Scale(widget, 0.0f, TWEEN_DURATION).OnComplete([&widget] { widget.SetActive(false); });
    // A widget that went out is inactive, so it is woken before the tween, which starts from scale
    // 0 whatever the scale is now.
    widget.SetActive(true);
    return Tweens::Scale(widget, 1.0f, TWEEN_DURATION).From(Vec2(0));
}

}  // namespace Vessa::UI::TurnButton
