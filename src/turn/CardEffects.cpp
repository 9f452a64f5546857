/*
 * Turns a played card into its effect on the board, the hand or Vessa herself. ApplyCardEffect
 * chooses by card type; effects that take time are awaited, so the turn does not go on in the
 * middle of them. Shield and heal cards do something else when their first cell is not Vessa's.
 * Petrify, move, inspiration and spawn cards go through the affected cells in order, looking at
 * each cell only when its turn comes, because the steps before may have changed the board.
 */
#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "turn/TurnController.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::Core {
namespace {

using GameUtil::MonsterAt;

constexpr int JOKER_HAND_SIZE = 10;
constexpr int DANCE_SWORDS = 6;
constexpr int WHIPPED_TRAP_DAMAGE = 2;
constexpr int TACTIC_WHIP_DRAWS = 2;
/// The cards of a chest that came from the hand fly from Vessa.
constexpr Vector2I CARD_CHEST_ORIGIN{0, -1};

void HandleShieldCard(const Card& card) {
    Player().IncreaseShieldTurnCount(GameUtil::GetShieldDuration());
    if (card.name == "shieldGold") Player().SetInfiniteShieldLife();
}

void HandleDanceCard() {
    std::vector<CardPtr> swords(DANCE_SWORDS);
    // The vector starts out with six null pointers; the reference lets the loop fill each place
    // with an instance requested separately from the pool.
    for (CardPtr& sword : swords) sword = ObjectPooler::GetCardInstance(CardNamed("sword"));
    PlayerCards().SetTemporaryHand(std::move(swords));
}

/// The turn waits for the pick, which may be all that keeps her from running out of cards.
Routine OpenCardChest(ChestType type) {
    // Set before the chest opens, so that the origin is in place when the cards start to fly.
    Views().nextChestOpeningCoords = CARD_CHEST_ORIGIN;
    GameUtil::OpenChest(type, 1, {.playSound = type == ChestType::regular});
    co_await Until([] { return !Views().popupRenderer->IsOpen(); });
}

}  // namespace

Routine TurnController::ApplyCardEffect(PlayPtr play) {
    using Type = Card::Type;
    const Card& card = *play->card;
    // Needs at least one affected cell, which PlayCard makes sure of by refusing an empty list.
    const bool onVessa = GameUtil::ArePlayerCoords(play->affectedCells.front());

    switch (card.type) {
        case Type::attack:
        case Type::breakShield: co_await HandleAttackCard(play); break;
        case Type::shield:
            if (onVessa) {
                HandleShieldCard(card);
            } else {
                // Aimed at anything but Vessa, a shield card is a weapon and gives her no shield
                // turns.
                co_await HandleAttackCard(play);
            }
            break;
        case Type::heal:
            if (onVessa) {
                Player().SetFullHealth();
            } else {
                // A heal card that is not played on Vessa goes to Tolvar and leaves her health
                // alone.
                co_await MendTolvar();
            }
            break;
        case Type::mirror: Player().IncreaseMirrorTurnCount(1); break;
        case Type::poison: Player().ChangeHealth(-GameUtil::GetPoisonCardDamage(card)); break;
        case Type::cristal: Player().ChangeXP(1); break;
        case Type::coin: Player().ChangeCoin(1); break;
        case Type::joker: co_await PlayerCards().DrawTo(JOKER_HAND_SIZE); break;
        case Type::dance: HandleDanceCard(); break;
        case Type::chest: co_await OpenCardChest(ChestType::regular); break;
        case Type::anvil: co_await OpenCardChest(ChestType::anvil); break;
        case Type::anvilMagic: co_await OpenCardChest(ChestType::anvilMagic); break;
        case Type::petrify: HandlePetrifyCard(*play); break;
        case Type::move: co_await HandleMoveCard(play); break;
        case Type::inspiration: HandleInspirationCard(*play); break;
        case Type::amphora: co_await HandleSpawnMonsterCardAsync("amphora", play->affectedCells); break;
        case Type::skelet: co_await HandleSpawnMonsterCardAsync("skelet", play->affectedCells); break;
        default: break;  // Time, reflect and ladder cards are `PlayCard`'s own business; the rest do nothing.
    }
    // Even an effect that is over at once gives up a frame before the caller goes on to settle the
    // card.
    co_await NextFrame();
}

