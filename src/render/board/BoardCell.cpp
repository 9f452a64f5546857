/*
 * Turns pointer and gamepad events on one cell into calls on the board view. Gamepad selection and
 * confirmation are passed to the pointer handlers, so both kinds of input meet the same
 * CanInteract gate.
 */
#include "render/board/BoardCell.h"

#include "core/InPlay.h"
#include "engine/scene/Require.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "ui/run/TutorialMessagePanel.h"

namespace Vessa::Renderer {
namespace {

/// The length of the clip "FlickerGray".
constexpr double FLICKER_DURATION = 0.9;

}  // namespace

BoardCell::BoardCell() : animator(&Require<Animator>(node)), _gamepadSelectionObject(node.Require("focus")) {}

void BoardCell::SetSelectable(bool selectable) {
    _selectable = selectable;
    animator->SetBool("Selectable", selectable);
}

void BoardCell::RestartFlicker() {
    // The starting point comes from the global clock and not from the moment of the call: at 2.0 s
    // the remainder is 0.2, and 0.2 / 0.9 starts the clip at about 0.22.
    animator->Play("FlickerGray",
                   static_cast<float>(std::fmod(Time::Now(), FLICKER_DURATION) / FLICKER_DURATION));
}

bool BoardCell::CanInteract() const {
    return LevelRenderer::Instance->IsInteractionPermitted() &&
           Core::Game::Instance->tutorialController->CanInteractWithBoardCell(Column(), Row());
}

void BoardCell::OnPointerEnter(const PointerEvent&) {
    if (!CanInteract()) return;
    Core::BoardView().OnPointerEnterCell(Column(), Row());
    if (_coords != PLAYER_CELL) Core::PlaySFX("monster_over");
}

void BoardCell::OnPointerExit(const PointerEvent&) {
    // Not gated like the entry, so a highlight can still be removed when input closed while the
    // pointer was on the cell.
    Core::BoardView().OnPointerExitCell(Column(), Row());
}

void BoardCell::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) {
        Core::BoardView().OnCellClicked(*this);
    } else {
        // Reached when either the closed input or the tutorial refuses the click.
        LevelRenderer::Instance->tutorialMessagePanel->Nudge();
    }
}

void BoardCell::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) OnPointerClick({});
}

void BoardCell::SetNavigationItemSelected(bool selected) {
    _gamepadSelectionObject.SetActive(selected);
    if (selected) {
        OnPointerEnter({});
    } else {
        OnPointerExit({});
    }
}

}  // namespace Vessa::Renderer
