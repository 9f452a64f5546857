/*
 * Decides when a run is lost, plays the fall and leads either to a rescue or to the game over
 * panel. The health and time checks feed HandleGameOver, which sends portal mode to its own
 * restart and otherwise lets Tolvar, the revive panel or EndRun take over. _halt carries the state
 * between these steps: HaltTurn sets it to rescueOnOffer, and Revive, ResumeAfterRescue and EndRun
 * do nothing under another value. A rescue clears it, while a lost or won run replaces it and so
 * turns away late callbacks.
 */
#include <algorithm>

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/rules/Floors.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/RunLifecycle.h"
#include "flow/TutorialController.h"
#include "foundation/Collections.h"
#include "foundation/PreferenceKeys.h"
#include "platform/AdRevivePanel.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/board/BoardRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/GameOverPanel.h"

namespace Vessa::Core {
namespace {

constexpr int REVIVED_HEALTH = 10;

std::string_view GetFallTrigger(GameOverCause cause) {
    switch (cause) {
        case GameOverCause::emptyDeck: return "GameOverEmptyDeck";
        case GameOverCause::sadness: return "GameOverSadness";
        case GameOverCause::health: return "GameOverHealth";
        case GameOverCause::time: return "GameOverTime";
    }
    return {};
}

void ShowVessaFall(GameOverCause cause) {
    VessaView().animator->SetBool("Dead", true);
    VessaView().animator->SetTrigger(GetFallTrigger(cause));
}

// Tolvar answers an empty deck or lost health, the revive panel lost health or lost time, so
// sadness has no rescue. For health both may apply, and HandleGameOver asks Tolvar first.
bool CanTolvarHelp(GameOverCause cause) {
    return Utility::IsAnyOf(cause, GameOverCause::emptyDeck, GameOverCause::health) &&
           CurrentProfile().currentTolvarStoneCount > 0 && !GameUtil::IsTolvarFloor();
}

bool CanRevive(GameOverCause cause) {
    return Utility::IsAnyOf(cause, GameOverCause::health, GameOverCause::time) &&
           Preferences::GetInt(KEY_REVIVED) == 0;
}

}  // namespace

void TurnController::CheckHealthGameOver(HealthCheck check) {
    if (IsHalted()) return;
    Run& run = CurrentRun();
    if (run.portalMode) {
        // A hit or a resignation costs one portal life. Without either the check ends here, and
        // currentHealth plays no part in it.
        if (!_damageTakenInPortalMode && !check.playerPressedResign) return;
        Player().ChangePortalHealth(-1);
    } else {
        // With the memory "survive" it is the end of the monsters' turn that decides.
        const bool holdsOn =
            !check.ignoreSurvive && HasMemory("survive") && !run.surviveToDeath && run.maxHealth > 0;
        // At 0 health with the memory she stays up until a check arrives with ignoreSurvive,
        // unless surviveToDeath is already set or her maximum health is 0.
        if (run.currentHealth > 0 || holdsOn) return;
        // Saved now, so that closing the game is no way out.
        run.surviveToDeath = true;
        Game::Instance->SaveCurrentProfile();
    }
    HandleGameOver(GameOverCause::health, check);
}

void TurnController::CheckTimeGameOver() {
    const Run& run = CurrentRun();
    if (!IsTimedRun() || run.remainingTime > 0) return;
    if (run.portalMode || Game::Instance->levelController->IsBetweenFloors()) return;
    HandleGameOver(GameOverCause::time);
}

void TurnController::HandleGameOver(GameOverCause cause, HealthCheck check) {
    // CheckTimeGameOver has no halt test of its own and relies on this one, or a clock still at 0
    // would start the fall again while a rescue is on offer.
    if (IsHalted()) return;
    Game::Instance->audioController->OnGameOver();

    if (CurrentRun().portalMode) {
        LoseSpiritTrackFloor();
        return;
    }
    ShowVessaFall(cause);
    if (CanTolvarHelp(cause) && !check.playerPressedResign) {
        ActivateTolvarHelp(cause);
    } else {
        ApplyGameOver(cause, check.isGiveup);
    }
}

void TurnController::LoseSpiritTrackFloor() {
    HaltTurn(Halt::spiritLifeLost);
    ShowVessaFall(GameOverCause::health);
    // Cleared before the floor restarts; left set, the next health check would take another life
    // without a new hit.
    _damageTakenInPortalMode = false;
    if (CurrentRun().portalHealth > 0) {
        Game::Instance->levelController->OnPortalModeRestartLevel();
    } else {
        Game::Instance->levelController->OnPortalModeFailed();
    }
}

// The end of his animation opens the popup in which she accepts or resigns.
void TurnController::ActivateTolvarHelp(GameOverCause cause) {
    HaltTurn(Halt::rescueOnOffer);
    Animator& tolvar = *BoardView().tolvarHelp;
    tolvar.node.SetActive(true);
    tolvar.SetTrigger(cause == GameOverCause::emptyDeck ? "EmptyDeck" : "Death");
}

void TurnController::ApplyGameOver(GameOverCause cause, bool isGiveup) {
    if (GameOver() || RunWon()) return;
    if (CurrentRun().portalMode) {
        Log::Info("resign portal mode");
        return;
    }
    // Set even when no rescue follows, because EndRun returns at once under any other halt.
    HaltTurn(Halt::rescueOnOffer);
    // Time can run out under an open popup, as CheckTimeGameOver does not look for one.
    if (cause == GameOverCause::time) Views().popupRenderer->Close();

    if (CanRevive(cause) && !isGiveup) {
        Views().adRevivePanel->SetData(
            cause, [this, cause] { Revive(cause); }, [this, cause] { EndRun(cause); });
    } else {
        EndRun(cause);
    }
}

// Lost time is topped up, while lost health is set to 10 with the maximum raised to at least that:
// a maximum of 7 becomes 10, one of 25 stays. Clearing surviveToDeath lets the memory hold her up
// again.
void TurnController::Revive(GameOverCause cause) {
    if (_halt != Halt::rescueOnOffer) return;
    Run& run = CurrentRun();
    run.surviveToDeath = false;
    if (cause == GameOverCause::time) {
        run.remainingTime += static_cast<float>(Tuning().CHRONOS_TIME_PER_FLOOR);
    } else {
        run.maxHealth = std::max(run.maxHealth, REVIVED_HEALTH);
        run.currentHealth = REVIVED_HEALTH;
        Views().healthBar->SetMaxHealth(run.maxHealth);
        Views().healthBar->SetCurrentHealth(run.currentHealth);
        // At once, since the save it replaces is that of her death.
        Game::Instance->SaveCurrentProfile();
    }
    Animator& vessa = *VessaView().animator;
    vessa.SetBool("Dead", false);
    vessa.SetTrigger("Heal");
    vessa.SetBool("Survive", false);
    Game::Instance->audioController->OnInGameCinematicEnd();
    ResumeAfterRescue();
}

void TurnController::ResumeAfterRescue() {
    if (_halt != Halt::rescueOnOffer) return;
    _halt = Halt::none;
    if (IsPlayerTurn()) GiveTurnToPlayer();
    StartTask(SaveOnHerMove());
}

// A rescue can come in the middle of anything, and a save holds no half-played card, unopened chest or
// Charon between two boards.
Routine TurnController::SaveOnHerMove() {
    co_await Until(
        [this] { return IsPlayerTurn() && !IsBoardChanging() && !Views().popupRenderer->IsOpen(); });
    // The time branch of Revive has no save of its own and relies on this one.
    Game::Instance->SaveCurrentProfile();
}

void TurnController::EndRun(GameOverCause cause) {
    if (_halt != Halt::rescueOnOffer) return;
    GameUtil::HandleGameEndStatsCommon();
    // From here a second call stops at the guard above, so the end of the run is counted once.
    HaltTurn(Halt::runLost);

    Renderer::LevelRenderer& views = Views();
    views.uiManager->plusButton->SetOpen(false);
    views.uiManager->SetBottomUIOpen(false, true);
    views.gameOverPanel->SetData(cause);
    views.mainCamera->TransitionTo(views.mainCamera->gameOverState);
    Game::Instance->tutorialController->howToPlayObject->SetActive(false);
}

void TurnController::OnRunWon() {
    HaltTurn(Halt::runWon);
    Game::Instance->MarkRunEnded();
}

void TurnController::HaltTurn(Halt reason) {
    _halt = reason;
    BoardView().ClearThreats();
    Views().SetInteractionPermitted(false);
}

}  // namespace Vessa::Core
