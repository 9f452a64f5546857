#pragma once

#include "core/generation/FloorGeneration.h"

/// The steps of `InitRegularLevel`. They draw random numbers, so their order is part of what a seed means.
namespace Vessa::Core::FloorGeneration {

inline constexpr int NO_COLUMN = -1;

/// The columns that hold the ways out of a floor.
struct Exits {
    int regular = NO_COLUMN;
    int alternative = NO_COLUMN;

    bool Both() const { return regular != NO_COLUMN && alternative != NO_COLUMN; }
};

// Who is on the floor: Population.cpp.
void AddChestAndSignRelatedMonsters(Columns& columns, const Floor& floor);
void AddCristalsAndAmphoras(Columns& columns, const Floor& floor);
std::vector<Floor::MonsterRef> GetMonsterRefs(const Floor& floor);
void AddNotLockedMonsters(Columns& columns, const std::vector<Floor::MonsterRef>& refs,
                          int charonSpecificState);
void AddLockedMonsters(Columns& columns, const std::vector<Floor::MonsterRef>& refs, int charonSpecificState);
void ManageNerveSkill(const Columns& columns);
void ManageHourglasses(const Columns& columns);

// Where they stand: Arrangement.cpp.
void ShuffleColumns(Columns& columns);
void RandomExchangeColumns(Columns& columns);
void PlaceElligibleMonsterInFront(Columns& columns);
void PlaceBosses(Columns& columns, const Floor& floor);
void PlaceDemonsInFront(Columns& columns);
void HandleSpecialMonsterPositions(Columns& columns, const Floor& floor);
void ReorderHoplites(Columns& columns);

// What lies behind them: Exits.cpp.
int AddRegularStairs(Columns& columns);
int AddAlternativeStairs(Columns& columns, const Floor& floor, int regularStairsColumn);
void AddMemoryOrTolvarStone(Columns& columns, const Floor& floor, Exits exits);
void AddTreasureBoulder(Columns& columns, const Floor& floor, Exits exits);
void AddEndBouldersAndWalls(Columns& columns, const Floor& floor);

}  // namespace Vessa::Core::FloorGeneration
