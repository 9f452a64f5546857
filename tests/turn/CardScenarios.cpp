/*
 * Tables of what her cards do, run row by row through the Scenarios test. RANGES shows which cells
 * a card reaches, ATTACKS what a hit or kill brings about, and EFFECTS mainly cards that do
 * something other than wound. A row gives name, board, moves, expected board, health lost, check
 * and powers in that order; rows that skip a field name their fields instead. Cells are {column,
 * row}, both from 0, with row 0 in front.
 */
#include "support/game/RulesTest.h"

namespace Vessa::Testing {
namespace {

using Core::Run;

// Ten oxen, so that any cell hit shows as a wound. The fourth ox in the first column shows whether
// a card reaches past the third row.
constexpr const char* HERD = "ox ox ox ox | ox ox ox | ox ox ox";

// Single aims at {1, 2}, the third ox of the middle column, which alone becomes "ox/8". Chequer
// aims at {1, 0} and hits {0, 1}, {1, 0}, {1, 2} and {2, 1}, where column plus row is odd; {0, 3}
// is odd too but lies beyond the third row. BigCross from {0, 2} strikes three cells of its column
// and the whole third row. In OutOfReachNothingIsPlayed the sword is refused, so the board stays
// and she still owns it.
const std::vector<Scenario> RANGES{
    {"Single", HERD, {{"arrow", {1, 2}}}, "ox ox ox ox | ox ox ox/8 | ox ox ox"},
    {"Row", HERD, {{"axe", {1, 0}}}, "ox/8 ox ox ox | ox/8 ox ox | ox/8 ox ox"},
    {"ColumnStopsAtTheActingRows", HERD, {{"fireball", {0, 1}}}, "ox/8 ox/8 ox/8 ox | ox ox ox | ox ox ox"},
    {"TwoDeep", HERD, {{"spear", {2, 1}}}, "ox ox ox ox | ox ox ox | ox/8 ox/8 ox"},
    {"Chequer", HERD, {{"hail", {1, 0}}}, "ox ox/8 ox ox | ox/8 ox ox/8 | ox ox/8 ox"},
    {"Cross", HERD, {{"bomb", {1, 1}}}, "ox ox/8 ox ox | ox/8 ox/8 ox/8 | ox ox/8 ox"},
    {"CrossInFrontReachesVessa", "ox ox | ox", {{"bomb", {0, 0}}}, "ox/8 ox/8 | ox/8", 5},
    {"BigCross", HERD, {{"bomb", {0, 2}}}, "ox/8 ox/8 ox/8 ox | ox ox ox/8 | ox ox ox/8", 0, {}, {"biggerBomb"}},
    {"AllSparesObjects", "ox wall | wall ox", {{"words", {0, 0}}}, "ox/8 wall | wall ox/8", 0, RunHas(&Run::xp, -2)},
    {"Family", "dummy ox | guard dummy", {{"thunder", {0, 0}}}, "ox | guard"},
    {"TwoArrows", HERD, {{"arrow", {2, 1}}}, "ox ox ox ox | ox ox/8 ox | ox ox/8 ox", 0, {}, {"arrowDouble"}},
    {"OutOfReachNothingIsPlayed", "ox ox | ox", {{"sword", {0, 1}}}, "ox ox | ox", 0, Owns("sword", 1)},
};

// Of the four arrows at the guard, three go to the shield and the fourth leaves "guard/1".
// StunCostsTwoTurns lets three monsters' turns pass, yet the 5 health lost are a single blow of
// skeletA. Leech starts at 20 health and ends at 23, hence -3. KillRaisesMaximumHealth goes from
// 40 to 43 in both current and maximum health. In ThreeSwordsRaiseAShield skeletA would cost 5, so
// a loss of 0 after one turn shows the shield.
const std::vector<Scenario> ATTACKS{
    {"KillPaysAndTheColumnClosesUp", "skelet ox |", {{"arrow", {0, 0}}}, "ox |", 0,
     [] {
         EXPECT_EQ(RulesTest::CurrentRun().xp, 1);
         EXPECT_EQ(RulesTest::Profile().statistics.killedMonsterCounts["skelet"], 1);
         // Eight monsters still stand in the column although the text shows just the ox: the
         // others are the walls that Board leaves out.
         EXPECT_EQ(RulesTest::Column(0).size(), 8u);
     }},
    {"WeaponShieldTakesThreeBlows", "guard |", {{"arrow", {0, 0}}, {"arrow", {0, 0}}, {"arrow", {0, 0}}, {"arrow", {0, 0}}}, "guard/1 |"},
    {"MagicPassesAWeaponShield", "guard |", {{"firebullet", {0, 0}}}, "guard/1 |"},
    {"MagicShieldSendsASpellBack", "warded |", {{"firebullet", {0, 0}}}, "warded |", 1},
    {"GreatMagicShieldSendsItBackTenfold", "mirrored |", {{"firebullet", {0, 0}}}, "mirrored |", 10},
    {"HerShieldStopsWhatComesBack", "mirrored |", {{"shield"}, {"firebullet", {0, 0}}}, "mirrored |"},
    {"HammerSpendsItsBlowOnTheShield", "guard |", {{"hammer", {0, 0}}, {"arrow", {0, 0}}}, "guard/1 |"},
    {"VinegarStripsArmourAndShield", "guard |", {{"vinegar", {0, 0}}, {"arrow", {0, 0}}}, "|"},
    {"BatShieldsItsNeighbours", "ox | bat", {{"arrow", {0, 0}}}, "ox | bat"},
    {"UnstoppablePassesABat", "ox | bat", {{"kriss", {0, 0}}}, "ox/8 | bat"},
    {"StunCostsTwoTurns", "skeletA |", {{"club", {0, 0}}, PASS, PASS}, "skeletA |", 5},
    {"SecondStunWounds", "ox* |", {{"club", {0, 0}}}, "ox/8* |", 0, {}, {"stunKill"}},
    {"GoldSwordStunsEveryDemon", "ox | skelet wall", {{"swordGold", {0, 0}}}, "ox/8* | skelet* wall"},
    {"TheftPaysOnAKill", "dummy | ox", {{"steal", {1, 0}}, {"steal", {0, 0}}}, "| ox/8", 0, Owns("axe", 2)},
    {"StrongTheftPaysOnAHit", "ox |", {{"steal", {0, 0}}}, "ox/8 |", 0, Owns("axe", 2), {"strongSteal"}},
    {.name = "Leech", .board = "dummy |", .moves = {{"kriss", {0, 0}}}, .boardAfter = "|", .healthLost = -3, .arrange = WithHealth(20)},
    {"GreedEarnsAnAxe", "dummy |", {{"sickle", {0, 0}}}, "|", 0, Owns("axe", 1), {"coinAxe"}},
    {"KillRaisesMaximumHealth", "dummy |", {{"vertebra", {0, 0}}}, "|", -3, RunHas(&Run::maxHealth, 43)},
    {"BoomerangComesBack", "ox |", {{"discus", {0, 0}}}, "ox/8 |", 0, Owns("discus", 1)},
    {"BoulderCrushes", "ox |", {{"boulder", {0, 0}}}, "|"},
    {"BoulderShelters", "skeletA |", {{"boulder"}}, "skeletA |", 0, RunHas(&Run::shield, 1)},
    {"WaveSweepsFiresAndTraps", "ox fire | ox trap | ox ox", {{"tsunami", {0, 1}}}, "ox | ox | ox ox"},
    {.name = "TolvarsAxeDoublesTheOthers", .board = "ox |", .moves = {{"axe", {0, 0}}}, .boardAfter = "ox/7 |", .alsoInHand = {"axeTolvar"}},
    {"ThreeSwordsRaiseAShield", "ox | skeletA", {{"sword", {0, 0}}, {"sword", {0, 0}}, {"sword", {0, 0}}}, "ox/6 | skeletA", 0, TurnsPassed(1), {"swordShield"}},
    {"StatueShattersAndPaysNothing", "bomber# | ox#", {{"axe", {0, 0}}}, "|", 0, RunHas(&Run::xp, 0)},
    {"TreasureWallOpens", "wallCoin | wallChest", {{"axe", {0, 0}}}, "coin_3 | chest"},
    {"CompassFindsMore", "wallCoin |", {{"axe", {0, 0}}}, "coin_5 |", 0, {}, {"compass"}},
    {"LastBossLeavesAShop", "chief | chief ox", {{"arrow", {0, 0}}, {"arrow", {1, 0}}}, "| shop ox"},
    {"LastDemonOpensThePortal", "dummy | wallPortal", {{"axe", {0, 0}}}, "| stairsPortal"},
    {.name = "SecretWallOpensToItsCard", .board = "wallSecret |", .moves = {{"stone", {0, 0}}, {"arrow", {0, 0}}}, .boardAfter = "stairsSecret |",
     .arrange = [] { RulesTest::Column(0)[0]->specificState = 1; }},
};

// The shield row gives skeletA three turns and loses 5, one blow; the mirror row gives it two, of
// which the first turns back on it and the second costs 5. SwordsFollowEachOther loses 2, one blow
// of the skelet, because two swords fill a single turn. In TrickReturnsTheCard a trickCounter of 2
// brings back the second card, the axe, while the arrow is spent. Owns and RunHas build checks, so
// a lambda that combines them needs the extra () to run each.
const std::vector<Scenario> EFFECTS{
    {.name = "Potion", .board = "ox |", .moves = {{"potion"}}, .boardAfter = "ox |", .healthLost = -35, .arrange = WithHealth(5)},
    {"Poison", "ox |", {{"poison"}}, "ox |", 2},
    {"ShieldLastsTwoTurns", "skeletA |", {{"shield"}, PASS, PASS}, "skeletA |", 5},
    {"GoldShieldCannotBeBroken", "elephant |", {{"shieldGold"}, PASS}, "elephant |"},
    {"BouncingShieldAttacks", "ox ox | ox", {{"shield", {0, 1}}}, "ox ox/8 | ox/8", 0, {}, {"bounceShield"}},
    {"MirrorLastsOneTurn", "skeletA |", {{"mirror"}, PASS}, "skeletA/1 |", 5},
    {"Cristal", "ox |", {{"cristal"}}, "ox |", 0, RunHas(&Run::xp, 1)},
    {"Coin", "ox |", {{"coin"}}, "ox |", 0, RunHas(&Run::coins, 1)},
    {"Petrify", "skeletA |", {{"eye", {0, 0}}}, "skeletA# |"},
    {"PetrifyOpensAMimic", "ox mimicClose |", {{"eye", {0, 1}}}, "ox mimic |"},
    {"WhipPullsAndDisarms", "ox dummy guard |", {{"whip", {0, 2}}, {"arrow", {0, 0}}}, "guard/1 ox dummy |"},
    {"WhippedTrapBitesWhoIsInFront", "ox trap dummy |", {{"whip", {0, 1}}}, "ox/7 dummy |"},
    {"ThiefsWhip", "wall ox |", {{"whip", {0, 1}}}, "ox wall |", 0, Owns("axe", 1), {"thiefWhip"}},
    {"TacticWhipHitsInFront", "ox |", {{"whip", {0, 0}}}, "ox/8 |", 0, {}, {"tacticWhip"}},
    {"AmphoraPushesBack", "skeletA |", {{"amphora", {0, 0}}}, "amphora skeletA |"},
    {"Skeleton", "ox ox |", {{"skelet", {0, 1}}}, "ox skelet ox |"},
    {.name = "InspirationStealsAndCleanses", .board = "ox | dummy", .moves = {{"inspiration", {0, 0}}}, .boardAfter = "ox | dummy",
     .check = [] { Owns("axe", 2)(), Owns("poison", 0)(); }, .alsoInHand = {"poison"}},
    {"Joker", "ox |", {{"joker"}}, "ox |", 0, [] { EXPECT_EQ(RulesTest::HandNames().size(), 10u); }},
    {"Dance", "ox |", {{"dance"}}, "ox |", 0, [] { EXPECT_EQ(RulesTest::HandNames(), Names(6, "sword")); }},
    {"DanceEndsWithTheTurn", "ox |", {{"dance"}, PASS}, "ox |", 0, [] { EXPECT_EQ(RulesTest::HandNames(), Names(5, "stone")); }},
    {.name = "TimeLetsHerPlayOnAndPaysForKills", .board = "dummy | dummy", .moves = {{"time"}, {"arrow", {0, 0}}, {"arrow", {1, 0}}}, .boardAfter = "|", .healthLost = -6,
     .check = [] { TurnsPassed(0)(), RunHas(&Run::coins, 2)(); }, .arrange = WithHealth(20)},
    {"ReflectCopiesTheLastCard", "ox | ox", {{"axe", {0, 0}}, {"reflect", {0, 0}}}, "ox/7 | ox/7"},
    {"ReflectOfNothingIsSpent", "ox |", {{"reflect"}}, "ox |", 0, Owns("reflect", 0)},
    {"SwordsFollowEachOther", "ox | skelet", {{"sword", {0, 0}}, {"sword", {0, 0}}}, "ox/7 | skelet", 2},
    {.name = "OnlySwordsFollowASword", .board = "ox |", .moves = {{"sword", {0, 0}}, {"arrow", {0, 0}}}, .boardAfter = "ox/8 |", .check = TurnsPassed(0), .alsoInHand = {"sword"}},
    {.name = "HourglassGivesAnotherCard", .board = "dummy | skelet", .moves = {{"arrow", {0, 0}}}, .boardAfter = "| skelet", .check = TurnsPassed(0),
     .arrange = [] { RulesTest::Column(0)[0]->crown = Core::Monster::Crown::hourglass; }},
    {.name = "TrickReturnsTheCard", .board = "ox |", .moves = {{"arrow", {0, 0}}, {"axe", {0, 0}}}, .boardAfter = "ox/7 |",
     .check = [] { Owns("arrow", 0)(), Owns("axe", 1)(); }, .arrange = [] { RulesTest::CurrentRun().trickCounter = 2; }},
    {"PotionKindlesFire", "ox |", {{"potion"}}, "ox |", 0, Owns("firebullet", 1), {"potionFire"}},
};

// PrintToStringParamName takes the test name from PrintTo, as in Ranges/Scenarios.Plays/Single.
// Scenario names must therefore be unique within a table and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Ranges, Scenarios, testing::ValuesIn(RANGES), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Attacks, Scenarios, testing::ValuesIn(ATTACKS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Effects, Scenarios, testing::ValuesIn(EFFECTS), testing::PrintToStringParamName());

}  // namespace
}  // namespace Vessa::Testing
