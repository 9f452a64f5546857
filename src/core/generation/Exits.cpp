/*
 * Adds what lies behind the monsters of a floor: stairs, a possible side exit, a memory or stone,
 * a treasure boulder and the closing walls. The stairs' column is chosen first and handed on in
 * `Exits`, so that later additions can keep to other columns. Rewards are inserted in front of the
 * walls and stairs already present, which is why the end walls come last. Bonus and stone points
 * live in the profile and change during generation, so these steps must run once per floor.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/generation/Steps.h"
#include "core/rules/Floors.h"
#include "foundation/Collections.h"

namespace Vessa::Core::FloorGeneration {
namespace {

/// The first stones come after one, two and three floors; all later ones after this many.
constexpr int TOLVAR_STONE_PERIOD = 4;
constexpr float GUARDED_TREASURE_CHANCE = 0.25f;

struct SideExit {
    std::string_view name;
    int walls = 0;
};

void AddWalls(std::string_view wall, Columns& columns, const Floor& floor, int column, int count,
              int row = AT_THE_BACK) {
    // A count of zero or less adds nothing, because the loop in AddInCol never starts; the padding
    // of the end walls depends on that.
    AddInCol(GameUtil::IsMedusaFloor(floor) ? "statue" : wall, columns, column, count, row);
}

/// Any column but those of the exits; any at all when there is no other.
int GetRandomElligibleIndex(const Columns& columns, Exits avoided) {
    std::vector<int> eligible;
    for (int i = 0; i < std::ssize(columns); ++i) {
        // `NO_COLUMN` is negative and matches no index, so a missing exit rules out nothing.
        if (i != avoided.regular && i != avoided.alternative) eligible.push_back(i);
    }
    return eligible.empty() ? Utility::RandomIndex(columns) : Utility::PickRandom(eligible);
}

int GetIndexBeforeStairsAndWalls(const Level::Column& column) {
    // Without stairs the search stops at the end of the column and steps back over closing walls
    // from there. Monster, wall, wall, stairs gives row 1, so an insertion lands in front of the
    // guards; an empty column gives 0.
    auto place = std::ranges::find(column, Monster::Family::stairs, &Monster::family);
    while (place != column.begin() && place[-1]->family == Monster::Family::wall) --place;
    return static_cast<int>(place - column.begin());
}

/// The other route gets easier to reach the more often its floor has been seen.
int CountAlternGuardWalls(const Floor& floor) {
    const int visits = CurrentProfile().GetFloorReachedCount(floor.name);
    if (visits < 3) return 3;
    return visits < 5 ? 2 : 1;
}

std::optional<SideExit> ChooseSideExit(const Floor& floor) {
    // The order is a priority: a floor gets one side exit at most, even if several of these fields
    // are set.
    if (!floor.altern.empty()) return SideExit{"stairsAltern", CountAlternGuardWalls(floor)};
    if (!floor.secret.empty()) return SideExit{"wallSecret", 1};
    if (floor.portal != 0) return SideExit{"wallPortal", Random::Range(0, 2)};
    return std::nullopt;
}

std::string GetBonusToAddId(const Floor& floor) {
    Profile& profile = CurrentProfile();
    // A memory not yet unlocked is offered directly and costs no points. Only a floor whose memory
    // is already unlocked earns a point.
    if (floor.memory.empty() || !Utility::Contains(profile.unlockedMemories, floor.memory))
        return floor.memory;

    ++profile.bonusPoints;
    const auto eligible = GetEligibleBonuses();
    // The points are kept when nothing is eligible, and spent only together with an actual pick.
    if (!HasEnoughBonusPoints() || eligible.empty()) return {};
    profile.bonusPoints = 0;
    return Utility::PickRandom(eligible);
}

bool GetAddTolvarStone(const Floor& floor) {
    Profile& profile = CurrentProfile();
    if (floor.memory.empty() || !HasMemory("retry")) return false;
    if (profile.currentTolvarStoneCount >= Tuning().MAX_TOLVAR_STONE_COUNT) return false;

    // With 0, 1, 2 and 3 stones found so far this gives 1, 2, 3 and 4; from then on it stays at 4.
    const int needed = std::min(profile.totalTolvarStonesFound + 1, TOLVAR_STONE_PERIOD);
    if (++profile.tolvarStonePoints < needed) return false;
    profile.tolvarStonePoints = 0;
    ++profile.totalTolvarStonesFound;
    return true;
}

}  // namespace

bool HasEnoughBonusPoints() {
    const Profile& profile = CurrentProfile();
    const std::vector<int> required = ModeTuning().RequiredBonusPoints();
    // The number of unlocked memories selects the entry, and the last one serves for all higher
    // numbers: with three entries, five memories read index 2. The check for an empty table comes
    // first because `size() - 1` would wrap around.
    return !required.empty() &&
           profile.bonusPoints >= required[std::min(profile.unlockedMemories.size(), required.size() - 1)];
}

std::vector<std::string> GetEligibleBonuses() {
    std::vector<std::string> bonuses = ModeTuning().EligibleBonuses();
    for (const std::string& unlocked : CurrentProfile().unlockedMemories) std::erase(bonuses, unlocked);
    return bonuses;
}

int AddRegularStairs(Columns& columns) {
    // The first column with a boss gets the stairs, behind that boss; only a floor without bosses
    // draws a column.
    const auto guarded = std::ranges::find_if(
        columns, [](const Level::Column& column) { return std::ranges::any_of(column, &Monster::boss); });
    const int column = guarded == columns.end() ? Utility::RandomIndex(columns)
                                                : static_cast<int>(guarded - columns.begin());
    AddInCol("stairs", columns, column);
    return column;
}

int AddAlternativeStairs(Columns& columns, const Floor& floor, int regularStairsColumn) {
    const auto exit = ChooseSideExit(floor);
    if (!exit) return NO_COLUMN;
    const int column = GetRandomElligibleIndex(columns, {.regular = regularStairsColumn});
    // The walls go in before the exit, so they stand in front of it.
    if (!HasMemory("secret")) AddWalls("wall", columns, floor, column, exit->walls);
    AddInCol(exit->name, columns, column);
    return column;
}

void AddMemoryOrTolvarStone(Columns& columns, const Floor& floor, Exits exits) {
    // A reference, so the assignment below also clears the id left by the previous floor.
    std::string& bonus = CurrentRun().currentFloorBonusId;
    bonus = GetBonusToAddId(floor);
    if (bonus.empty() && !GetAddTolvarStone(floor)) return;

    // With both columns taken, the draw would fall back to either one. Freeing the side exit's
    // column sends the reward there; `exits` is a copy, so the caller's columns are unaffected.
    if (columns.size() == 2 && exits.Both()) exits.alternative = NO_COLUMN;
    const int column = GetRandomElligibleIndex(columns, exits);
    AddInCol(bonus.empty() ? "retry" : "bonus", columns, column, 1,
             GetIndexBeforeStairsAndWalls(columns[column]));
}

void AddTreasureBoulder(Columns& columns, const Floor& floor, Exits exits) {
    if (columns.size() <= 2 && exits.Both()) return;
    const int column = GetRandomElligibleIndex(columns, exits);
    const int row = GetIndexBeforeStairsAndWalls(columns[column]);
    AddInCol(CurrentRun().currentFloorIndex % 2 == 1 ? "wallCoin" : "wallChest", columns, column, 1, row);
    // Inserting at the same row pushes the boulder back by one and puts the wall in front of it.
    if (Random::Value() < GUARDED_TREASURE_CHANCE) AddWalls("wall", columns, floor, column, 1, row);
}

void AddEndBouldersAndWalls(Columns& columns, const Floor& floor) {
    for (int i = 0; i < std::ssize(columns); ++i) {
        // Measures the column at the moment of the call, so walls added just before count: a
        // length of 10 for a column of 7 adds 3, and a longer column stays as it is.
        const auto padTo = [&](int length, std::string_view wall) {
            AddWalls(wall, columns, floor, i, length - static_cast<int>(columns[i].size()));
        };
        if (floor.IsPortalModeReward()) {
            padTo(floor.action, "wall_column");
            continue;
        }
        AddWalls("wall", columns, floor, i, 1 + Random::Range(0, 2));
        AddWalls("wall_column", columns, floor, i, 1 + Random::Range(0, 2));
        padTo(GameUtil::GetColumnDepth(floor), "wall_4");
    }
}

}  // namespace Vessa::Core::FloorGeneration