void TurnController::HandlePetrifyCard(const Play& play) {
    if (GameUtil::IsTolvarFloor()) return;
    for (const Vector2I cell : play.affectedCells) {
        const MonsterPtr monster = MonsterAt(cell);
        if (!monster) continue;
        // The order of the cases matters. A closed demon chest changes its form instead of turning
        // to stone, and a hoplite that cannot be damaged in its present state is merely punched;
        // whoever is left gets petrified.
        if (GameUtil::IsClosedDemonChest(*monster)) {
            TransformMonster(cell, monster);
        } else if (monster->family == Monster::Family::hoplite && !CanDamageHoplite(monster->specificState)) {
            BoardView().PunchMonster(cell);
        } else {
            MonsterUtil::SetPetrified(monster, true);
        }
    }
}

Routine TurnController::HandleMoveCard(PlayPtr play) {
    const DroppedBombs droppedBombs = NewBombList();
    std::vector<MonsterPtr> movedMonsters;
    for (const Vector2I cell : play->affectedCells) {
        const MonsterPtr monster = MonsterAt(cell);
        if (!monster || monster->family == Monster::Family::tolvar) continue;
        movedMonsters.push_back(monster);
        // A monster in row 0 is already in front. The check also protects PullToFront, which for a
        // trap looks at the row before it: from row 2 it hits row 1, but from row 0 there would be
        // no monster row to hit. The shield is stripped either way.
        if (cell.y > 0) co_await PullToFront(monster, cell, droppedBombs);
        StripShield(monster);
    }

    if (play->card->name == "whip") {
        const Vector2I firstCell = play->affectedCells.front();
        // The attack is added only if the card was aimed at the front row, while the two draws
        // come in either case. The hand view is refreshed once, after both.
        if (HasPower("tacticWhip")) {
            if (firstCell.y == 0) co_await HandleAttackCard(play);
            for (int i = 0; i < TACTIC_WHIP_DRAWS; ++i) PlayerCards().Draw(false);
            PlayerCards().UpdateHandView();
        }
        // firstCell is the cell as it was played, not where the monster stands now, so this asks
        // whether the pull began behind the front row. Tolvar never enters movedMonsters and thus
        // cannot be robbed here.
        if (HasPower("thiefWhip") && firstCell.y > 0 && !movedMonsters.empty()) {
            StealCard(movedMonsters.front(), 1, firstCell);
        }
    }
    co_await WaitForAnimators();
    // The list was handed to every pull, so bombs dropped along the way go off together, after the
    // animations and not between two pulls.
    co_await MakeBombsExplode(droppedBombs);
}

// A trap does not come along: it snaps shut on whoever stands in front of it.
Routine TurnController::PullToFront(MonsterPtr monster, Vector2I coords, DroppedBombs droppedBombs) {
    if (monster->family == Monster::Family::trap) {
        co_await StartMonsterAttackAnim(monster);
        // The victim's damage carries the bomb list along, so a bomb dropped by this hit joins
        // those that HandleMoveCard sets off at the end.
        co_await DamageMonster(MonsterAt({coords.x, coords.y - 1}),
                               {.damage = WHIPPED_TRAP_DAMAGE, .droppedBombs = droppedBombs});
        RemoveMonster(monster);
    } else {
        Utility::MoveToFront(CurrentLevel().columns[coords.x], coords.y);
        BoardView().PullMonsterRenderer(coords.x, coords.y);
        // The board is settled before the next affected cell is looked up, so HandleMoveCard finds
        // whoever stands there after this pull.
        co_await ManageBoard();
    }
}

void TurnController::HandleInspirationCard(const Play& play) {
    for (const Vector2I cell : play.affectedCells) StealCard(MonsterAt(cell), play.card->steal, cell);
    // Poison is cleared from both the deck and the hand, whatever the stealing has brought.
    for (const Card* card : GameUtil::FindCards(CurrentRun().deck, "poison"))
        PlayerCards().RemoveCardFromDeck(card);
    for (const CardPtr& card : PlayerCardsController::FindCardsInHand("poison"))
        PlayerCards().RemoveCardFromHand(card);
}

// Name and cells are taken by value, so the coroutine keeps its own copies across the waits
// between spawns. Vessa's own cell is passed over, and Tolvar's floor has its own way of spawning.
Routine TurnController::HandleSpawnMonsterCardAsync(std::string monsterName, Cells affectedCells) {
    for (const Vector2I cell : affectedCells) {
        if (GameUtil::ArePlayerCoords(cell)) continue;
        if (GameUtil::IsTolvarFloor()) {
            co_await SpawnMonsterIntoTolvar(monsterName, cell);
        } else {
            co_await SpawnMonster(monsterName, cell);
        }
    }
}

}  // namespace Vessa::Core
