/*
 * Builds and animates the layers on which cinematics play. Open resets the stage to an empty one,
 * ShowLine fades lines into a strip at the bottom, and FadeOutLines or ClearLines takes them away,
 * gradually or at once. Clicks go to the two actions given to the constructor.
 */
#include "ui/run/CinematicScreen.h"

#include "localization/LocalizationManager.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr float STRIP_HEIGHT = 140;
constexpr Vec2 LINE_BOX{1180, 40};
constexpr float TEXT_FADE_IN_DURATION = 0.8f;
constexpr float TEXT_FADE_IN_Y_DELTA = -10;
constexpr float SKIP_BUTTON_FADE_DURATION = 0.25f;

Node& AddStrip(Node& parent) {
    Node& strip = parent.AddChild("strip").Anchored(Anchor::bottom).Sized(SCREEN_SIZE.x, STRIP_HEIGHT);
    strip.Add<Image>(Theme::VEIL.WithAlpha(0.86f));
    Node& rule = strip.AddChild("rule").Anchored(Anchor::top).Sized(SCREEN_SIZE.x, 2);
    rule.Add<Image>(Theme::OCHRE.WithAlpha(0.7f));
    return strip;
}

}  // namespace

CinematicScreen::CinematicScreen(Action onBackgroundClicked, Action onSkip)
    : background(AddBackdrop(node, BLACK)),
      cinematicContainer(node.AddChild("cinematics").Stretched()),
      strip(AddStrip(node)),
      skipButtonObject(AddButton(node, "Cinematic_skip", std::move(onSkip),
                                 {.style = ButtonStyle::dark, .size = {200, 52}, .icon = "ui_skip"})
                           .node) {
    node.AddChild("clicks").Stretched().Add<Button>(std::move(onBackgroundClicked));
    // The click layer was added after the button and fills the screen, so the button must come
    // back to the front to receive its own clicks.
    skipButtonObject.Anchored(Anchor::topRight).At(-24, -24).BringToFront();
    for (Text*& text : texts) text = &AddText(strip, "line", {.box = LINE_BOX, .size = 25});
}

void CinematicScreen::Open(bool whiteBackground) {
    background.color = whiteBackground ? Theme::IVORY : BLACK;
    // A fade still running would overwrite the alpha set next.
    Tweens::KillAll(skipButtonObject);
    skipButtonObject.alpha = 0;
    skipButtonObject.hittable = false;
    ClearLines(WHITE);
    node.SetActive(true);
}

void CinematicScreen::ClearLines(Color textColor) {
    Tweens::KillAll(strip);
    strip.alpha = 0;
    for (Text* text : texts) {
        Tweens::KillAll(text->node);
        text->color = textColor;
        text->node.alpha = 0;
    }
}

void CinematicScreen::ShowLine(int slot, int lineCount, const std::string& key) {
    // A missing translation returns before the strip is touched, so it does not bring up an empty
    // strip. The slot must not be negative, as only the upper bound is checked.
    if (slot >= LINE_SLOTS || !Localization::LocalizationManager::Instance->Exists(key)) return;
    Text& text = *texts[static_cast<std::size_t>(slot)];
    SetLabelKey(text, key);

    // Lines stand 40 apart, and the minus sign puts later slots lower.
    const float y = -Centred(slot, lineCount) * LINE_BOX.y;
    Tweens::KillAll(text.node);
    // Starts 10 below the final place, so the line rises while it fades in.
    text.node.At(0, y + TEXT_FADE_IN_Y_DELTA);
    Tweens::MoveY(text.node, y, TEXT_FADE_IN_DURATION);
    Tweens::Fade(text.node, 1, TEXT_FADE_IN_DURATION);
    Tweens::Fade(strip, 1, TEXT_FADE_IN_DURATION);
}

void CinematicScreen::FadeOutLines(float duration) {
    for (Text* text : texts) Tweens::Fade(text->node, 0, duration);
    Tweens::Fade(strip, 0, duration).Eased(Ease::inQuad);
}

Tween CinematicScreen::FadeSkipButton(bool visible) {
    // Clickable from the first frame of either fade. When fading out, it stops taking clicks only
    // once the fade is complete.
    skipButtonObject.hittable = true;
    return Tweens::Fade(skipButtonObject, visible ? 1 : 0, SKIP_BUTTON_FADE_DURATION)
        .Eased(Ease::inOutSine)
        .OnComplete([this, visible] { skipButtonObject.hittable = visible; });
}

}  // namespace Vessa::UI
