#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/GameMode.h"
#include "content/Rewards.h"
#include "core/Statistics.h"

namespace Vessa::Core {

/// What one save slot keeps from run to run.
struct Profile {
    using GameMode = Core::GameMode;
    using RunType = Core::RunType;

    struct FloorReachedData {
        std::string floorName;
        int count = 0;
    };

    /// Makes this a fresh profile, with the powers and companions that need not be earned.
    void Init();

    /// Empty without a sign. An empty `changeWithSign` therefore equals it: prefer `HasSign`.
    std::string_view SignName() const;
    bool HasSign(std::string_view name) const { return sign && SignName() == name; }

    /// The memories and companions in effect: none while the current run is on a spirit track.
    const std::vector<std::string>& ActiveMemories() const;
    const std::vector<std::string>& ActiveFriends() const;
    void SetActiveMemories(std::vector<std::string> names) { activeMemories = std::move(names); }
    void SetActiveFriends(std::vector<std::string> names) { activeFriends = std::move(names); }

    void OnFloorReached(std::string_view floorName) { ++GetFloorReachedData(floorName).count; }
    /// Asking about a floor never reached records it with a count of 0.
    int GetFloorReachedCount(std::string_view floorName) { return GetFloorReachedData(floorName).count; }

    std::string GetGameModeTextKey() const;

    const Sign* sign = nullptr;
    std::vector<std::string> unlockedMemories;
    std::vector<std::string> activeMemories;  ///< Rules read `ActiveMemories()`.
    std::vector<std::string> unlockedFriends;
    std::vector<std::string> achievementCompletedFriends;
    std::vector<std::string> activeFriends;   ///< Rules read `ActiveFriends()`.
    std::vector<std::string> unlockedPowers;  ///< Those that may be offered.
    std::vector<std::string> acquiredPowers;  ///< Those that were ever active.
    std::vector<RewardPtr> rewards;           ///< Applied at the start of every run.
    int basicRewardAcquired = 0;              ///< How far the fixed opening sequence of rewards has got.
    Statistics statistics;
    NameCounts hintCounts;
    int bonusPoints = 0;        ///< Towards the next memory.
    int tolvarStonePoints = 0;  ///< Towards the next companion stone.
    int totalTolvarStonesFound = 0;
    int currentTolvarStoneCount = 0;
    GameMode gameMode = GameMode::Normal;
    RunType runType = RunType::Tolvar;
    std::vector<FloorReachedData> floorReachedDatas;

private:
    FloorReachedData& GetFloorReachedData(std::string_view floorName);
};

}  // namespace Vessa::Core
