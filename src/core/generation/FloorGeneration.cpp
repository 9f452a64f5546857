/*
 * Builds the columns of a floor in a local board and hands them to the level at the end. Chests,
 * cristals and unlocked monsters are dealt first and shuffled, then locked monsters are appended,
 * and one of two finishing paths adds exits and walls. Position rules for special monsters come
 * last because they look at the finished columns. AddInCol is the shared way for the steps to
 * insert monsters by name.
 */
#include "core/generation/FloorGeneration.h"

#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "core/generation/Steps.h"
#include "core/rules/Floors.h"
#include "render/LevelRenderer.h"

namespace Vessa::Core::FloorGeneration {
namespace {

/// Tolvar's floor has no way out, and on the other two the boss becomes the stairs.
int AddStairsIfFloorHasAny(Columns& columns) {
    if (GameUtil::IsTolvarFloor() || GameUtil::IsPandoraFloor() || GameUtil::IsCharonFloor())
        return NO_COLUMN;
    return AddRegularStairs(columns);
}

void FinishSpiritTrackFloor(Columns& columns, const Floor& floor) {
    if (floor.IsPortalModeReward()) {
        AddMemoryOrTolvarStone(columns, floor, {.regular = AddStairsIfFloorHasAny(columns)});
    } else {
        // Mirroring changes the column indices. No stairs have been placed on this path, so no
        // stored index goes stale.
        RandomExchangeColumns(columns);
    }
    if (!GameUtil::IsTolvarFloor()) AddEndBouldersAndWalls(columns, floor);
}

void FinishRegularFloor(Columns& columns, const Floor& floor) {
    const bool tolvarFloor = GameUtil::IsTolvarFloor();

    // Crowns are given before stairs and walls exist, so those cannot be candidates. The second
    // call passes over monsters crowned by the first.
    ManageNerveSkill(columns);
    ManageHourglasses(columns);
    if (!tolvarFloor) PlaceElligibleMonsterInFront(columns);
    // Must follow the choice of a front monster, whose fallback can bring a boss forward.
    PlaceBosses(columns, floor);

    Exits exits{.regular = AddStairsIfFloorHasAny(columns)};
    exits.alternative = AddAlternativeStairs(columns, floor, exits.regular);
    AddMemoryOrTolvarStone(columns, floor, exits);
    if (!tolvarFloor) {
        if (!GameUtil::IsMedusaFloor(floor)) AddTreasureBoulder(columns, floor, exits);
        AddEndBouldersAndWalls(columns, floor);
    }
    if (floor.monstersInFront) PlaceDemonsInFront(columns);
}

}  // namespace

void InitRegularLevel(Level& level, const Floor& floor, bool portal, int charonSpecificState) {
    if (floor.cinematic == 0) Views().SetInteractionPermitted(false);
    CurrentRun().turnNumberForThisLevel = 0;
    if (HasMemory("reroll")) Player().ChangeRerolls(1);

    Columns columns(floor.size);
    AddChestAndSignRelatedMonsters(columns, floor);
    AddCristalsAndAmphoras(columns, floor);
    // Fetched once and used for both steps below, because the secondary list may be drawn at
    // random and a second call could return another one.
    const auto refs = GetMonsterRefs(floor);
    AddNotLockedMonsters(columns, refs, charonSpecificState);
    if (!GameUtil::IsTolvarFloor()) ShuffleColumns(columns);
    // Comes after the shuffle, which would otherwise lose the order in which locked monsters are
    // listed.
    AddLockedMonsters(columns, refs, charonSpecificState);

    if (portal) {
        FinishSpiritTrackFloor(columns, floor);
    } else {
        FinishRegularFloor(columns, floor);
    }
    HandleSpecialMonsterPositions(columns, floor);
    ReorderHoplites(columns);
    level.columns = std::move(columns);
}

MonsterPtr InstantiateMonster(std::string_view name, int charonSpecificState) {
    const Monster* definition = Content().FindMonsterByName(name);
    if (!definition) {
        Log::Error("Can't found monster named {}", name);
        return nullptr;
    }
    return InstantiateMonster(*definition, charonSpecificState);
}

MonsterPtr InstantiateMonster(const Monster& definition, int charonSpecificState) {
    MonsterPtr monster = ObjectPooler::GetMonsterInstance(definition);
    if (monster->name == "charon") {
        const int firstStage = static_cast<int>(CurrentProfile().ActiveMemories().size()) + 1;
        // With two active memories the first stage is 3. Any other value passed in is taken
        // unchanged.
        monster->specificState = charonSpecificState == CHARON_FIRST_STAGE ? firstStage : charonSpecificState;
    }
    return monster;
}

std::vector<MonsterPtr> AddInCol(std::string_view name, Columns& columns, int columnIndex, int quantity,
                                 int rowIndex) {
    // `at` throws for a column that does not exist, which includes `NO_COLUMN`.
    Level::Column& column = columns.at(columnIndex);
    std::vector<MonsterPtr> added;
    for (int copy = 0; copy < quantity; ++copy) {
        MonsterPtr monster = InstantiateMonster(name);
        // An unknown name fails for each copy alike, so stopping here logs the error once and
        // returns an empty list.
        if (!monster) break;
        const bool atTheBack = rowIndex == AT_THE_BACK || rowIndex > std::ssize(column);
        // With a row inside the column, each copy lands in front of the one before; at the back
        // they line up in order of creation.
        column.insert(atTheBack ? column.end() : column.begin() + rowIndex, monster);
        added.push_back(std::move(monster));
    }
    return added;
}

}  // namespace Vessa::Core::FloorGeneration
