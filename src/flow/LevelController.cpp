/*
 * Takes a run onto a floor and into its first turn. StartNewLevel ends the old floor, opens an
 * announcement (map, cinematic or spirit-track screen) and starts BuildFloor behind it. When the
 * player closes the announcement, EndAnnouncement waits for `newLevelLoaded`, so that the slower
 * of the two decides when play begins. NewLevelAnimationSequence then moves the camera, hands out
 * floor bonuses, runs the first turn and starts a lesson if one is due. Everything started here
 * belongs to the floor's scope and ends with the floor.
 */
#include "flow/LevelController.h"

#include "audio/AudioController.h"
#include "core/InPlay.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/PowerUtil.h"
#include "flow/CinematicController.h"
#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/map/MapRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/cards/RewardCardPackAnim.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/AchievementCompletedPopupContent.h"
#include "ui/run/PortalModeProgressionScreen.h"

namespace Vessa::Core {
namespace {

using Renderer::LevelRenderer;

constexpr float PAUSE_BEFORE_CREATE_NEXT_LEVEL = 1;
constexpr float DELAY_BETWEEN_REWARD_CARD_PACK_ANIMS = 0.9f;

bool IsLessonFloor(const Profile& profile, const Run& run) {
    return run.currentFloorIndex == 0 && profile.gameMode != GameMode::Nightmare &&
           profile.runType == RunType::Tolvar;
}

void HandleFloorLifeMemory(Game& game) {
    const Run& run = *game.run;
    // A run at full health gets nothing; otherwise the amount is half the maximum, however much is
    // missing.
    if (HasMemory("floorLife") && run.currentHealth < run.maxHealth) {
        game.playerController->ChangeHealth(run.maxHealth / 2);
    }
}

}  // namespace

void LevelController::StartNewLevel(const Floor& floor, bool portal) {
    Game& game = *Game::Instance;
    LevelRenderer& views = *LevelRenderer::Instance;
    // This has to come before anything is started on the floor, because it ends all routines in
    // the floor's scope, BuildFloor included.
    game.EndFloor();
    game.playerCardsController->OnCardSelected(nullptr);
    // Cleared before the announcement opens: without a map renderer OpenMap goes straight on to
    // CloseMap, which would otherwise find the flag of the previous floor and not wait.
    newLevelLoaded = false;
    _betweenFloors = true;
    _announcing = true;

    if (game.run->currentHealth > 0) {
        game.run->canSurvive = true;
        views.vessaRenderer->animator->SetBool("Survive", false);
    }
    game.profile->OnFloorReached(floor.name);

    // The spirit track has its own screen, whatever the floor says. Otherwise the number on the
    // run's current floor decides: 3 plays "Cinematic_3", 0 opens the map. It is read from the run
    // and not from `floor`, so callers move the run on before they call.
    if (portal) {
        views.portalModeProgressionScreen->Open();
    } else if (const int cinematic = game.run->CurrentFloor()->cinematic; cinematic != 0) {
        game.cinematicController->PlayCinematic(fmt::format("Cinematic_{}", cinematic));
    } else {
        OpenMap(false);
    }
    views.uiManager->SetBottomUIOpen(false, false);
    views.uiManager->SetTopUIOpen(false, false);
    // The routine keeps the address of `floor` across its waits, so the floor has to outlive this
    // call.
    game.StartOnFloor(BuildFloor(&floor, portal));
}

Routine LevelController::BuildFloor(const Floor* floor, bool portal) {
    Game& game = *Game::Instance;
    LevelRenderer& views = *LevelRenderer::Instance;
    // StartSpiritTrack depends on this wait: it saves the player's hand and deck only after
    // StartNewLevel has returned, and OnPortalLevelStart below replaces both.
    co_await Seconds(PAUSE_BEFORE_CREATE_NEXT_LEVEL);

    views.vessaRenderer->animator->SetBool("Start", true);
    FloorGeneration::InitRegularLevel(*game.level, *floor, portal);
    co_await views.InitLevel(game.level.get(), game.run.get());

    // This releases AfterBoardIsBuilt, so it must follow InitLevel. There is no wait between here
    // and the end, so whoever was waiting also finds the world enabled and the spirit-track cards
    // dealt.
    newLevelLoaded = true;
    views.SetWorldEnabled(true);
    if (portal) OnPortalLevelStart(*floor);
}

void LevelController::EndAnnouncement(Action next) {
    // Resetting the flag while reading it makes a second close of the same announcement do
    // nothing, so the opening sequence cannot start twice. The wait runs in the floor's scope, so
    // `next` is dropped if the floor ends first.
    if (!std::exchange(_announcing, false)) return;
    Game::Instance->StartOnFloor(AfterBoardIsBuilt(std::move(next)));
}

Routine LevelController::AfterBoardIsBuilt(Action next) {
    co_await Until([this] { return newLevelLoaded; });
    next();
}

void LevelController::DropAnnouncement() {
    LevelRenderer& views = *LevelRenderer::Instance;
    // With the flag down, a close that arrives later finds no announcement to end and starts
    // nothing.
    _announcing = false;
    views.portalModeProgressionScreen->Hide();
    if (views.mapRenderer && views.mapRenderer->node.ActiveSelf()) {
        views.mapRenderer->Close();
        Game::Instance->audioController->OnCloseMap();
    }
    views.node.SetActive(true);
}

void LevelController::OpenMap(bool loading) {
    LevelRenderer& views = *LevelRenderer::Instance;
    _mapDisplayedForLoading = loading;
    // Set here as well as in StartNewLevel, since a map opened for loading does not come from
    // there.
    _announcing = true;
    views.gameUI->SetActive(false);
    views.node.SetActive(false);
    Game::Instance->audioController->OnOpenMap(*Game::Instance->run->CurrentFloor());
    if (views.mapRenderer) {
        views.mapRenderer->Open(loading);
    } else {
        // With no map there is nothing on screen to be closed, so the announcement ends at once
        // and only the wait for the board remains.
        CloseMap();
    }
}

// Serves both a new floor and a loaded one. The new floor goes on to its opening sequence; the
// loaded one is already under way, so the camera jumps to its normal state without a transition.
void LevelController::CloseMap() {
    EndAnnouncement([this] {
        Game& game = *Game::Instance;
        LevelRenderer& views = *LevelRenderer::Instance;
        if (views.mapRenderer) {
            views.mapRenderer->Close();
        } else if (_mapDisplayedForLoading) {
            views.InitHandRenderer();
        }
        views.node.SetActive(true);
        views.gameUI->SetActive(true);
        game.audioController->OnCloseMap();
        if (_mapDisplayedForLoading) {
            views.mainCamera->SetState(views.mainCamera->DefaultState());
            // A new floor makes this check in NewLevelAnimationSequence, which a loaded floor
            // skips.
            GameUtil::CheckDemo();
        } else {
            game.StartOnFloor(NewLevelAnimationSequence());
        }
        game.turnController->CheckHealthGameOver();
    });
}

void LevelController::OnCinematicEnd() {
    // The counterpart of CloseMap for floors announced by a cinematic. The game UI is not shown
    // here because the opening sequence does that itself.
    EndAnnouncement([this] {
        Game& game = *Game::Instance;
        LevelRenderer::Instance->node.SetActive(true);
        LevelRenderer::Instance->SetFloorFxEnabled(true);
        game.audioController->OnInGameCinematicEnd();
        game.StartOnFloor(NewLevelAnimationSequence());
        game.turnController->CheckHealthGameOver();
    });
}

void LevelController::OnFloorResumed() {
    // A resumed floor does not pass through BuildFloor, so both flags are brought to their in-play
    // state by hand.
    newLevelLoaded = true;
    _betweenFloors = false;
    Game::Instance->tutorialController->howToPlayObject->SetActive(false);
}

Routine LevelController::NewLevelAnimationSequence() {
    Game& game = *Game::Instance;
    Run& run = *game.run;
    LevelRenderer& views = *LevelRenderer::Instance;
    TutorialController& tutorial = *game.tutorialController;
    tutorial.howToPlayObject->SetActive(false);
    views.gameUI->SetActive(true);
    game.turnController->InitNewLevelStart();

    Renderer::MainCamera& camera = *views.mainCamera;
    camera.SetState(camera.gameOverState);
    // The camera is first put into its game-over state, so the transition starts from there.
    // Waiting for its first tween keeps the HUD closed until the zoom is over.
    const Tween zoomOut = camera.TransitionTo(camera.DefaultState(), true).front();
    co_await zoomOut;
    views.vessaRenderer->animator->SetBool("Start", false);
    // SetBottomUIOpen returns how long its animation takes, and the bonuses below wait that long.
    co_await Seconds(views.uiManager->SetBottomUIOpen(true, true));

    HandleFloorLifeMemory(game);
    if (run.currentFloorIndex == 0) ShowRewardCards();
    PowerUtil::HandleSwordFloorPower();

    // The HUD reads the flag as the turn begins, but the lesson needs the hand, and so does the save.
    const TutorialController::Sequence* lesson = FloorTutorial();
    if (lesson) run.tutorialActive = true;
    // Lowered before the turn starts, so that the test after it can tell whether the floor was
    // left in the meantime.
    _betweenFloors = false;
    co_await game.turnController->OnNewTurn(true);
    // The first turn can already end the run or lead off the floor. No lesson may start then.
    if (game.RunEnded() || _betweenFloors) co_return;
    GameUtil::CheckDemo();

    if (lesson) {
        tutorial.StartSequence(*lesson);
    } else if (IsLessonFloor(*game.profile, run) && TutorialController::CanPlayTutorial(run)) {
        tutorial.howToPlayObject->SetActive(true);
    }
    tutorial.OnAction(TutorialController::StateType::LEVEL_CREATED);
}

// Only shows the cards; RewardUtil adds them to the deck. The flights are staggered: the first
// starts at 0, the second after 0.9 and the third after 1.8 seconds.
void LevelController::ShowRewardCards() {
    float delay = 0;
    for (const RewardPtr& reward : Game::Instance->profile->rewards) {
        const auto* classic = dynamic_cast<const ClassicReward*>(reward.get());
        if (!classic || classic->type != ClassicReward::Type::card) continue;
        UI::CardFlight::Create<UI::RewardCardPackAnim>().StartAnim(classic->name, classic->number, delay);
        delay += DELAY_BETWEEN_REWARD_CARD_PACK_ANIMS;
    }
}

const TutorialController::Sequence* LevelController::FloorTutorial() const {
    const Game& game = *Game::Instance;
    const Run& run = *game.run;
    const TutorialController& tutorial = *game.tutorialController;
    // The first floor of such a run never reaches the spirit-track cases below: it has the default
    // lesson while at most one run has been started, and none after that.
    if (IsLessonFloor(*game.profile, run)) {
        return game.profile->statistics.startedRuns <= 1 ? &tutorial.defaultTutorialSequence : nullptr;
    }
    // Full portal health is required, so a first puzzle floor that is repeated after health was
    // lost opens without the lesson.
    if (run.portalMode && run.portalCurrentFloorIndex == 0 &&
        run.portalHealth == Constants::Instance->PORTAL_MAX_HEALTH) {
        return &tutorial.spiritTrackTutoSequence;
    }
    if (!run.CurrentFloor()->IsPortalModeReward()) return nullptr;
    return run.AllCristalsPicked() ? &tutorial.spiritTrackRewardAllCoinSequence
                                   : &tutorial.spiritTrackRewardSequence;
}

bool LevelController::CheckAchievements() {
    Profile& profile = *Game::Instance->profile;
    bool anyCompleted = false;
    for (const std::string& name : profile.unlockedFriends) {
        // Recorded names are skipped, so each challenge is announced once per profile.
        if (Utility::Contains(profile.achievementCompletedFriends, name)) continue;
        const Friend* companion = Content().FindFriendByName(name);
        // A failed challenge does not count even if its condition is met, and a name that the
        // content does not know is passed over.
        if (!companion || companion->achievement.IsFailed() || !companion->achievement.IsCompleted())
            continue;

        profile.achievementCompletedFriends.push_back(name);
        UI::AchievementCompletedPopupContent& popup =
            *LevelRenderer::Instance->achievementCompletedPopupContent;
        popup.SetData(*companion);
        popup.Open();
        Log::Info("add new friend: {}", name);
        anyCompleted = true;
    }
    return anyCompleted;
}

}  // namespace Vessa::Core
