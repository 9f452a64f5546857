/*
 * Generates floors through FloorGeneration and checks what ends up on the level. One test sweeps
 * the floors of the game's chapters over many seeds and looks for the right exits; the others
 * reduce the current floor to a few known columns and check order, rarity or fallback. Both ways
 * meet in Generate, which puts the floor into the run before building the level, so run, profile
 * and level are state shared by successive calls within a test.
 */
#include <algorithm>

#include "core/generation/FloorGeneration.h"
#include "core/rules/GameUtil.h"
#include "foundation/Collections.h"
#include "support/game/RulesTest.h"

namespace Vessa::Testing {
namespace {

using namespace Core;

class Generation : public RulesTest {
protected:
    // The run keeps only a pointer, so the floor must outlive the checks that follow. The slot is
    // chosen by currentFloorIndex, which therefore has to be set before this call and lie within
    // the run's floors, or at() throws.
    static void Generate(const Floor& floor, bool portal = false) {
        CurrentRun().floors.at(CurrentRun().currentFloorIndex) = &floor;
        FloorGeneration::InitRegularLevel(*Game().level, floor, portal);
    }
    static int Count(std::string_view name) {
        return static_cast<int>(Game().level->FindMonsters(name).size());
    }

    /// The current floor with nothing on it but these columns.
    Floor& BareFloor(const std::vector<Names>& columns) {
        Floor& floor = EditFloor();
        floor.size = static_cast<int>(columns.size());
        floor.noChest = floor.noCoin = true;
        floor.portal = 0;
        floor.mainMonsterList.clear();
        for (int x = 0; x < floor.size; ++x) {
            // One locked group per column; the reference is used only before the next
            // emplace_back, which may move the elements.
            auto& ref = floor.mainMonsterList.emplace_back(Floor::MonsterRef{.locked = true, .column = x});
            for (const std::string& name : columns[x])
                ref.monsters.push_back(Content().FindMonsterByName(name));
        }
        return floor;
    }

    static void ExpectExits(const Floor& floor, bool puzzle) {
        const bool tolvar = GameUtil::IsTolvarFloor();
        const bool pandora = GameUtil::IsPandoraFloor();
        const bool charon = GameUtil::IsCharonFloor();
        // A puzzle or a special floor has no stairs at all; its own exit is counted below instead.
        EXPECT_EQ(Count("stairs"), puzzle || tolvar || pandora || charon ? 0 : 1);
        EXPECT_EQ(Count("tolvar"), tolvar ? 1 : 0);
        EXPECT_EQ(Count("pandoraClose") + Count("pandora") > 0, pandora);
        EXPECT_EQ(Count("charon"), charon ? 1 : 0);
        // Only one side exit is looked for, with altern before secret before portal. With none of
        // the three the name falls to wallPortal and the expected count is 0, so a stray portal
        // wall fails too.
        const char* sideExit = !floor.altern.empty()   ? "stairsAltern"
                               : !floor.secret.empty() ? "wallSecret"
                                                       : "wallPortal";
        EXPECT_EQ(Count(sideExit),
                  !floor.altern.empty() || !floor.secret.empty() || floor.portal != 0 ? 1 : 0);

        ASSERT_EQ(std::ssize(Game().level->columns), floor.size);
        for (const Level::Column& column : Game().level->columns) {
            // This has to stop the check on an empty cell, because the search below reads the
            // family through every pointer.
            ASSERT_THAT(column, testing::Each(testing::NotNull()));
            EXPECT_GE(std::ssize(column), floor.action);
            // Stairs never leave their cell, so nothing worth having may be behind them.
            const auto stairs = std::ranges::find(column, Monster::Family::stairs, &Monster::family);
            // The step forward sits in the condition, so the stairs themselves are skipped. With
            // stairs at row 2 of 4 only row 3 is checked; without stairs the loop never starts.
            for (auto behind = stairs; behind != column.end() && ++behind != column.end();) {
                EXPECT_TRUE((*behind)->family == Monster::Family::wall || (*behind)->petrified)
                    << (*behind)->name;
            }
        }
    }

