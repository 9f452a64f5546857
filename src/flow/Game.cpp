/*
 * Holds the current profile, run and level, and moves them between memory and numbered save slots.
 * At launch LoadSave() picks the slot last selected and LaunchGame() starts the intro; later calls
 * create, load or delete profiles, start a run and close a won one. `currentProfileIndex` names
 * the slot that SaveCurrentProfile() writes to, so on a change of profile it moves only after the
 * old one is saved or dropped.
 */
#include "flow/Game.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "content/DataManager.h"
#include "core/PlayerController.h"
#include "core/RunInit.h"
#include "flow/CinematicController.h"
#include "flow/LevelController.h"
#include "flow/RunLifecycle.h"
#include "flow/TutorialController.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/Utility.h"
#include "platform/Platform.h"
#include "render/LevelRenderer.h"
#include "save/SaveManager.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa::Core {
namespace {

using DataManagement::SaveError;
using Renderer::LevelRenderer;
namespace SaveManager = DataManagement::SaveManager;

constexpr int TARGET_FRAME_RATE = 30;

std::string SlotName(int profileIndex) {
    return std::to_string(profileIndex);
}

// A slot can have two files, such as "2" and "2_lb" for slot 2; DeleteProfile() removes both.
std::string LevelBeginName(int profileIndex) {
    return SlotName(profileIndex) + "_lb";
}

// Looks into a slot without selecting it. One that cannot be read counts as not Nightmare, so its
// error does not break off LaunchGame().
bool IsNightmareProfile(int profileIndex) {
    try {
        return SaveManager::LoadProfile(profileIndex).gameMode == GameMode::Nightmare;
    } catch (const SaveError& problem) {
        Log::Warning("Profile {} cannot be read: {}", profileIndex, problem.what());
        return false;
    }
}

}  // namespace

Game::Game() {
    Instance = this;
}

Game::~Game() {
    // A newer instance may have taken over, and has to stay.
    if (Instance == this) Instance = nullptr;
}

void Game::OnStart() {
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    System::SetScreenSleepAllowed(false);
}

// A run stays at its last save point, since the window may close in the middle of a turn.
void Game::OnQuit() {
    if (!run) SaveCurrentProfile();
}

void Game::EndFloor() {
    floorScope.Cancel();
    levelController->DropAnnouncement();
    tutorialController->OnFloorEnded();
    playerController->ClearLevelUps();
    audioController->StopAllLoopingSFX();
    LevelRenderer::Instance->popupRenderer->Discard();
    WithdrawVideoOffers();
    LevelRenderer::Instance->SetInteractionPermitted(false, true);
}

void Game::LoadSave() {
    const int stored = Preferences::GetInt(KEY_CURRENT_PROFILE, NO_PROFILE);
    // With 3 profiles, 0 to 2 are slots; any other stored number means no profile. A valid slot
    // stays selected even if its file is gone.
    const bool isSlot = stored >= 0 && stored < Constants::Instance->PROFILE_COUNT;
    currentProfileIndex = isSlot ? stored : NO_PROFILE;
    if (isSlot && SaveManager::SaveFileExists(SlotName(stored))) LoadProfile(stored);
    _firstProfileLoaded = true;
}

std::vector<bool> Game::ProfilesExist() const {
    std::vector<bool> exists;
    for (int slot = 0; slot < Constants::Instance->PROFILE_COUNT; ++slot) {
        exists.push_back(SaveManager::SaveFileExists(SlotName(slot)));
    }
    return exists;
}

int Game::GetAvailableProfileSlot() const {
    return Utility::IndexOf(ProfilesExist(), false);
}

void Game::CreateProfile(int profileIndex) {
    // Saved while `currentProfileIndex` still names the old slot. When the same slot is made anew,
    // its old contents are about to be replaced and need no saving. The new profile itself is not
    // written here.
    if (profileIndex != currentProfileIndex) SaveCurrentProfile();
    run.reset();
    level.reset();
    profile = std::make_unique<Profile>();
    profile->Init();
    SelectSlot(profileIndex);
    RestartPlayTime();
}

// Saves first, even when the same slot is loaded again. NO_PROFILE stands for slot 0 here. After a
// SaveError the selected slot stays as it was, and the caller learns of it only through the
// result.
bool Game::LoadProfile(int profileIndex) {
    SaveCurrentProfile();
    const int slot = profileIndex == NO_PROFILE ? 0 : profileIndex;
    try {
        SaveManager::LoadGame(SlotName(slot));
    } catch (const SaveError& problem) {
        Log::Error("Profile {} cannot be loaded: {}", slot, problem.what());
        return false;
    }
    MarkRunResumed();
    SelectSlot(slot);
    RestartPlayTime();
    return true;
}

void Game::ReloadProfile() {
    LoadProfile(currentProfileIndex);
    LevelRenderer::Instance->titleScreen->UpdateContent();
}

void Game::UnloadCurrentProfile() {
    SaveCurrentProfile();
}

