/*
 * Prepares the preferences and, where needed, a saved profile, so that the game starts with the
 * asked mode, run type and progress. SetPreferences works through Preferences alone, while
 * WriteSave goes through Game::Instance and therefore needs a game that is already running.
 */
#include "autoplay/driver/Preparation.h"

#include "autoplay/driver/Dice.h"
#include "core/InPlay.h"
#include "flow/Game.h"
#include "flow/RewardUtil.h"
#include "flow/RunLifecycle.h"
#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"

namespace Vessa::Autoplay::Preparation {
namespace {

using namespace Core;

constexpr int VETERAN_RUNS = 30;

void UnlockEverything(Profile& profile) {
    profile.unlockedPowers = Content().GetPowerNames();
    // Emptied first, because the loop appends and would otherwise repeat friends that are already
    // there.
    profile.unlockedFriends.clear();
    for (const Friend& companion : Content().friends) profile.unlockedFriends.push_back(companion.name);
    // Copies the list just filled, so it has to come after the loop.
    profile.achievementCompletedFriends = profile.unlockedFriends;
    profile.unlockedMemories = ModeTuning().EligibleBonuses();
    profile.basicRewardAcquired = static_cast<int>(RewardUtil::GetBasicRewardList().size());
    profile.statistics.startedRuns = profile.statistics.playedRuns = VETERAN_RUNS;
    for (const Chapter& chapter : Content().chaptersByName) {
        for (const Floor& floor : chapter.floors) profile.OnFloorReached(floor.name);
    }
}

}  // namespace

void SetPreferences(const Options& options) {
    Preferences::SetString(KEY_LANGUAGE, options.language);
    for (const std::string_view consent : {KEY_CONSENT_TICKED, KEY_CONSENT_ACCEPTED})
        Preferences::SetInt(consent, 1);

    // A veteran gets all three unlocks, a fresh profile only what its options need: Chronos in
    // Normal mode sets KEY_CHRONOS and nothing else here.
    const bool veteran = options.profile == ProfileKind::veteran;
    if (veteran || options.mode == GameMode::Nightmare) GameUtil::UnlockNightmareMode();
    if (veteran || options.runType == RunType::Descent) Preferences::SetInt(KEY_FERRYMAN, 1);
    if (veteran || options.runType == RunType::Chronos) Preferences::SetInt(KEY_CHRONOS, 1);
    Preferences::Save();
}

// The mode plays no part: a fresh Tolvar run in Nightmare gets its unlock from SetPreferences.
bool NeedsSave(const Options& options) {
    return options.profile == ProfileKind::veteran || options.runType != RunType::Tolvar;
}

void WriteSave(const Options& options) {
    // Game::Instance is dereferenced unchecked, so the caller waits until the game has started.
    Game& game = *Game::Instance;
    game.CreateProfile(0);
    game.profile->gameMode = options.mode;
    if (options.profile == ProfileKind::veteran) UnlockEverything(*game.profile);
    // Tolvar's stone is too rare a find to put his rescue to the test. Those who play to win get no such
    // help.
    if (options.policy != PolicyKind::skilled && Dice(options.seed).Chance(0.5f))
        game.profile->currentTolvarStoneCount = 1;
    // Comes last, so that the save holds everything set above.
    game.SaveCurrentProfile();
}

}  // namespace Vessa::Autoplay::Preparation
