/*
 * Shows tutorial messages and passes the confirm button's press to the tutorial controller. Show
 * updates the content and starts the unrolling only if the panel was hidden; Hide fades it out.
 * Unroll, Hide and Nudge share _transition, and each kills the running one before it starts its
 * own.
 */
#include "ui/run/TutorialMessagePanel.h"

#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/SkipTutorial.h"
#include "ui/run/Spotlight.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 PANEL_SIZE{760, 116};
constexpr float SCALE_TWEEN_DURATION = 0.2f;
constexpr float TEXT_FADE_IN_DURATION = 0.2f;
constexpr float OVERLAY_FADE_IN_DURATION = 0.4f;
constexpr float FADE_OUT_DURATION = 0.2f;
constexpr float NUDGE_AMOUNT = 0.08f;
constexpr float NUDGE_DURATION = 0.35f;

}  // namespace

TutorialMessagePanel::TutorialMessagePanel()
    : mainSceneObject(node.AddChild("message").Stretched().Hidden()),
      spotlight(mainSceneObject.AddChild("spotlight").Add<Spotlight>()),
      background(AddPanel(mainSceneObject, "background", PANEL_SIZE)),
      text(AddText(background, "text", {.box = PANEL_SIZE - Vec2(64, 30), .size = 22})),
      confirmButton(
          AddButton(background, "Tutorial_next", [this] { OnConfirmButtonPressed(); }, {.size = {190, 52}})
              .node),
      skip(node.AddChild("skip").Hidden().Add<SkipTutorial>()) {
    background.Anchored(Anchor::top).At(0, -Theme::Space::SMALL);
    background.Add<HitArea>();
    confirmButton.Anchored(Anchor::bottom).At(0, -42);
    skip.node.Anchored(Anchor::topLeft).At(Theme::Space::SCREEN_MARGIN, -Theme::Space::SCREEN_MARGIN);
}

void TutorialMessagePanel::Show(const TutorialMessage& message) {
    // An empty key keeps the text that is already there.
    if (!message.textKey.empty()) SetLabelKey(text, message.textKey);
    spotlight.PlaceMaskOverObject(message.maskSize, message.maskOverObject, message.maskPosDelta);
    spotlight.overlay.SetActive(message.showOverlay);
    _showButton = message.showButton;
    if (!std::exchange(_visible, true)) Unroll();
    // While the panel unrolls the button stays hidden, and the callback in Unroll shows it later
    // from the latest _showButton.
    confirmButton.SetActive(_showButton && _unrolled);
}

void TutorialMessagePanel::Unroll() {
    // A fade-out may still be running, and its end would switch the panel off again.
    _transition.Kill();
    _unrolled = false;
    mainSceneObject.SetActive(true);
    mainSceneObject.alpha = 1;
    mainSceneObject.hittable = true;
    spotlight.node.alpha = 0;
    text.node.alpha = 0;
    background.scale = {1, 0};
    // The panel opens for 0.2 seconds and the text then fades in for 0.2, while the overlay's 0.4
    // second fade runs beside them from the start.
    _transition = Tweens::Sequence(*this)
                      .Append(Tweens::Scale(background, 1, SCALE_TWEEN_DURATION))
                      .Append(Tweens::Fade(text.node, 1, TEXT_FADE_IN_DURATION))
                      .AppendCallback([this] {
                          _unrolled = true;
                          confirmButton.SetActive(_showButton);
                      })
                      .Insert(0, Tweens::Fade(spotlight.node, 1, OVERLAY_FADE_IN_DURATION));
}

void TutorialMessagePanel::Hide() {
    // _visible drops at once and not at the end of the fade, so a Show during the fade unrolls the
    // panel anew.
    if (!std::exchange(_visible, false)) return;
    _transition.Kill();
    mainSceneObject.hittable = false;
    _transition = Tweens::Fade(mainSceneObject, 0, FADE_OUT_DURATION).OnComplete([this] {
        mainSceneObject.SetActive(false);
    });
}

void TutorialMessagePanel::Nudge() {
    // Killing the transition during the unrolling would lose the callback that sets _unrolled and
    // shows the button.
    if (!_visible || !_unrolled) return;
    _transition.Kill();
    // The scale is set back to 1 first, since a killed punch may have left it in between.
    _transition = Tweens::PunchScale(background.Scaled(1), Vec2(NUDGE_AMOUNT), NUDGE_DURATION);
}

void TutorialMessagePanel::OnConfirmButtonPressed() {
    // Only the first press counts until ResetClick, so a double click cannot validate two steps.
    if (std::exchange(_click, true)) return;
    Core::Game::Instance->tutorialController->ValidateCurrentStep();
}

// A step may ask for a popup to be opened, and must not stand in front of it then.
void TutorialMessagePanel::Update() {
    const bool inTheWay = Renderer::LevelRenderer::Instance->popupRenderer->IsOpen();
    // Uses the root's alpha, so the fades of the message go on undisturbed and the skip bar is
    // hidden too. The node stays active, so this update can bring it back.
    node.alpha = inTheWay ? 0 : 1;
    node.hittable = !inTheWay;
}

}  // namespace Vessa::UI