void Game::DeleteProfile(int profileIndex) {
    for (const std::string& name : {SlotName(profileIndex), LevelBeginName(profileIndex)}) {
        if (SaveManager::SaveFileExists(name)) SaveManager::DeleteFile(name);
    }
    if (profileIndex != currentProfileIndex) return;
    run.reset();
    level.reset();
    // Without a profile a later save does nothing, so it cannot bring the deleted file back.
    profile.reset();
    SelectSlot(NO_PROFILE);
}

void Game::SaveCurrentProfile() {
    if (!profile || RunEnded()) return;
    // Has to come before the save, which would otherwise hold an old play time.
    UpdateStatsPlayTime();
    SaveManager::SaveGame(SlotName(currentProfileIndex));
    SavaSurviveToDeath();
    // Part of a run lives in the preferences, and must outlast a crash as the save does.
    Preferences::Save();
}

void Game::SelectSlot(int profileIndex) {
    currentProfileIndex = profileIndex;
    Preferences::SetInt(KEY_CURRENT_PROFILE, profileIndex);
    Preferences::Save();
}

void Game::RestartPlayTime() {
    _startPlayTime = Time::RealNow();
    _loadedPlayTime = profile->statistics.playTime;
}

void Game::UpdateStatsPlayTime() {
    if (!profile) return;
    // Worked out from the loaded value each time, so repeated saves count nothing twice: 500 s
    // loaded and 60 s since then give 560 s.
    profile->statistics.playTime = _loadedPlayTime + static_cast<float>(Time::RealNow() - _startPlayTime);
}

void Game::SavaSurviveToDeath() {
    Preferences::SetInt(KEY_SURVIVE_TO_DEATH, run && run->surviveToDeath ? 1 : 0);
}

int Game::GetSurviveToDeath() {
    if (!Preferences::HasKey(KEY_SURVIVE_TO_DEATH)) Preferences::SetInt(KEY_SURVIVE_TO_DEATH, 0);
    return Preferences::GetInt(KEY_SURVIVE_TO_DEATH);
}

std::string Game::LevelBeginSaveName() const {
    return LevelBeginName(currentProfileIndex);
}

void Game::LaunchGame(Cinematic* preloadedCine) {
    cinematicController->PlayCinematic(preloadedCine);
    const std::vector<bool> exists = ProfilesExist();
    for (std::size_t slot = 0; slot < exists.size(); ++slot) {
        if (exists[slot] && IsNightmareProfile(static_cast<int>(slot))) GameUtil::UnlockNightmareMode();
    }
}

const Chapter* Game::GetChapter(GameMode gameMode, RunType runType) {
    // Only Tolvar and Descent have a harder chapter: Nightmare with Descent gives "descent_hard",
    // but Hades gives "hades" in either mode.
    const bool hard = gameMode == GameMode::Nightmare;
    std::string_view name = "chronos";
    if (runType == RunType::Tolvar) name = hard ? "tolvar_hard" : "tolvar";
    if (runType == RunType::Descent) name = hard ? "descent_hard" : "descent";
    if (runType == RunType::Hades) name = "hades";
    return Content().chaptersByName.Find(name);
}

void Game::StartNewGame() {
    // Looked up before anything is torn down, so a missing chapter leaves the present run and the
    // title screen as they are.
    const Chapter* chapter = GetChapter(profile->gameMode, profile->runType);
    if (!chapter) {
        Log::Error("The content has no chapter for this kind of run");
        return;
    }
    GameUtil::LeaveRun();
    Preferences::SetInt(KEY_EXTRA_CHEST_TAKEN, 0);
    Preferences::SetInt(KEY_REVIVED, 0);
    titleScreen->SetActive(false);

    run = std::make_unique<Run>();
    level = std::make_unique<Level>();
    MarkRunResumed();
    RunInit::InitRun(*run, *chapter);
    LevelRenderer::Instance->InitRun(*run, true);
    StartOnFloor(NewGameSequence());
}

Routine Game::NewGameSequence() {
    LevelRenderer& views = *LevelRenderer::Instance;
    const Floor& first = *run->CurrentFloor();
    const bool opensWithCinematic = first.cinematic != 0;
    // With an opening cinematic the level stays out of sight while the map is set up, so it does
    // not flash up first.
    if (opensWithCinematic) {
        views.gameUI->SetActive(false);
        views.node.SetActive(false);
    }
    co_await views.InitMapRenderer(!opensWithCinematic);
    levelController->StartNewLevel(first, false);
}

void Game::GameCompleted() {
    // The last floor counts as passed.
    ++run->currentFloorIndex;
    GameUtil::HandleGameEndStatsCommon();
    ++profile->statistics.wonRuns;
    // The announcement appears only with a win that unlocks the mode.
    if (GameUtil::IsNightmareModeLocked()) {
        GameUtil::UnlockNightmareMode();
        LevelRenderer::Instance->nightmareModeUnlockedScreen->SetActive(true);
    }
    GameUtil::LaunchCredits();
}

void Game::QuitGame() {
    // Unlike OnQuit(), this also saves while a run is under way.
    SaveCurrentProfile();
    Utility::QuitApplication();
}

}  // namespace Vessa::Core
