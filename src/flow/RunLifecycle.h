#pragma once

#include <exception>
#include <string>
#include <string_view>

/// Resuming a saved run, and what follows the end of one.
namespace Vessa::Core::GameUtil {

/// Ends the floor, and with it a tutorial that would have gone on to the next.
void LeaveRun();

/// Loads a save and continues its run. Throws `SaveError` when it cannot, and then nothing has changed.
void LoadGame(const std::string& fileName);
/// Rebuilds the floor of the loaded run behind the map; the turn goes on where it was saved.
void ContinueGame();

/// Counts the run in the profile's statistics.
void HandleGameEndStatsCommon();
/// Drops the run and its views, and saves the profile.
void UpdateDataAfterGameEnd();
void BackToTitleScreenAfterGameEnd();
void LaunchCredits();
/// In the demo edition, ends a run that has reached the last floor on offer.
void CheckDemo();

/// Winning a chapter in `Normal` mode opens the run type that follows it.
void UnlockNextRunType();
void UnlockNightmareMode();
bool IsNightmareModeLocked();

/// The number of memories that the profile has unlocked.
int GetMovieIndex();

/// Whether the edition's debug flag is set.
bool IsDebug();
/// Logs only while `IsDebug`.
void LogError(std::string_view message, const std::exception& exception);
/// Logs the top of the deck; all of it with -1.
void LogDeck(int maxCardCount = -1);

}  // namespace Vessa::Core::GameUtil
