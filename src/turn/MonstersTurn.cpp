/*
 * Plays the monsters' half of a round. MonstersTurn lets wet cards turn and jumpers move, then
 * runs as many attack waves as the king calls for, and closes with Charon's death, the stun
 * countdown and the settling of the board. A wave marks the threatened cells, lets the monsters
 * act from front to back with throwers last, and then sets off the bombs dropped meanwhile. The
 * order matters: a jumper that lands in an acting row can still attack in the same turn.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/Damage.h"
#include "core/rules/MonsterKinds.h"
#include "core/rules/MonsterUtil.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/MonsterEffects.h"
#include "turn/TurnController.h"
#include "ui/hud/HealthBar.h"

namespace Vessa::Core {
namespace {

constexpr float MINOTAUR_JUMP_DURATION = 0.35f;
constexpr float SHOW_ATTACKING_MONSTERS_PAUSE_DURATION = 0.7f;
constexpr float PAUSE_BETWEEN_WAVES = 1;

/// The cells of the acting rows, the front row first. A row ends at the first column too short for it.
std::vector<Vector2I> GetActingCells() {
    std::vector<Vector2I> cells;
    for (int row = 0; row < CurrentFloor().action; ++row) {
        for (int column = 0; GameUtil::AreMonsterCoords({column, row}, false); ++column) {
            cells.push_back({column, row});
        }
    }
    return cells;
}

/// Throwers come last, because what they throw pushes the others back.
std::vector<MonsterPtr> GetActingOrder() {
    std::vector<MonsterPtr> order;
    for (const Vector2I cell : GetActingCells()) {
        if (MonsterPtr monster = GameUtil::MonsterAt(cell)) order.push_back(std::move(monster));
    }
    // Stable, so both groups keep their order from front to back. The list names monsters rather
    // than cells, so a thrower pushed back by another thrower's work keeps its place in it.
    std::ranges::stable_partition(
        order, [](const MonsterPtr& monster) { return monster->action != Monster::Action::throwMonster; });
    return order;
}

/// The one who calls for the most waves; the first found wins a tie.
MonsterPtr GetKing() {
    // Counting starts from 0, so a monster with no waves to call is passed over and the answer may
    // be null. With 2, 3 and 3 the first 3 wins.
    MonsterPtr king;
    for (const MonsterPtr& monster : GameUtil::AllMonsters(CurrentFloor().action)) {
        if (GameUtil::IsAlert(*monster) && monster->king > (king ? king->king : 0)) king = monster;
    }
    return king;
}

}  // namespace

Routine TurnController::MonstersTurn() {
    Run& run = CurrentRun();
    PlaySFX("monster_turn_start");
    Player().InitTakenDamageCounter();
    if (run.HourglassCount() > 0) Player().ChangeHourglassCount(-1);
    // Comes before the attacks, so a card wetted during this turn's waves stays wet until the next
    // monsters' turn.
    co_await MonsterEffects::TurnWetCardsIntoSadnessCards();
    co_await MakeMonstersJump();

    _damageOnPlayer = 0;
    const MonsterPtr king = GetKing();
    // Fixed before the first wave: if the king falls, the remaining waves still come, without his
    // signal and the pause, unless Charon's death cuts them short.
    const int waves = king ? king->king : 1;
    for (int wave = 1; wave <= waves; ++wave) {
        co_await PlayAttackWave(wave == 1);
        if (_charonSpecificState) break;
        if (wave < waves && GameUtil::IsOnBoard(king)) {
            MonsterUtil::SetTrigger(king, "King");
            PlayMonsterAttackSoundAtCorrectTiming(king->kingSound);
            co_await Seconds(PAUSE_BETWEEN_WAVES);
        }
    }
    co_await ResolveCharonDeath();

    for (const MonsterPtr& monster : GameUtil::AllMonsters(CurrentFloor().action)) {
        MonsterUtil::ChangeStunned(monster, -1, false);
    }
    if (HasMemory("survive")) UpdateSurviveMemory();
    co_await TurnMayGoOn();

    Views().healthBar->DoGhostFillSyncToFill();
    AddPendingEffect(StartTask(ManageKilledMonsters()));
    co_await WaitForAnimators();
    co_await ManageBoard();
    BoardView().ClearThreats();
    ++run.turnNumberForThisLevel;
    ++run.wholeRunTurnNumber;
}

// Jumpers count down in the two rows that wait in sight, too.
Routine TurnController::MakeMonstersJump() {
    bool jumped = false;
    // The front row has nowhere to jump, hence row 1. With 3 acting rows this visits rows 1 to 4.
    // Going from front to back, a jumper lands in a row already passed and so does not jump twice
    // in one pass.
    for (int row = 1; row <= CurrentFloor().action + 1; ++row) {
        for (int column = 0; column < std::ssize(CurrentLevel().columns); ++column) {
            const MonsterPtr monster = GameUtil::MonsterAt({column, row});
            if (!monster || !monster->jump || !GameUtil::IsAlert(*monster)) continue;
            // A counter of 2 falls to 1 and waits; 1 falls to 0 and jumps now.
            if (--monster->jumpCounter > 0) continue;

            monster->jumpCounter = GameUtil::GetMonsterJumpFrequency();
            jumped = true;
            if (!MonsterUtil::GetRenderer(monster)) continue;
            MonsterUtil::SetTrigger(monster, "Jump");
            MonsterUtil::SetBeforeJump(monster, false);
            _waitedForAnimators.emplace_back(MonsterUtil::GetAnimator(monster));
            GameUtil::SwitchPositions(column, row - 1, row);
        }
    }
    if (!jumped) co_return;
    PlaySFX("bull_jump");
    co_await Seconds(MINOTAUR_JUMP_DURATION);
}

Routine TurnController::PlayAttackWave(bool firstWave) {
    bool anyAttacker = false;
    for (const Vector2I cell : GetActingCells()) {
        const bool attacks = CanMonsterAttack(GameUtil::MonsterAt(cell), cell.y);
        BoardView().SetThreat(cell, attacks);
        anyAttacker = anyAttacker || attacks;
    }
    if (firstWave && anyAttacker) {
        PlaySFX("monster_turn_start");
        co_await Seconds(SHOW_ATTACKING_MONSTERS_PAUSE_DURATION);
    }

    const DroppedBombs droppedBombs = NewBombList();
    for (const MonsterPtr& monster : GetActingOrder()) {
        co_await TurnMayGoOn();
        co_await MakeMonsterAttack(monster, droppedBombs);
    }
    co_await MakeBombsExplode(droppedBombs);
}

// The memory lets her stand through one monsters' turn that leaves her without health.
void TurnController::UpdateSurviveMemory() {
    // Health above 0 readies the memory again. At 0 with damage taken this turn, the first such
    // turn uses it up and she stands; a second finds it false and ends the game. Without damage
    // the exchange is not reached, so nothing is spent.
    Run& run = CurrentRun();
    if (run.maxHealth <= 0) {
        run.canSurvive = false;
    } else if (run.currentHealth > 0) {
        run.canSurvive = true;
        VessaView().animator->SetBool("Survive", false);
    } else if (_damageOnPlayer > 0 && !std::exchange(run.canSurvive, false)) {
        CheckHealthGameOver({.ignoreSurvive = true});
    }
}

}  // namespace Vessa::Core
