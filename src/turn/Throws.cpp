/*
 * Brings new monsters onto the board during a turn: thrown ones at the front, traps further back
 * and tears around Tolvar. ThrowMonsters chooses a column and a name, has the monster spawned in
 * row 0 and then animates its flight from the thrower. Traps and tears follow a similar pattern of
 * picking a cell, filling it and pausing, and each arrival is awaited before the next one starts.
 */
#include <numeric>

#include "core/InPlay.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/Effects.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/monsters/MonsterRenderer.h"
#include "turn/TurnController.h"

namespace Vessa::Core {
namespace {

constexpr float DELAY_BETWEEN_MONSTER_THROWN = 0.2f;
constexpr float DELAY_BETWEEN_TEAR_SPAWN = 0.05f;
constexpr float THROW_MONSTER_DURATION = 0.3f;
constexpr float THROW_TRAP_DELAY = 0.5f;
constexpr int ROWS_OF_TEARS = 2;

/// Pandora and the bird count their throws, and now and then throw something worth having.
std::string GetThrownMonsterName(Monster& thrower) {
    const GameModeConstants& mode = ModeTuning();
    if (Utility::IsAnyOf(thrower.name, "pandora", "bird")) {
        // The counter is raised on each throw and restarts at the chest. With indexes 3 and 6, the
        // third throw gives the coin, the sixth the chest, and the rest come from the pool. An
        // index for the coin above that of the chest would not be reached.
        if (++thrower.specificState == mode.throwMonsterCristalIndex) return "coin_3";
        if (thrower.specificState == mode.throwMonsterChestIndex) {
            thrower.specificState = 0;
            return "chest";
        }
    }
    const auto pool = thrower.name == "pandora" ? mode.PandoraThrownMonsters() : mode.BirdThrownMonsters();
    const Monster* thrown = pool.empty() ? nullptr : Utility::PickRandom(pool);
    return thrown ? thrown->name : std::string();
}

void ShowThrow(const MonsterPtr& thrower, TurnController::Slot& slot) {
    slot.monsterRenderer->animator->SetTrigger("Thrown");
    if (const auto* origin = MonsterUtil::GetRendererContainer(thrower)) {
        // The resting place is read before the node is moved to the thrower, as the tween needs it
        // for its end.
        const Vec2 landing = slot.node.position;
        slot.node.SetWorldPosition(origin->node.WorldPosition());
        Tweens::Move(slot.node, landing, THROW_MONSTER_DURATION);
    }
    Tweens::Scale(slot.node, slot.node.scale, THROW_MONSTER_DURATION).From(Vec2{0});
    PlaySFX("pandora_spawn_monster");
}

/// Just behind the front row if there is room, else further back.
std::optional<Vector2I> ChooseTrapCell() {
    for (const int row : {1, 3}) {
        const auto columns = CurrentLevel().FindColumnsWithoutMonster(Monster::Family::trap, row);
        if (!columns.empty()) return Vector2I{Utility::PickRandom(columns), row};
    }
    return std::nullopt;
}

}  // namespace

Routine TurnController::ThrowMonstersAfterAttackTiming(MonsterPtr monster) {
    co_await Seconds(Renderer::Effects::MONSTER_ATTACK_TIMING);
    co_await ThrowMonsters(monster, {});
}

Routine TurnController::ThrowMonsters(MonsterPtr monster, std::string forceThrownMonsterName) {
    // Free means not yet used by this call; the columns may hold monsters. A thrower with 5
    // attacks and 3 columns throws 3 times.
    std::vector<int> freeColumns(CurrentLevel().columns.size());
    std::iota(freeColumns.begin(), freeColumns.end(), 0);

    for (int i = 0; i < monster->attackPerTurn && !freeColumns.empty(); ++i) {
        const int column = Utility::TakeRandom(freeColumns);
        // A forced name bypasses the thrower's counter.
        const std::string name =
            forceThrownMonsterName.empty() ? GetThrownMonsterName(*monster) : forceThrownMonsterName;
        if (Slot* slot = co_await SpawnMonster(name, {column, 0})) ShowThrow(monster, *slot);
        co_await Seconds(DELAY_BETWEEN_MONSTER_THROWN);
    }
    UpdateBatShields();
}

Routine TurnController::HandleThrowTrapAction(MonsterPtr monster) {
    for (int i = 0; i < monster->attackPerTurn; ++i) {
        // Chosen afresh for each trap, after the previous one has been spawned, so the choice
        // takes account of it.
        const auto cell = ChooseTrapCell();
        if (!cell) continue;
        MonsterUtil::SetTrigger(monster, "Attack");
        co_await Seconds(THROW_TRAP_DELAY);
        if (Slot* slot = co_await SpawnMonster(monster->thrownTrapName, *cell)) {
            slot->monsterRenderer->animator->SetTrigger("Fall");
        }
    }
}

// Tears fill the gaps in front of Tolvar, and push him back where he stands too close.
Routine TurnController::ManageTolvarAction() {
    for (int column = CurrentFloor().size - 1; column >= 0; --column) {
        for (int row = 0; row < ROWS_OF_TEARS && GameUtil::AreMonsterCoords({column, row}, false); ++row) {
            const MonsterPtr occupant = GameUtil::MonsterAt({column, row});
            if (occupant && occupant->family != Monster::Family::tolvar) continue;
            // Spawning pushes Tolvar one row back, while replacing fills an empty cell. Standing
            // in row 0, he is pushed to 1, found there on the next step and pushed to 2, out of
            // the rows for tears.
            if (occupant) {
                co_await SpawnMonster("tear", {column, row});
            } else if (const MonsterPtr tear = FloorGeneration::InstantiateMonster("tear")) {
                co_await ReplaceMonster({column, row}, tear);
            }
            co_await Seconds(DELAY_BETWEEN_TEAR_SPAWN);
        }
    }
}

}  // namespace Vessa::Core
