/*
 * Tests the state classes directly, with a small catalogue and without a played game. The fixture
 * loads the data, sets up a profile and a run owned by a Game component, and gives the run a
 * single floor; tests then write the public fields and read back through the accessors and
 * searches. The Level is a separate member whose columns each test fills by hand.
 */
#include "core/RunConstraints.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "support/Catalogue.h"
#include "support/EngineTest.h"

namespace Vessa::Testing {
namespace {

using namespace Core;
using namespace testing;
using Utility::ListNames;

class StateModel : public EngineTest {
protected:
    // The body runs once all members exist. The data is loaded before Init, as a fresh profile is
    // expected to hold entries from the catalogue.
    StateModel() {
        manager.LoadGameData(Catalogue());
        profile.Init();
        run.floors = {&floor};
    }

    static MonsterPtr Make(Monster monster) { return std::make_shared<Monster>(std::move(monster)); }

    DataManager manager;
    // An action of 2 is the depth that the searches for reachable monsters go by: rows 0 and 1.
    const Floor floor{.name = "regular", .action = 2};
    Game& game = Scene::Create("game").Add<Game>();
    Profile& profile = *(game.profile = std::make_unique<Profile>());
    // Core::Run is written out because inside a gtest fixture plain Run finds a member function of
    // testing::Test. The references stay valid only while the game keeps these same objects.
    Core::Run& run = *(game.run = std::make_unique<Core::Run>());
    Level level;
};

TEST_F(StateModel, AFreshProfileHasWhatNeedNotBeEarned) {
    EXPECT_THAT(profile.unlockedPowers, ElementsAre("plain"));
    EXPECT_THAT(profile.unlockedFriends, ElementsAre("moth"));

    EXPECT_EQ(profile.GetFloorReachedCount("1"), 0);
    profile.OnFloorReached("2");
    profile.OnFloorReached("2");
    // Asking for the count of floor 1 has itself added an entry with 0, ahead of the one for floor
    // 2.
    EXPECT_THAT(profile.floorReachedDatas, ElementsAre(FieldsAre("1", 0), FieldsAre("2", 2)));
}

TEST_F(StateModel, PortalModeHidesTheRunsAdvantagesAndKeepsThemForAfterwards) {
    // Every value is arranged to read as 4, including the skill levels 1 + 3 and the lists of four
    // names, so that one matcher can compare them all.
    run.xp = run.hourglassCount = run.mirror = run.stunned = run.silenced = run.rerolls = run.trickCounter =
        4;
    run.skillLevels = {1, 3};
    run.activePowers = profile.activeFriends = profile.activeMemories = {"a", "b", "c", "d"};
    const auto advantages = [&] {
        return std::vector<long>{run.XP(),
                                 run.HourglassCount(),
                                 run.Mirror(),
                                 run.Stunned(),
                                 run.Silenced(),
                                 run.Rerolls(),
                                 run.SkillLevel(),
                                 std::ssize(run.ActivePowers()),
                                 std::ssize(profile.ActiveFriends()),
                                 std::ssize(profile.ActiveMemories())};
    };

    run.SetPortalMode(true);
    EXPECT_THAT(advantages(), Each(0));
    // The trick counter is kept out of the list above because its hidden value is -1, not 0.
    EXPECT_EQ(run.TrickCounter(), -1);
    run.SetXP(9);
    run.SetSkillLevel(0, 2);
    EXPECT_TRUE(TakeError("Tried to modify run.xp while in portal mode"));
    EXPECT_TRUE(TakeError("Tried to modify skill level while in portal mode"));

    run.SetPortalMode(false);
    // Had the two refused writes gone through, XP would now be 9 and the skill total 2 + 3 = 5.
    EXPECT_THAT(advantages(), Each(4));
}

TEST_F(StateModel, TheCurrentFloorIsThePortalsThenTheSecretThenTheRegularOne) {
    const Floor puzzle;
    const Floor secret;
    run.portalFloors = {&puzzle};
    run.currentSecretLevel = &secret;
    run.portalMode = true;
    EXPECT_EQ(run.CurrentFloor(), &puzzle);
    // Index 1 is past the only portal floor. Portal mode stays on from here, yet the search falls
    // through to the secret floor, then the regular one, and ends at null when that index runs out
    // as well.
    run.portalCurrentFloorIndex = 1;
    EXPECT_EQ(run.CurrentFloor(), &secret);
    run.currentSecretLevel = nullptr;
    EXPECT_EQ(run.CurrentFloor(), &floor);
    run.currentFloorIndex = 1;
    EXPECT_EQ(run.CurrentFloor(), nullptr);
}

TEST_F(StateModel, SearchesSkipEmptyCellsAndRespectDepthAndActivity) {
    constexpr auto attack = Monster::Action::attack;
    constexpr auto hoplite = Monster::Family::hoplite;
    // Cells are written front to back. The stunned monster is at (0, 1), the boss "fire" at (0,
    // 2), the petrified one at (1, 0) and "fireBat" at (1, 1).
    level.columns = {
        {nullptr,
         Make({.name = "stunned", .family = hoplite, .action = attack, .specificState = 1, .stunned = 1}),
         Make({.name = "fire", .life = 1, .family = hoplite, .action = attack, .boss = true})},
        {Make({.name = "stone", .family = hoplite, .action = attack, .petrified = true}),
         Make({.name = "fireBat", .action = attack, .boss = true})}};

    EXPECT_THAT(ListNames(level.FindMonstersWithAction(attack, false, false)),
                ElementsAre("fire", "fireBat"));
    // With both flags on, stunned and petrified monsters are included, while "fire" drops out
    // because row 2 is beyond the floor's action depth.
    EXPECT_THAT(ListNames(level.FindMonstersWithAction(attack, true, true)),
                ElementsAre("stunned", "stone", "fireBat"));
    // A depth of 1 covers row 0 only, so the hoplite at row 1 is not found.
    EXPECT_THAT(ListNames(level.FindMonstersWithFamily(hoplite, true, 1)), ElementsAre("stone"));
    EXPECT_THAT(ListNames(level.FindHoplites(-1)), ElementsAre("stunned", "fire"));
    // The hoplite whose specificState is 1 is left out here, whereas -1 keeps it.
    EXPECT_THAT(ListNames(level.FindHoplites(1)), ElementsAre("fire"));
    EXPECT_THAT(ListNames(level.FindFireDemons()), ElementsAre("fireBat"));
    // "fireBat" is a boss too, but only "fire" was given a life.
    EXPECT_THAT(ListNames(level.FindAliveBosses()), ElementsAre("fire"));
    EXPECT_EQ(level.FindMonsterPosition(level.columns[0][2]), (Vector2I{0, 2}));
    // Positions are found by identity: an equal copy is not on the board.
    EXPECT_EQ(level.FindMonsterPosition(Make(*level.columns[0][2])), NO_CELL);
}

TEST_F(StateModel, AThrowLandsOnlyBehindSomethingAndNotOnItsOwnKind) {
    const MonsterPtr trap = Make({.family = Monster::Family::trap});
    const MonsterPtr wall = Make({.family = Monster::Family::wall});
    level.columns = {{wall, trap}, {wall, nullptr}, {nullptr, wall}, {wall}, {trap, wall}};
    // At row 1, column 0 already holds a trap there, column 2 has an empty cell in front, and
    // column 3 does not reach that far. That leaves 1 and 4. At row 0 nothing can be in front, so
    // no column qualifies.
    EXPECT_THAT(level.FindColumnsWithoutMonster(Monster::Family::trap, 1), ElementsAre(1, 4));
    EXPECT_THAT(level.FindColumnsWithoutMonster(Monster::Family::trap, 0), IsEmpty());
}

TEST_F(StateModel, EachRunConstraintLooksAtItsOwnSubject) {
    using C = RunConstraints;
    profile.sign = manager.database.FindSignByName("moon");
    profile.activeFriends = {"owl"};
    profile.activeMemories = {"left"};
    profile.gameMode = GameMode::Easy;
    profile.runType = RunType::Hades;
    run.activePowers = {"plain"};
    // Sets exactly one field, chosen by member pointer, and leaves the others unset so that they
    // cannot decide the result.
    const auto holds = [&](std::string C::* field, const char* name) {
        RunConstraints constraints;
        constraints.*field = name;
        return GameUtil::AreRunConstraintsSatisfied(constraints, run, profile);
    };
    // Only the first entry spells out std::tuple; the type of the list is deduced from it and the
    // other braces convert to it.
    for (const auto& [notWith, onlyWith, name] : {std::tuple{&C::notWithSign, &C::onlyWithSign, "moon"},
                                                  {&C::notWithFriend, &C::onlyWithFriend, "owl"},
                                                  {&C::notWithMemory, &C::onlyWithMemory, "left"},
                                                  {&C::notWithPower, &C::onlyWithPower, "plain"},
                                                  {&C::notWithGameMode, &C::onlyWithGameMode, "Easy"},
                                                  {&C::notWithRunType, &C::onlyWithRunType, "Hades"}}) {
        EXPECT_TRUE(holds(onlyWith, name) && holds(notWith, "other")) << name;
        EXPECT_FALSE(holds(notWith, name) || holds(onlyWith, "other")) << name;
    }
    run.portalMode = true;
    // The power is still in the run, but portal mode hides it, so a constraint that requires it
    // must fail.
    EXPECT_FALSE(holds(&C::onlyWithPower, "plain"));
}

}  // namespace
}  // namespace Vessa::Testing