    // Everything varied is derived from the seed, so the trace is enough to repeat a failure.
    // Seeds 0 to 5 already pair both kinds of player with all three floor indices, since 2 and 3
    // share no factor.
    static void GenerateOverSeeds(const Floor& floor, bool puzzle) {
        // A fatal assertion only leaves ExpectExits, so the failure has to be asked for here to
        // end the sweep.
        for (int seed = 0; seed < 30 && !HasFailure(); ++seed) {
            SCOPED_TRACE(fmt::format("floor {}, seed {}", floor.name, seed));
            Random::Seed(seed);
            const bool veteran = seed % 2 == 1;
            Profile().activeMemories = veteran ? Content().GetMemoryNames() : Names{};
            // The sign is drawn after seeding, which keeps it the same for the same seed.
            Profile().sign =
                veteran ? Content().FindSignByName(Utility::PickRandom(Content().GetSignNames())) : nullptr;
            std::ranges::fill(CurrentRun().skillLevels, seed % (Constants::Instance->SKILL_MAX_LEVEL + 1));
            CurrentRun().currentFloorIndex = seed % 3;
            CurrentRun().portalMode = puzzle || floor.IsPortalModeReward();
            Generate(floor, CurrentRun().portalMode);
            ExpectExits(floor, puzzle);
        }
    }
};

TEST_F(Generation, EveryShippedFloorHasItsExitsInEveryMode) {
    StartRun();
    for (const GameMode mode : {GameMode::Easy, GameMode::Normal, GameMode::Nightmare}) {
        Profile().gameMode = mode;
        for (const RunType type : {RunType::Tolvar, RunType::Descent, RunType::Hades, RunType::Chronos}) {
            Profile().runType = type;
            const Chapter& chapter = *Core::Game::GetChapter(mode, type);
            SCOPED_TRACE(fmt::format("{} in {}", chapter.name, NameOf(mode)));
            for (const Floor& floor : chapter.floors) GenerateOverSeeds(floor, false);
        }
        // Puzzles run after the inner loop and so under the last run type, Chronos, once for each
        // mode.
        for (const Floor& floor : Content().FindChapterByName("puzzle")->floors)
            GenerateOverSeeds(floor, true);
    }
}

TEST_F(Generation, BossesGuardTheStairsAndHoplitesStandInRank) {
    Start();
    // The hoplites are listed in the wrong order: rank must win over the column each was locked
    // to.
    const Floor& floor = BareFloor({{"hoplite2"}, {"hoplite1"}, {"chief", "trap", "dummy"}});
    Generate(floor);
    EXPECT_EQ(Column(0)[0]->name, "hoplite1");
    EXPECT_EQ(Column(1)[0]->name, "hoplite2");
    Names guarded = ColumnNames(2);
    // Whatever lies behind the stairs is cut off. A shorter column would be padded with empty
    // names and fail the match.
    guarded.resize(4);
    EXPECT_THAT(guarded, testing::ElementsAre("dummy", "chief", "trap", "stairs"));
}

TEST_F(Generation, MouthsStartOutOfSight) {
    Start();
    const Floor& floor = BareFloor({{"mouth", "ox", "ox", "ox"}});
    // Generate does not reseed, so the rounds go on through the random sequence instead of
    // repeating one layout.
    for (int i = 0; i < 20; ++i) {
        Generate(floor);
        // The mouth is listed first of four, yet has to end in the last row, y = 3.
        EXPECT_EQ(GameUtil::CellOf(Game().level->FindMonsters("mouth").at(0)).y, 3);
    }
}

TEST_F(Generation, StonesComeEverMoreRarelyAndCountOnlyOncePickedUp) {
    Start({.memories = {"retry"}});
    Profile().unlockedMemories = {"0", "1"};
    Floor& floor = BareFloor({{"ox"}, {"ox"}});
    floor.memory = "0";
    std::vector<int> floorsWithStone;
    for (int visit = 1; visit <= 14; ++visit) {
        Generate(floor);
        if (Count("retry") == 1) floorsWithStone.push_back(visit);
    }
    // The gaps are 2, 3, 4 and 4 visits: they grow, then stay at 4 within these 14 visits.
    EXPECT_THAT(floorsWithStone, testing::ElementsAre(1, 3, 6, 10, 14));
    // Five stones were laid out but none was picked up, so generating alone must leave the count
    // as it was.
    EXPECT_EQ(Profile().currentTolvarStoneCount, 0);
}

TEST_F(Generation, AFloorWhoseMemoryIsKnownOffersAnotherInTime) {
    Start();
    Profile().unlockedMemories = {"0"};
    Floor& floor = BareFloor({{"ox"}, {"ox"}});
    floor.memory = "0";
    // The first visit offers nothing and the second does, so what the first leaves behind must
    // survive until the next Generate.
    Generate(floor);
    EXPECT_EQ(Count("bonus"), 0);
    Generate(floor);
    EXPECT_EQ(Count("bonus"), 1);
    EXPECT_EQ(CurrentRun().currentFloorBonusId, "1");
}

TEST_F(Generation, ChoicesWithoutAnyChanceFallBackOnTheFirst) {
    Start();
    Floor& floor = BareFloor({{"ox"}});
    for (const char* name : {"cat", "dog"}) {
        // Neither list is given a chance, so a weighted choice has nothing to pick from; the cat
        // of the first list must appear, and the error must still be reported.
        floor.secondaryMonsterLists.push_back(
            {.monsterRefs = {{.monsters = {Content().FindMonsterByName(name)}}}});
    }
    Generate(floor);
    EXPECT_EQ(Count("cat"), 1);
    EXPECT_TRUE(TakeError("Bug in ChoseSecondaryList algorithm"));
}

}  // namespace
}  // namespace Vessa::Testing
