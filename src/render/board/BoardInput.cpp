// What the board shows under the pointer, and the click that plays a card.

#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/rules/Board.h"
#include "core/rules/Cards.h"
#include "core/rules/Damage.h"
#include "core/rules/MonsterKinds.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/board/Targeting.h"
#include "render/monsters/MonsterRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/cards/CardRenderer.h"
#include "ui/controls/InfoPanel.h"

namespace Vessa::Renderer {

using namespace Core;
using Localization::LocalizationManager;
using Localization::Translate;

namespace {

CardPtr SelectedCard() {
    return PlayerCards().SelectedCard();
}

/// A reflect card aims like the card that it copies.
CardPtr ResolveReflection(const CardPtr& card) {
    // The card itself comes back when it is null, is no reflect card, or names a card that Content
    // does not know. In the last case it is still called "reflect", which UpdateTargetedCells uses
    // to recognise a card with nothing to copy.
    if (!card || card->name != "reflect") return card;
    const Card* copied = Content().FindCardByName(card->reflectedCardName);
    if (!copied) return card;
    // Powers are applied to an instance from the pool, so the aim is worked out from the card with
    // its powers and not from the bare definition.
    CardPtr instance = ObjectPooler::GetCardInstance(*copied);
    PlayerCardsController::HandlePowersAndFriends(*instance);
    return instance;
}

bool HoldsTolvar(Vector2I cell) {
    const MonsterPtr monster = GameUtil::MonsterAt(cell);
    return monster && monster->family == Monster::Family::tolvar;
}

// A cyclop counts as disguised while its specificState is 0. It is then described with the text
// for a wall, and a click on it without a card gets no answer that would give it away.
bool PosesAsRock(const Monster& monster) {
    return monster.family == Monster::Family::cyclop && monster.specificState == 0;
}

/// Empty when there is none.
std::string Description(const Monster& monster) {
    // A monster without a text of its own borrows the one of its variantOf. If neither key exists
    // the result is empty, and DisplayMonsterInfo then leaves the panel as it is.
    std::string key = "Monster_" + (PosesAsRock(monster) ? "wall" : monster.name);
    if (!LocalizationManager::Instance->Exists(key)) key = "Monster_" + monster.variantOf;
    if (!LocalizationManager::Instance->Exists(key)) return {};
    if (monster.name == "fire") return Translate(key, GameUtil::GetBurningDamage());
    if (monster.name == "charon") return Translate(key, monster.specificState);
    return Translate(key);
}

std::optional<std::string> DamageLine(const Monster& monster) {
    const int damage = GameUtil::GetMonsterDamage(monster, false);
    if (damage == 0) return std::nullopt;
    const Vector2I cell = Game::Instance->level->FindMonsterPosition(&monster);
    // The damage already contains the multiplier, so it is divided out and shown beside the base
    // value: a damage of 6 with multiplier 2 reads as 3 followed by x2.
    const int multiplier = GameUtil::GetIncreaseDamageMultiplier(monster, cell);
    std::string line = fmt::format("{} : {}", Translate("Monster_damage"), damage / multiplier);
    if (multiplier != 1) line += fmt::format("<color=#FBCB2B>x{}</color>", multiplier);
    return line;
}

void DisplayMonsterInfo(const Monster& monster) {
    UI::InfoPanel& panel = *LevelRenderer::Instance->infoPanel;
    // Petrification replaces the whole text, so neither the usual description nor the damage line
    // appears.
    if (monster.petrified) {
        panel.SetData(Translate("Monster_petrify"));
    } else if (const std::string description = Description(monster); !description.empty()) {
        panel.SetData(description, std::nullopt, DamageLine(monster));
    }
}

/// The key of the text that tells why a click plays no card and takes nothing here. Empty if the click does
/// take something, and for scenery. A creature in disguise gets the answer that its disguise would.
std::string_view RefusalKey(const Card* card, const Monster& monster, int row) {
    using enum Monster::Family;
    if (monster.petrified && row == 0) return {};
    // A demon chest counts as a pickup only while it is closed, so until it opens it gets the same
    // answers as an ordinary chest.
    const bool pickup =
        Utility::IsAnyOf(monster.family, coin, amphora, bonus, diamond, stairs) ||
        (monster.family == chest && (!monster.demon || GameUtil::IsClosedDemonChest(monster)));
    if (card) {
        if (pickup && row == 0) return "Refusal_holdingCard";
        // A card meant for Vessa is explained by its target, since distance is not what stops it.
        // A coin in row 2 thus gives "Refusal_cardForVessa" with such a card, "Refusal_outOfReach"
        // with another, and "Refusal_notInFront" with none.
        return card->row == Card::Row::self ? "Refusal_cardForVessa" : "Refusal_outOfReach";
    }
    if (pickup) return row == 0 ? "" : "Refusal_notInFront";
    return monster.demon && !PosesAsRock(monster) ? "Refusal_noCard" : "";
}

void ExplainRefusal(Vector2I cell) {
    const MonsterPtr monster = GameUtil::MonsterAt(cell);
    if (!monster) return;
    const std::string_view key = RefusalKey(ResolveReflection(SelectedCard()).get(), *monster, cell.y);
    if (key.empty()) return;
    UI::InfoPanel& panel = *LevelRenderer::Instance->infoPanel;
    // DisplayMonsterInfo does nothing for a monster without a description, so the panel is
    // switched off first; otherwise an earlier text could stay above the new remark.
    panel.SetEnabled(false);
    DisplayMonsterInfo(*monster);
    panel.AddRemark(Translate(key));
}

}  // namespace

// Closing the input acts as if the pointer had left each board cell, which drops the hover, the
// target marks and the info panel. Opening restores nothing: OnCellClicked catches up when the
// pointer already rests on a cell.
void BoardRenderer::SetInteractionPermitted(bool permitted) {
    if (permitted) return;
    for (const BoardCell* cell : AllCells()) OnPointerExitCell(cell->Column(), cell->Row());
}

void BoardRenderer::UpdateSelectedCard(const UI::CardRenderer* cardRenderer) {
    _selectedCard = cardRenderer;
    // The marks belong to the card selected before, so they go before reachability is worked out
    // again. A null renderer means that nothing is selected; the null card is still passed to both
    // checks below, which have to accept it.
    ClearTargetedCells();
    const CardPtr card = ResolveReflection(cardRenderer ? cardRenderer->card : nullptr);
    for (BoardCell* cell : AllCells()) {
        cell->SetSelectable(
            PlayerCardsController::CanPlayCardOnMonsterCell(card.get(), cell->Column(), cell->Row()));
        cell->animator->SetBool("CardSelected", card != nullptr);
        cell->RestartFlicker();
    }
    playerCell->SetSelectable(PlayerCardsController::CanPlayCardOnPlayerCell(card.get()));
}

// A card stays selected while a statue breaks or a lane closes up after a pickup.
void BoardRenderer::RefreshReachableCells() {
    if (_selectedCard) UpdateSelectedCard(_selectedCard);
}

void BoardRenderer::OnPointerEnterCell(int column, int row) {
    BoardCell* cell = CellOrPlayer({column, row});
    MonsterRendererContainer* slot = GetMonsterRendererContainer(column, row);
    const MonsterPtr monster = slot ? GameUtil::MonsterAt({column, row}) : nullptr;
    const CardPtr card = SelectedCard();
    // With a card in hand even an empty cell responds. Without one, only a cell that holds
    // something other than a wall does.
    if (!cell || (!card && (!monster || monster->family == Monster::Family::wall))) return;

    cell->animator->SetBool("Hover", true);
    // A monster is looked up only where a slot exists, so slot is not null here. Tolvar is left
    // out and does not get the hovered state.
    if (monster && monster->family != Monster::Family::tolvar) slot->SetHovered(true);
    // Selectable was worked out by UpdateSelectedCard for the current card, so it must be
    // refreshed whenever the board changes under a selected card.
    if (card && cell->Selectable()) {
        UpdateTargetedCells(*ResolveReflection(card), cell->Coords());
        if (cell == playerCell && !_targetedCells.empty())
            LevelRenderer::Instance->vessaRenderer->SetMouseOver(true);
    }
    if (monster) DisplayMonsterInfo(*monster);
}

void BoardRenderer::OnPointerExitCell(int column, int row) {
    BoardCell* cell = CellOrPlayer({column, row});
    if (!cell) return;
    cell->animator->SetBool("Hover", false);
    // Only a selectable cell sets targets on entry, so leaving another one has nothing of its own
    // to clear.
    if (cell->Selectable()) ClearTargetedCells();
    // The player's cell stops here because the steps below look up a board column and its slots.
    if (cell == playerCell) return LevelRenderer::Instance->vessaRenderer->SetMouseOver(false);

    cell->RestartFlicker();
    // The slot that was lifted may have walked to another row since.
    for (const auto& slot : Column(column).containers) {
        if (slot) slot->SetHovered(false);
    }
    LevelRenderer::Instance->infoPanel->SetEnabled(false);
}

void BoardRenderer::UpdateTargetedCells(const Card& card, Vector2I hovered) {
    ClearTargetedCells();
    const bool copiesNothing = card.name == "reflect";
    _targetedCells = copiesNothing ? std::vector{PLAYER_CELL} : FindTargetedCells(card, hovered);
    SetTargetedCellsHighlighted(true);
}

void BoardRenderer::SetTargetedCellsHighlighted(bool shown) {
    // With shown false this is false for each cell, so the same pass that sets the marks also
    // removes them, whatever the list still holds.
    const auto listed = [&](Vector2I cell) { return shown && Utility::Contains(_targetedCells, cell); };
    // Tolvar spans several cells and lights up whole.
    const bool tolvarTouched = shown && std::ranges::any_of(_targetedCells, HoldsTolvar);
    for (BoardCell* cell : AllCells()) {
        cell->animator->SetBool("Targeted",
                                listed(cell->Coords()) || (tolvarTouched && HoldsTolvar(cell->Coords())));
        // Set on every board cell, targeted or not, so that the untargeted ones can also react
        // while targets are on show.
        cell->animator->SetBool("CellTargeted", shown);
        cell->RestartFlicker();
    }
    playerCell->animator->SetBool("Targeted", listed(PLAYER_CELL));
}

void BoardRenderer::ClearTargetedCells() {
    SetTargetedCellsHighlighted(false);
    _targetedCells.clear();
}

void BoardRenderer::OnCellClicked(BoardCell& clickedCell) {
    const bool cardSelected = SelectedCard() != nullptr;
    // The pointer may have come to rest here while the input was closed.
    if (cardSelected && _targetedCells.empty()) OnPointerEnterCell(clickedCell.Column(), clickedCell.Row());

    // Being selectable is not enough: the clicked cell must be among the targets. Any other click
    // falls through to the explanation below, and the card is not played.
    if (cardSelected && Utility::Contains(_targetedCells, clickedCell.Coords())) {
        PlayOnTargetedCells(clickedCell.Coords());
        return;
    }
    // Runs before TakeFrontObject, while the object is still in its cell and can be described.
    ExplainRefusal(clickedCell.Coords());
    if (clickedCell.Row() == 0) TakeFrontObject(clickedCell.Column(), cardSelected);
}

void BoardRenderer::PlayOnTargetedCells(Vector2I clicked) {
    // Copied because ClearTargetedCells empties the member, while PlayCard still needs the cells.
    const std::vector<Vector2I> affectedCells = _targetedCells;
    ClearTargetedCells();
    for (BoardCell* cell : AllCells()) cell->animator->SetBool("CardSelected", false);

    Game& game = *Game::Instance;
    // A click on medusa starts her special attack ahead of the card. If Vessa is not defended
    // right after that start, the method ends and the card is not played.
    if (const MonsterPtr monster = GameUtil::MonsterAt(clicked); monster && monster->name == "medusa") {
        game.StartOnFloor(game.turnController->MedusaSpecialAttack(monster));
        if (!game.playerController->IsDefended()) return;
    }
    game.StartOnFloor(game.turnController->PlayCard(affectedCells));
}

}  // namespace Vessa::Renderer
