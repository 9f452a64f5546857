/*
 * Runs a button that needs two clicks and shows itself when several conditions meet. The setters
 * each store one condition and leave the decision to UpdateVisibility, so they may be called in
 * any order. `_open` is the armed state: it puts up the question and decides what the next click
 * does.
 */
#include "ui/hud/RerollButton.h"

#include "core/PlayerCardsController.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "ui/cards/CountBadge.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/InfoOnHover.h"
#include "ui/hud/TurnButton.h"

namespace Vessa::UI {
namespace {

using Core::Game;

/// The question that the armed button asks, with the animator that pops it up.
Animator& AddQuestion(Node& widget) {
    // The animator sits on this holder, which stays active, because the question itself starts
    // hidden.
    Node& holder = widget.AddChild("confirmation").At(-50, 62);
    Node& question =
        AddPanel(holder, "question", {230, 72}, PanelStyle::tooltip).Anchored(Anchor::bottom).Hidden();
    AddLabel(question, "Hud_reroll_confirm",
             {.box = {206, 58}, .size = 18, .color = Theme::OCHRE, .bold = true});
    return holder.Add<Animator>("rerollQuestion");
}

}  // namespace

RerollButton::RerollButton()
    : button(
          TurnButton::Build(node, "ui_reroll", "Hud_reroll", ButtonStyle::secondary, [this] { OnClick(); })),
      countText(AddCountBadge(button.node, {38, 34})),
      gamepadSelectionObject(AddFocusOutline(node)),
      animator(AddQuestion(node)) {
    button.node.Add<InfoOnHover>("Hud_reroll_info");
}

void RerollButton::SetCount(int count) {
    _count = count;
    countText.text = std::to_string(count);
    UpdateVisibility();
}

void RerollButton::AllowVisible(bool allowVisible) {
    _allowVisible = allowVisible;
    UpdateVisibility();
}

void RerollButton::SetInteractionPermitted(bool interactionPermitted) {
    _interactionPermitted = interactionPermitted;
    UpdateVisibility();
}

void RerollButton::UpdateVisibility() {
    // There may be no run yet, hence the null test before its fields are read.
    const Core::Run* run = Game::Instance->run.get();
    SetVisible(_allowVisible && _count > 0 && _interactionPermitted && run && !run->tutorialActive &&
               !run->portalMode);
}

void RerollButton::SetVisible(bool shown) {
    visible = shown;
    _tween.Kill();
    _tween = TurnButton::Show(node, shown);
    if (shown) {
        // Hiding does not disarm, so the question is matched to `_open` again when the button
        // comes back.
        animator.SetBool("Open", _open);
        // Happens on showing alone; hiding this button does not bring the end-turn button back.
        Renderer::LevelRenderer::Instance->endTurnButton->SetVisible(false);
    }
}

void RerollButton::SetOpen(bool open) {
    _open = open;
    animator.SetBool("Open", open);
}

void RerollButton::OnClick() {
    // Kept before the reroll, which may change `_open` on its way. The first click finds false and
    // arms; the second finds true, rerolls and disarms.
    const bool armed = _open;
    if (armed) Game::Instance->StartOnFloor(Game::Instance->playerCardsController->RerollIfAllowed());
    SetOpen(!armed);
}

void RerollButton::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) {
        OnClick();
    } else {
        // Any button but confirm takes the question back.
        SetOpen(false);
    }
}

void RerollButton::SetNavigationItemSelected(bool selected) {
    gamepadSelectionObject.SetActive(selected);
    // Leaving the button disarms it, so a later first press cannot reroll at once.
    if (!selected) SetOpen(false);
}

}  // namespace Vessa::UI
