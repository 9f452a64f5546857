/*
 * Holds the scripted behaviour of particular monsters: a petrifying attack, the bears' departure,
 * shapeshifting, Charon's deaths and Tolvar's mending. The routines change the game state and pace
 * it with pauses and camera moves. Those for Charon share one pending stage, which
 * ResolveCharonDeath takes and clears before HandleCharonDeath plays it; several points in the
 * turn may call it, and a call with nothing pending returns at once. Tolvar's progress is kept in
 * his own specific state.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "flow/RunLifecycle.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/monsters/MonsterRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/MonsterStates.h"
#include "turn/TurnController.h"
#include "ui/hud/ChronosTimer.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Core {
namespace {

using GameUtil::CellOf;

constexpr float PAUSE_BEFORE_BEARS_LEAVE = 0.85f;
constexpr float BEAR_FAREWELL_DURATION = 2.2f;
constexpr float PAUSE_BEFORE_CHARON_KILL_MONSTERS = 0.5f;
constexpr float PAUSE_BEFORE_CHARON_RESPAWN = 1;
constexpr float PAUSE_AFTER_CHARON_STATUE = 0.5f;
constexpr float TOLVAR_REDUCE_DURATION = 2;

std::vector<MonsterPtr> FindDemonsAndTears() {
    std::vector<MonsterPtr> found = CurrentLevel().FindAllDemons();
    // A tear that is already among the demons must not be listed twice, or its death or puff would
    // be played twice.
    for (const MonsterPtr& tear : CurrentLevel().FindMonsters("tear")) Utility::AddIfAbsent(found, tear);
    return found;
}

// Reads the stage from the monster, so MendTolvar must set it first. The heal trigger goes out at
// stage 2, one potion before the last.
void TriggerTolvarReduce(const MonsterPtr& tolvar) {
    const auto* view = MonsterUtil::GetRenderer(tolvar);
    const Node* size = view ? view->node.FindDeep("scale") : nullptr;
    if (Animator* animator = size ? size->Get<Animator>() : nullptr)
        animator->SetInteger("State", tolvar->specificState);
    if (tolvar->specificState == TOLVAR_MENDED_STAGE - 1) MonsterUtil::SetTrigger(tolvar, "Heal");
}

}  // namespace

// Against an undefended player the attack works in her own turn alone, and not when she is already
// stone; otherwise it ends after the sound.
Routine TurnController::MedusaSpecialAttack(MonsterPtr monster) {
    PlaySFX("medusa_attack");
    if (Player().IsDefended()) {
        MonsterUtil::SetTrigger(monster, "SpecialAttack");
        if (Player().IsMirrorReflecting()) SetMonsterPetrifiedAfterAttackTiming(monster, true);
        VessaView().ShieldBlock(1);
    } else if (IsPlayerTurn() && !IsVessaPetrified()) {
        // This sets the resolving phase, which EndPlayerTurn still accepts; it would return at
        // once in the monsters' phase.
        SuspendPlayerTurn();
        co_await PetrifyVessa();
        MonsterUtil::SetTrigger(monster, "SpecialAttack");
        co_await EndPlayerTurn();
    }
}

// Bears cannot be fought: they leave together once all of them are happy.
Routine TurnController::CheckAllBearsHappy() {
    const auto bears = CurrentLevel().FindMonsters("bear");
    const auto sulks = [](const MonsterPtr& bear) {
        return !bear->petrified && bear->specificState == BearState::unhappy;
    };
    // A petrified bear does not hold the others back, whatever its mood. The empty list needs its
    // own test, because any_of finds no sulking bear in it and would let the farewell go ahead.
    if (bears.empty() || std::ranges::any_of(bears, sulks)) co_return;

    co_await Seconds(PAUSE_BEFORE_BEARS_LEAVE);
    for (const MonsterPtr& bear : bears) {
        RecordKill(bear, CellOf(bear));
        MonsterUtil::SetTrigger(bear, "Death");
    }
    co_await Seconds(BEAR_FAREWELL_DURATION);
    for (const MonsterPtr& bear : bears) AddDeathAnimation(Card::KillEffect::cut, bear, CellOf(bear), true);
    co_await ManageBossKilled();
}

// After each card a shapeshifter becomes that card's monster, keeping its life.
Routine TurnController::HandleMetamorphs(CardPtr playedCard) {
    if (!playedCard->monster) co_return;
    for (const MonsterPtr& monster : GameUtil::AllMonsters(CurrentFloor().action)) {
        if (!monster->metamorph || !GameUtil::IsAlert(*monster)) continue;
        const MonsterPtr shape = FloorGeneration::InstantiateMonster(playedCard->monster->name);
        // The fresh monster needs the mark again, or it would change shape just once.
        shape->metamorph = true;
        shape->life = monster->life;
        co_await ReplaceMonster(CellOf(monster), shape);
    }
}

Routine TurnController::CharonPetrifiedClick() {
    // The click breaks the statue in this same frame.
    co_await NextFrame();
    co_await ResolveCharonDeath();
    co_await RealSeconds(PAUSE_AFTER_CHARON_STATUE);
    co_await OnNewTurn();
}

Routine TurnController::ResolveCharonDeath() {
    // Emptied before the wait, so a second call made meanwhile finds nothing and the same death is
    // not played twice.
    if (const auto stage = std::exchange(_charonSpecificState, std::nullopt)) {
        co_await AddPendingEffect(StartTask(HandleCharonDeath(*stage)));
    }
}

// His crew goes down with him. Above his last stage he comes back with a new one.
Routine TurnController::HandleCharonDeath(int stage) {
    co_await Seconds(PAUSE_BEFORE_CHARON_KILL_MONSTERS);
    auto crew = FindDemonsAndTears();
    Utility::Merge(crew, CurrentLevel().FindMonstersWithFamily(Monster::Family::trap, false));
    for (const MonsterPtr& monster : crew)
        AddDeathAnimation(Card::KillEffect::cut, monster, CellOf(monster), false);
    if (stage <= CHARON_LAST_STAGE) co_return;

    co_await Seconds(PAUSE_BEFORE_CHARON_RESPAWN);
    CurrentRun().monstersKilledThisTurn.clear();
    // From stage 3 he returns at 2, then at 1, and a death at stage 1 ends before this point.
    FloorGeneration::InitRegularLevel(CurrentLevel(), CurrentFloor(), false, stage - 1);
    co_await Views().InitLevel(&CurrentLevel(), &CurrentRun());
    UpdateBatShields();
    for (const MonsterPtr& monster : FindDemonsAndTears()) {
        MonsterUtil::AddPuff(monster, Renderer::MonsterRendererConstants::Instance->petrifiedCloudAnim);
    }
}

// Each potion shrinks him. After the last one his own animation leads on to the ending.
Routine TurnController::MendTolvar() {
    const MonsterPtr tolvar = MonsterUtil::FindTolvar();
    if (!tolvar) co_return;
    const int stage = std::min(tolvar->specificState + 1, TOLVAR_MENDED_STAGE);
    const bool mended = stage == TOLVAR_MENDED_STAGE;
    MonsterUtil::SetSpecificState(tolvar, stage);
    // The win is recorded before the scene plays, so it does not depend on the animation reaching
    // its end.
    if (mended) {
        OnRunWon();
        if (IsTimedRun()) Views().chronosTimer->OnGameWon();
        GameUtil::UnlockNextRunType();
    }

    Renderer::MainCamera& camera = *Views().mainCamera;
    VessaView().animator->SetBool("TolvarReduce", true);
    Views().uiManager->SetTopUIOpen(false, true);
    Views().uiManager->SetBottomUIOpen(false, true);
    // Stage 1 takes entry 0 and stage 3 takes entry 2, so the list needs three entries. The first
    // of the transitions returned is the one waited for.
    co_await camera
        .TransitionTo(camera.tolvarReduceStates.at(stage - 1), false, camera.tolvarReduceZoomOutDuration)
        .front();
    TriggerTolvarReduce(tolvar);
    co_await Seconds(TOLVAR_REDUCE_DURATION);

    if (mended) {
        // The lambda holds its own copy of the pointer, because this routine may have ended when
        // the delay runs out.
        CallAfter(camera.tolvarFinalDelay, [tolvar] { MonsterUtil::SetTrigger(tolvar, "Final"); });
        co_await camera.TransitionTo(camera.tolvarFinalState, false, camera.tolvarFinalDuration).front();
    } else {
        Views().uiManager->SetBottomUIOpen(true, true);
        co_await camera.TransitionTo(camera.DefaultState(), false, camera.tolvarReduceZoomInDuration).front();
        VessaView().animator->SetBool("TolvarReduce", false);
    }
}

}  // namespace Vessa::Core
