// The ways out of a floor: the stairs, the end of the chapter, the skip for a video and the developer's
// jumps.

#include <algorithm>

#include "audio/AudioController.h"
#include "content/Constants.h"
#include "core/InPlay.h"
#include "core/rules/Floors.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "platform/AdPopupLevelMessage.h"
#include "platform/VideoAdManager.h"
#include "render/LevelRenderer.h"
#include "turn/TurnController.h"
#include "ui/hud/UIManager.h"

namespace Vessa::Core {
namespace {

using Renderer::LevelRenderer;

constexpr std::string_view STAIRS = "stairs";
constexpr std::string_view ALTERNATIVE_STAIRS = "stairsAltern";
constexpr std::string_view PORTAL_STAIRS = "stairsPortal";
constexpr std::string_view SECRET_STAIRS = "stairsSecret";

}  // namespace

bool LevelController::CanLeaveFloor() const {
    // `_betweenFloors` stops a second use of the stairs while the next floor is still being
    // announced or built.
    return Game::Instance->run && !_betweenFloors && !Game::Instance->RunEnded();
}

void LevelController::UseStairs(const Monster& stairs) {
    if (!CanLeaveFloor()) return;
    Game& game = *Game::Instance;
    if (IsTimedRun()) {
        // The bonus belongs to the stairs alone: a floor skipped for a video goes directly to
        // GoToNextFloor and adds no time.
        game.run->remainingTime += static_cast<float>(Constants::Instance->CHRONOS_TIME_PER_FLOOR);
    }
    TakeStairs(stairs.name);
}

// Does not test whether the floor may be left; UseStairs has done so. A name that matches none of
// the four stairs leaves the run where it is and plays no sound.
void LevelController::TakeStairs(std::string_view name) {
    Game& game = *Game::Instance;
    Run& run = *game.run;
    game.tutorialController->OnAction(TutorialController::StateType::CLICK_STAIRS);

    if (name == STAIRS) {
        GoToNextFloor();
    } else if (name == ALTERNATIVE_STAIRS) {
        // The entries have to be replaced first, because GoToNextFloor reads the very next one.
        ApplyNewFloorSequence(run.CurrentFloor()->altern, run);
        GoToNextFloor();
    } else if (name == PORTAL_STAIRS) {
        StartSpiritTrack();
    } else if (name == SECRET_STAIRS) {
        StartSecretFloor();
    } else {
        return;
    }
    game.audioController->PlaySFX("stairs");
}

void LevelController::StartSecretFloor() {
    Run& run = *Game::Instance->run;
    const Floor* secret = run.chapter->FindFloorByName(run.CurrentFloor()->secret);
    if (!secret) {
        Log::Error("Floor {} has secret stairs but no secret floor", run.CurrentFloor()->name);
        GoToNextFloor();
        return;
    }
    // `currentFloorIndex` stays on the floor that had the stairs, so the way out of the secret
    // floor leads to the entry after it.
    run.currentSecretLevel = secret;
    run.visitedSecretLevels.push_back(secret->name);
    StartNewLevel(*secret, false);
}

void LevelController::ApplyNewFloorSequence(const std::vector<std::string>& floorNames, Run& run) {
    // The index is raised before each write, so the current floor is never replaced. In a run of 5
    // entries at index 2, the first two names go to 3 and 4, and a third ends the loop. Entries
    // beyond a shorter sequence keep their floors.
    auto index = static_cast<std::size_t>(run.currentFloorIndex);
    for (const Floor* floor : GameUtil::StringToFloorSequence(*run.chapter, floorNames)) {
        if (++index >= run.floors.size()) break;
        run.floors[index] = floor;
    }
}

void LevelController::GoToNextFloor() {
    // The chapter is over when no set entry is left, not when a certain index is reached.
    if (!Game::Instance->RunEnded() && !StartNextSetFloor()) EndChapter();
}

bool LevelController::StartNextSetFloor() {
    Run& run = *Game::Instance->run;
    for (int i = run.currentFloorIndex + 1; i < std::ssize(run.floors); ++i) {
        // Entries may be null and are jumped over: from index 2, with 3 empty and 4 set, the run
        // moves to 4.
        if (!run.floors[i]) continue;
        // The secret floor is cleared and the index moved before StartNewLevel, which asks the run
        // for its current floor.
        run.currentSecretLevel = nullptr;
        run.currentFloorIndex = i;
        StartNewLevel(*run.floors[i], false);
        return true;
    }
    return false;
}

void LevelController::EndChapter() {
    Game& game = *Game::Instance;
    LevelRenderer& views = *LevelRenderer::Instance;
    // The win is handled while the run is still in place, and only then is the run left. No
    // further floor is built; the chapter's closing cinematic follows.
    game.turnController->OnRunWon();
    GameUtil::LeaveRun();
    views.uiManager->SetBottomUIOpen(false, false);
    views.uiManager->SetTopUIOpen(false, false);
    views.SetFloorFxEnabled(false);

    GameUtil::UnlockNextRunType();
    game.cinematicController->PlayCinematic(CinematicName::CHAPTER_END);
}

void LevelController::DebugGoToFloor(const Floor& floor) {
    Run& run = *Game::Instance->run;
    // Returns the player's own hand and deck before an ordinary floor starts.
    if (run.portalMode) ExitPortal();
    run.currentSecretLevel = nullptr;
    // The floor takes the place of the current entry, so the run carries on from the same position
    // afterwards.
    run.floors.at(static_cast<std::size_t>(run.currentFloorIndex)) = &floor;
    StartNewLevel(floor, false);
}

// Sets the index one short of the wanted floor and lets GoToNextFloor take the last step. Floor 3
// gives index 1, and the search starts at 2, the third entry. Floor 1 gives -1, so it starts at 0.
// Numbers outside the run are clamped to its first or last floor.
void LevelController::GoToMaxFloor(int floor) {
    Run& run = *Game::Instance->run;
    if (run.portalMode) ExitPortal();
    // An entry that is not set gives way to the next that is.
    run.currentFloorIndex = std::clamp(floor, 1, static_cast<int>(run.floors.size())) - 2;
    GoToNextFloor();
}

void LevelController::SpecialFloorAdPopupOpen(const std::string& currentFloor, const std::string& currentMode,
                                              const std::string& nextFloor) {
    AdPopupLevelMessage::currentFloor = currentFloor;
    AdPopupLevelMessage::currentMode = Localization::Translate(currentMode);
    AdPopupLevelMessage::nextFloor = nextFloor;
    adPopup->SetActive(true);
    levelMessage->SetActive(true);
}

void LevelController::SpecialFloorAdEnter() {
    VideoAdManager::instance->ShowRewardVideoLevel([this] {
        Game& game = *Game::Instance;
        // The reward arrives some time after the video was asked for. If the popup was closed or
        // the floor left by then, nothing is skipped.
        if (!adPopup->ActiveSelf() || !CanLeaveFloor()) return;
        const Run& run = *game.run;
        // Taken before GoToNextFloor moves the index. It is the run's own entry, so on a secret
        // floor the record names the floor that led there.
        const Floor& skipped = *run.floors.at(static_cast<std::size_t>(run.currentFloorIndex));
        RecordRewardedVideo(fmt::format("{}_level_ad_{} (Floor)", run.chapter->name, skipped.name));
        GoToNextFloor();
        // The ladder card is settled only once the skip has happened; SpecialFloorAdCancel is the
        // other outcome.
        if (ladder) game.turnController->SpecialLadderEnter();
    });
}

void LevelController::SpecialFloorAdCancel() {
    if (ladder) Game::Instance->turnController->SpecialLadderCancel();
}

}  // namespace Vessa::Core
