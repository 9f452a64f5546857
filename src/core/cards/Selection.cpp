/*
 * Tracks the selected card and decides which cells a card may be played on. Every change of
 * selection goes through OnCardSelected, which resets the old card and pose before it tells the
 * tutorial and the board about the new one. The placement checks read only the card, the cell and
 * the monster there, not the selection.
 */
#include "core/InPlay.h"
#include "core/PlayerCardsController.h"
#include "core/rules/Board.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Core {

// Null clears the selection. The old renderer must be deselected before the pointer is replaced,
// or it would stay marked.
void PlayerCardsController::OnCardSelected(UI::CardRenderer* cardRenderer) {
    Views().rerollButton->SetOpen(false);
    if (_selectedCardRenderer) _selectedCardRenderer->SetSelected(false);
    VessaView().animator->SetBool("Draw", false);
    _selectedCardRenderer = cardRenderer;

    // The position in the shown hand as text, such as "2" for the third card, or empty when
    // nothing is selected.
    const std::string handIndex =
        cardRenderer ? std::to_string(Utility::IndexOf(CurrentRun().CurrentHand(), cardRenderer->card)) : "";
    Game::Instance->tutorialController->OnAction(TutorialController::StateType::SELECT_CARD, handIndex);

    if (cardRenderer) {
        cardRenderer->SetSelected(true);
        Views().uiManager->plusButton->SetOpen(false);
        Game::Instance->StartOnFloor(StartDrawAnim());
    }
    BoardView().UpdateSelectedCard(_selectedCardRenderer);
}

// The frame in between lets the pose start again when one card is exchanged for another.
Routine PlayerCardsController::StartDrawAnim() {
    co_await NextFrame();
    // Tested again because the selection may have been cleared during the frame.
    if (_selectedCardRenderer) VessaView().animator->SetBool("Draw", true);
}

UI::CardRenderer* PlayerCardsController::SelectedCardRenderer() const {
    return _selectedCardRenderer;
}

CardPtr PlayerCardsController::SelectedCard() const {
    return _selectedCardRenderer ? _selectedCardRenderer->card : nullptr;
}

bool PlayerCardsController::CanPlayCardOnPlayerCell(const Card* card) {
    return card && Utility::IsAnyOf(card->row, Card::Row::self, Card::Row::both);
}

// Cell 0 is the only one open to first, and medium adds cell 1. Row self ends in the default, as
// it concerns the player's cell.
bool PlayerCardsController::CanPlayCardOnRow(Card::Row row, int cellIndex) {
    switch (row) {
        case Card::Row::both:
        case Card::Row::all: return true;
        case Card::Row::first: return cellIndex == 0;
        case Card::Row::medium: return cellIndex <= 1;
        default: return false;
    }
}

// The range decides whether the card's row counts. A single card with row medium reaches cell 1
// but not 2; column2 has the same limit whatever the row. Range self works only on the tolvar
// family, and ranges not listed accept any targetable monster.
bool PlayerCardsController::CanPlayCardOnMonsterCell(const Card* card, int columnIndex, int cellIndex) {
    if (!card) return false;
    const MonsterPtr monster = GameUtil::MonsterAt({columnIndex, cellIndex});
    if (!monster || monster->cannotBeTargeted) return false;
    if (card->dontHitStuff && monster->action == Monster::Action::stuff) return false;

    switch (card->range) {
        case Card::Range::single:
        case Card::Range::row: return CanPlayCardOnRow(card->row, cellIndex);
        case Card::Range::column2: return cellIndex <= 1;
        case Card::Range::self: return monster->family == Monster::Family::tolvar;
        case Card::Range::none: return false;
        default: return true;
    }
}

}  // namespace Vessa::Core
