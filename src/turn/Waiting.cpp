/*
 * Holds the turn's routines back until what they depend on has finished. Jobs that change the
 * board share one list, which is tested together with the upkeep, while a halted turn is a
 * separate condition that some of the waits add. The waits test the controller's live state, not a
 * snapshot, so work added during a wait prolongs it.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/MonsterUtil.h"
#include "render/Effects.h"
#include "render/LevelRenderer.h"
#include "turn/MonsterStates.h"
#include "turn/TurnController.h"

namespace Vessa::Core {

Until TurnController::TurnMayGoOn() const {
    return Until([this] { return !IsHalted(); });
}

void TurnController::WhenTurnGoesOn(Action action) {
    StartTask(CallWhenTurnGoesOn(std::move(action)));
}

Routine TurnController::CallWhenTurnGoesOn(Action action) {
    co_await TurnMayGoOn();
    action();
}

Job TurnController::AddPendingEffect(Job effect) {
    // Finished jobs are dropped only when a new one arrives. Until then they stay in the list, and
    // `HasPendingEffects` passes over them because it asks for running jobs.
    std::erase_if(_pendingEffects, [](const Job& job) { return job.Done(); });
    _pendingEffects.push_back(effect);
    return effect;
}

Job TurnController::AfterAttackTiming(Action effect) {
    return AddPendingEffect(CallAfter(Renderer::Effects::MONSTER_ATTACK_TIMING, std::move(effect)));
}

bool TurnController::HasPendingEffects() const {
    return std::ranges::any_of(_pendingEffects, &Job::Running);
}

bool TurnController::IsBoardChanging() const {
    return _upkeep.Running() || HasPendingEffects();
}

Until TurnController::BoardAtRest() const {
    return Until([this] { return !IsBoardChanging() && !IsHalted(); });
}

bool TurnController::WaitedForAnimatorStillRunning() const {
    // Until its state has played through once, and a looping state too, for one loop.
    const auto playing = [](Animator* animator) {
        // A normalized time of 0.5 is halfway through the first pass and 1 is its end. An animator
        // that is gone or inactive counts as finished, so it cannot hold up the turn.
        return animator && animator->IsActive() && animator->NormalizedTime() < 1;
    };
    const auto showing = [](const Node* effect) { return effect && effect->ActiveInHierarchy(); };
    return std::ranges::any_of(_waitedForAnimators, playing) ||
           std::ranges::any_of(_waitedForCustomAnimators, showing);
}

Routine TurnController::WaitForAnimators() {
    co_await Until([this] { return !HasPendingEffects() && !WaitedForAnimatorStillRunning(); });
    _waitedForAnimators.clear();
    _waitedForCustomAnimators.clear();
    // The list is emptied before the first wait, so a curse added while this loop is suspended is
    // kept for the next call and cannot disturb the iteration.
    for (const MonsterPtr& curse : std::exchange(_curseMonstersGoingOut, {})) {
        // One that has had its turn meanwhile may be hiding again.
        if (curse->specificState == CurseState::revealed) co_await MonsterUtil::WaitForCurseVisible(curse);
    }
}

Routine TurnController::WaitForLevelUpCompletion() {
    if (Player().LevelUpOngoing()) {
        co_await Until([] { return !Player().LevelUpOngoing(); });
        // A level-up opens input for its popup, whoever's move it is.
        if (_phase != Phase::player) Views().SetInteractionPermitted(false);
    }
    // Reached without a level-up too, so a halted turn is held here in either case.
    co_await TurnMayGoOn();
}

Routine TurnController::WaitForHydraGrowth(Handle<Animator> animator, int lifeAfterGrowth) {
    // With a `lifeAfterGrowth` of 3, this waits while the animator is in "hydraIdleLife2" or
    // "hydraGrow_2". The idle state counts because the growth may not have begun yet.
    const std::string before = std::to_string(lifeAfterGrowth - 1);
    while (animator &&
           (animator->IsInState("hydraIdleLife" + before) || animator->IsInState("hydraGrow_" + before))) {
        co_await NextFrame();
    }
}

}  // namespace Vessa::Core
