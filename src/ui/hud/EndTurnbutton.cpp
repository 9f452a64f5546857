/*
 * Shows a button that hands its click to the turn controller, provided that interaction is
 * permitted and no tutorial is active. SetVisible replaces a running tween with the new one, so
 * the two never pull at the scale together.
 */
#include "ui/hud/EndTurnbutton.h"

#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "render/LevelRenderer.h"
#include "turn/TurnController.h"
#include "ui/hud/InfoOnHover.h"
#include "ui/hud/TurnButton.h"

namespace Vessa::UI {

using Core::Game;

EndTurnbutton::EndTurnbutton()
    : button(TurnButton::Build(node, "ui_end_turn", "Hud_endTurn", ButtonStyle::primary,
                               [this] { OnClick(); })) {
    button.node.Add<InfoOnHover>("Hud_endTurn_info");
}

void EndTurnbutton::SetVisible(bool visible) {
    // A show refused for the tutorial leaves _visible false, so a later request still works.
    // Hiding does not look at the run.
    if (visible == _visible || (visible && Game::Instance->run->tutorialActive)) return;
    _visible = visible;
    _tween.Kill();
    _tween = TurnButton::Show(node, visible);
}

void EndTurnbutton::OnClick() {
    const bool permitted = Renderer::LevelRenderer::Instance->IsInteractionPermitted();
    if (permitted && !Game::Instance->tutorialController->IsActive()) {
        Game::Instance->turnController->EndTurnButtonClicked();
    }
}

}  // namespace Vessa::UI
