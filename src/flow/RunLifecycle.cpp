/*
 * Resumes a loaded run on a rebuilt board and takes a finished run apart. A load goes from
 * LoadGame to ContinueGame, which ends the current floor and then starts ContinueRoutine, or falls
 * back to the title screen when there is no run. At the end of a run, HandleGameEndStatsCommon
 * reads the run and so has to come before UpdateDataAfterGameEnd, which resets it and saves the
 * profile. The unlocks are kept in the preferences, apart from the profile.
 */
#include "flow/RunLifecycle.h"

#include <algorithm>

#include "core/PlayerCardsController.h"
#include "core/rules/Progression.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/GlobalControl.h"
#include "flow/LevelController.h"
#include "flow/TutorialController.h"
#include "foundation/PreferenceKeys.h"
#include "render/LevelRenderer.h"
#include "save/SaveManager.h"
#include "turn/TurnController.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/DemoEndPopupContent.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa::Core::GameUtil {
namespace {

using Renderer::LevelRenderer;

/// Lets the map come up before the work of building the board begins.
constexpr float PAUSE_BEFORE_REBUILD = 1;

Routine ContinueRoutine() {
    Game& game = *Game::Instance;
    LevelRenderer& views = *LevelRenderer::Instance;
    game.levelController->newLevelLoaded = false;
    views.Clean();
    co_await views.InitMapRenderer(true);
    co_await Seconds(PAUSE_BEFORE_REBUILD);

    // This reference is held across the wait for InitLevel, so the routine must not resume once
    // game.run has been reset or replaced.
    Run& run = *game.run;
    PlayerCardsController::UpdateHandCards(false);
    views.InitRun(run, false);
    co_await views.InitLevel(game.level.get(), &run);

    views.SetWorldEnabled(true);
    views.uiManager->SetBottomUIOpen(true, false);
    views.uiManager->SetTopUIOpen(true, false);
    views.SetInteractionPermitted(true, true);
    // Rerolling is open only until the first card of the turn is played. The end turn button reads
    // the result, so it has to be set second.
    views.rerollButton->AllowVisible(run.replayCardPlayedThisTurn.empty());
    views.endTurnButton->SetVisible(!views.rerollButton->IsVisible());

    // The upkeep that follows tests for game over, and has to know by then whether she may survive.
    run.surviveToDeath = game.GetSurviveToDeath() == 1;
    game.levelController->OnFloorResumed();
    game.turnController->InitNewLevelStart();
    game.turnController->InitAfterLoad();
}

}  // namespace

void LeaveRun() {
    // The abort comes first because OnFloorEnded spares a tutorial whose next step is
    // LEVEL_CREATED.
    Game::Instance->tutorialController->Abort();
    Game::Instance->EndFloor();
}

void LoadGame(const std::string& fileName) {
    DataManagement::SaveManager::LoadGame(fileName);
    ContinueGame();
}

void ContinueGame() {
    Game& game = *Game::Instance;
    LeaveRun();
    if (!game.run) {
        LevelRenderer::Instance->Clean();
        BackToTitleScreenAfterGameEnd();
        return;
    }
    game.MarkRunResumed();
    game.titleScreen->SetActive(false);
    game.StartOnFloor(ContinueRoutine());
}

void HandleGameEndStatsCommon() {
    Game& game = *Game::Instance;
    Statistics& statistics = game.profile->statistics;
    ++statistics.playedRuns;
    // The index counts from zero: a run that ends at index 4 has reached floor 5.
    statistics.bestFloor = std::max(statistics.bestFloor, game.run->currentFloorIndex + 1);
    statistics.bestScore = std::max(statistics.bestScore, GetScore());
    game.MarkRunEnded();
    LeaveRun();
}

void UpdateDataAfterGameEnd() {
    Game& game = *Game::Instance;
    // Abort clears the tutorial flag on the run, so this comes before the run is reset.
    LeaveRun();
    LevelRenderer::Instance->gameUI->SetActive(false);
    game.run.reset();
    game.level.reset();
    LevelRenderer::Instance->Clean();
    game.SaveCurrentProfile();
}

void BackToTitleScreenAfterGameEnd() {
    LevelRenderer& views = *LevelRenderer::Instance;
    LeaveRun();
    views.gameUI->SetActive(false);
    views.titleScreen->UpdateContent();
    Game::Instance->titleScreen->SetActive(true);
    views.SetFloorFxEnabled(false);
    views.SetWorldEnabled(false);
}

void LaunchCredits() {
    Game::Instance->cinematicController->PlayCinematic(CinematicName::CREDITS);
}

void CheckDemo() {
    const GlobalControl& edition = *GlobalControl::Instance;
    // With a demoMaxFloorIndex of 3, index 2 passes and index 3 or higher opens the popup. The run
    // is looked at only in the demo edition.
    if (edition.demoVersion && Game::Instance->run->currentFloorIndex >= edition.demoMaxFloorIndex) {
        LevelRenderer::Instance->popupRenderer->demoEndPopupContent->Open();
    }
}

void UnlockNextRunType() {
    const Game& game = *Game::Instance;
    if (game.profile->gameMode != GameMode::Normal) return;
    if (game.run->chapter->name == "tolvar") Preferences::SetInt(KEY_FERRYMAN, 1);
    if (game.run->chapter->name == "descent") Preferences::SetInt(KEY_CHRONOS, 1);
}

void UnlockNightmareMode() {
    Preferences::SetInt(KEY_NIGHTMARE_UNLOCKED, 1);
}

bool IsNightmareModeLocked() {
    // Only the presence of the key counts, so storing 0 under it would unlock the mode as well.
    return !Preferences::HasKey(KEY_NIGHTMARE_UNLOCKED);
}

int GetMovieIndex() {
    return static_cast<int>(Game::Instance->profile->unlockedMemories.size());
}

bool IsDebug() {
    return GlobalControl::Instance && GlobalControl::Instance->debug;
}

void LogError(std::string_view message, const std::exception& exception) {
    if (IsDebug()) Log::Error("{} : {}", message, exception.what());
}

void LogDeck(int maxCardCount) {
    int logged = 0;
    for (const Card* card : Game::Instance->run->deck) {
        // With 2, the third card finds the count at 2 and stops the loop. The count starts at 0
        // and goes up, so it does not meet -1.
        if (logged++ == maxCardCount) break;
        Log::Info("{}", card->name);
    }
}

}  // namespace Vessa::Core::GameUtil
