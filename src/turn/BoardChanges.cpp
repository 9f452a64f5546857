/*
 * Adds, transforms and removes monsters while keeping the level's columns and the board view in
 * step. Where both are involved, the column changes first and the view follows, since the view is
 * told the cell that the monster has by then. A cell's x selects the column and its y the row
 * within it. Transformations run as pending effects, so `Transform` must find out anew where its
 * monster stands when its turn comes.
 */
#include <algorithm>

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "flow/Game.h"
#include "foundation/Utility.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "turn/TurnController.h"

namespace Vessa::Core {
namespace {

using GameUtil::CellOf;
using GameUtil::MonsterAt;

constexpr float TEAR_BURST_DURATION = 0.5f;
constexpr int TOPMOST_SORTING_ORDER = 999;

std::string GetSuccessorName(const Monster& monster) {
    // The power changes just these two walls; everything else follows its own `transformsInto`.
    if (HasPowerDespiteSilence("compass")) {
        if (monster.name == "wallChest") return "chest";
        if (monster.name == "wallCoin") return "coin_5";
    }
    return monster.transformsInto;
}

}  // namespace

Task<TurnController::Slot*> TurnController::InstantiateMonster(std::string monsterName, Vector2I coords) {
    const auto added = FloorGeneration::AddInCol(monsterName, CurrentLevel().columns, coords.x, 1, coords.y);
    if (added.empty()) co_return nullptr;
    // The cell is read back from the board, as the monster need not have landed exactly at
    // `coords`.
    const auto [x, y] = CellOf(added.front());
    Slot* slot = co_await BoardView().InstantiateMonsterRenderer(x, y, added.front());
    // In a gap it needs no room; anywhere else the others have to make some.
    if (MonsterAt({x, y + 1})) BoardView().UpdateMonsterRendererContainersPosition(x, y + 1);
    co_return slot;
}

// Also updates the rows after the requested one, whatever stands there. The slot is null when
// nothing could be added, so callers must test it.
Task<TurnController::Slot*> TurnController::SpawnMonster(std::string monsterName, Vector2I coords) {
    Slot* slot = co_await InstantiateMonster(std::move(monsterName), coords);
    BoardView().UpdateMonsterRendererContainersPosition(coords.x, coords.y + 1);
    co_return slot;
}

// On his floor a summoned monster never joins the board: it drifts into him and is gone.
Routine TurnController::SpawnMonsterIntoTolvar(std::string monsterName, Vector2I coords) {
    const MonsterPtr monster = FloorGeneration::InstantiateMonster(monsterName);
    if (!monster) co_return;
    Slot* slot = co_await BoardView().InstantiateMonsterRenderer(coords.x, coords.y, monster, true);
    // Keeps the row on the board even if the lookup returns a negative one.
    const int row = std::max(0, MonsterUtil::FindTolvarCoords().y);
    slot->DoBasePosition(Renderer::BoardRenderer::CELL_POS * static_cast<float>(row), coords.x, row);
    Utility::SetAllSpritesSortingOrder(TOPMOST_SORTING_ORDER, slot->node);
    // The tween outlives this coroutine, so the callback holds its own copy of the slot pointer
    // and destroys the node at the end.
    Tweens::Scale(slot->node, 0, Renderer::MonsterRendererConstants::MonsterMoveForwardDuration)
        .OnComplete([slot] { slot->node.Destroy(); });
}

Job TurnController::TransformMonster(Vector2I coords, MonsterPtr monster, Transformation how) {
    return AddPendingEffect(StartTask(Transform(coords, std::move(monster), std::move(how))));
}

Routine TurnController::Transform(Vector2I coords, MonsterPtr monster, Transformation how) {
    if (monster->name == "tear") {
        MonsterUtil::SetTrigger(monster, "Explosion");
        co_await Seconds(TEAR_BURST_DURATION);
    }
    // The monster may have moved during the wait, so its present cell replaces the given one. If
    // it has left the board, the given cell serves only while it is valid and empty.
    if (GameUtil::IsOnBoard(monster)) {
        coords = CellOf(monster);
    } else if (!GameUtil::AreMonsterCoords(coords, false) || MonsterAt(coords)) {
        co_return;  // It has changed already, or its place has been taken.
    }

    const MonsterPtr successor = FloorGeneration::InstantiateMonster(
        how.specialMonsterName.empty() ? GetSuccessorName(*monster) : how.specialMonsterName);
    // Nothing to turn into: the old monster is disabled and the transformation ends here.
    if (!successor) {
        GameUtil::DisableMonster(coords, true);
        co_return;
    }
    co_await ReplaceMonster(coords, successor, !how.consequenceOfDeath);

    // The caller that passed the list can set the bomb off later, and its animator is registered
    // to be waited for. Without a list the bomb simply stays.
    if (successor->family == Monster::Family::bomb && how.droppedBombs) {
        how.droppedBombs->push_back(successor);
        _waitedForAnimators.emplace_back(MonsterUtil::GetAnimator(successor));
    }
    if (Utility::IsAnyOf(successor->name, "mimic", "mimicCoin", "pandora")) PlaySFX("mimic_open");
    if (successor->name == "pandora") Game::Instance->audioController->OnPandoraAppear();
}

Routine TurnController::ReplaceMonster(Vector2I coords, MonsterPtr monster, bool destroyPreviousRenderer) {
    // Assigned in place, so the rest of the column keeps its rows. The row must already exist,
    // because this does not lengthen the column.
    CurrentLevel().columns[coords.x][coords.y] = monster;
    co_await BoardView().ReplaceMonsterRenderer(coords.x, coords.y, monster, destroyPreviousRenderer);
}

void TurnController::RemoveMonster(Vector2I coords) {
    Level::Column& column = CurrentLevel().columns[coords.x];
    // Later monsters move down a row: with row 1 of four erased, rows 2 and 3 become 1 and 2.
    // Updating their positions is left to the caller.
    column.erase(column.begin() + coords.y);
    BoardView().RemoveMonster(coords, false);
}

void TurnController::RemoveMonster(const MonsterPtr& monster) {
    const Vector2I cell = CellOf(monster);
    // A monster that is no longer on the board is ignored, so removing it twice does no harm.
    if (cell == NO_CELL) return;
    RemoveMonster(cell);
    // Starts at the freed row itself, which the next monster has just taken over.
    BoardView().UpdateMonsterRendererContainersPosition(cell.x, cell.y);
}

}  // namespace Vessa::Core
