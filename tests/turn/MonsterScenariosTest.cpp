/*
 * Tables of what the monsters do, run row by row through the Scenarios test. ACTIONS covers their
 * turn, often with the same board three times: she passes, plays a shield or plays a mirror, and
 * either card ends her turn as a pass would. SPECIALS covers creatures that answer to being hit,
 * woken, killed or uncovered. The losses add up over the monsters that strike, so a row can prove
 * a bonus by its sum alone.
 */
#include <algorithm>

#include "core/PlayerCardsController.h"
#include "core/rules/MonsterUtil.h"
#include "support/game/RulesTest.h"

namespace Vessa::Testing {
namespace {

using Core::Run;

// The cell stays PLAYER_CELL, so she plays it on herself. The scenario test puts the card into her
// hand because it is among the moves.
const Move SHIELD{"shield"};
const Move MIRROR{"mirror"};
/// The deck, and the one in her hand.
constexpr int ALL_STONES = RulesTest::STONES + 1;

// Builds the check now and counts when it runs, after the moves. The member pointer serves as the
// predicate.
std::function<void()> Burning(int cards) {
    return
        [=] { EXPECT_EQ(std::ranges::count_if(RulesTest::CurrentRun().hand, &Core::Card::burning), cards); };
}

// Meant as an arrangement: it runs once the hand is dealt, so it also lights the card that she is
// about to play.
void BurnTheHand() {
    for (const auto& card : RulesTest::CurrentRun().hand) card->burning = true;
}

/// The gale gives her hand back to the deck whatever defends her. With the fire still there, only a hand
/// that has been given back is free of it.
Scenario Gale(std::string name, const Move& move, const std::string& galeAfter, int silenced) {
    // Passing or a shield leaves her silenced, 1; the mirror leaves 0 and costs the gale life. The
    // check captures the number by value, since it runs long after this function has returned.
    return {.name = std::move(name),
            .board = "gale | fire",
            .moves = {move},
            .boardAfter = galeAfter + " | fire",
            .healthLost = move.card.empty() ? 0 : 3,  // for the burning card that she plays
            .check = [=] { Burning(0)(), RunHas(&Run::silenced, silenced)(); },
            .arrange = BurnTheHand};
}

// A plain skelet strikes for 2, which explains the sums. The smith triples it to 6; the lion
// doubles its neighbour alone, 4 + 2 = 6; the boss triples both, 6 + 6 = 12.
// PetrifyCostsExactlyTwoTurns counts three monsters' turns: 1 from the oneeye and 3 x 2 from the
// skelet make 7. A trap takes 4, so two in a row take 8 and the halved one 2.
// ThievingBatTeachesItsNeighbours loses one stone although two skelets strike, as one of them
// stands beside the bat. A board without a bar has a single column.
const std::vector<Scenario> ACTIONS{
    {"Attack", "skeletA |", {PASS}, "skeletA |", 5},
    {"AttackOnShield", "skeletA |", {SHIELD}, "skeletA |", 0, RunHas(&Run::shieldLife, 25)},
    {"AttackOnMirror", "skeletA |", {MIRROR}, "skeletA/1 |"},
    {"Reach",
     "wall skelet skeletSpear | wall skeletSpear archer archer",
     {PASS},
     "wall skelet skeletSpear | wall skeletSpear archer archer",
     3},
    {"SeveralBlows", "mouse |", {PASS}, "mouse |", 3},
    {"TallymanHitsAsHardAsSheHasCards", "tallyman |", {PASS}, "tallyman |", ALL_STONES},
    {"SeveralBlowsEndAtTheMirror", "mouse |", {MIRROR}, "|", 0, RunHas(&Run::xp, 1)},
    {"ShieldBreaker", "elephant |", {SHIELD, PASS}, "elephant |", 6},
    {"Dagger", "skeletDark |", {PASS}, "skeletDark |", 2, RunHas(&Run::maxHealth, 38)},
    {"DaggerOnShield", "skeletDark |", {SHIELD}, "skeletDark |", 0, RunHas(&Run::maxHealth, 40)},
    {"DaggerOnMirror", "skeletDark |", {MIRROR}, "skeletDark/1 |"},
    {"Poison", "sad |", {PASS}, "sad |", 0, Owns("poison", 1)},
    {"PoisonOnShield", "sad |", {SHIELD}, "sad |", 0, Owns("poison", 0)},
    {.name = "PoisonOnMirror",
     .board = "sad |",
     .moves = {MIRROR},
     .boardAfter = "sad |",
     .check = Owns("poison", 1),
     .alsoInHand = {"poison", "poison"}},
    {"Theft", "thief |", {PASS}, "thief |", 0, Owns("stone", ALL_STONES - 2)},
    {"TheftOnShield", "thief |", {SHIELD}, "thief |", 0, Owns("stone", ALL_STONES)},
    {"TheftOnMirror", "thief |", {MIRROR}, "thief |", 0, Owns("steal", 1)},
    {"Silence", "priest |", {PASS}, "priest |", 1, RunHas(&Run::silenced, 1)},
    {"SilenceOnShield", "priest |", {SHIELD}, "priest |", 0, RunHas(&Run::silenced, 1)},
    {"SilenceOnMirror", "priest |", {MIRROR}, "priest/1 |", 0, RunHas(&Run::silenced, 0)},
    {"SilenceStopsPowers", "priest | skeletA", {PASS}, "priest | skeletA", 6, {}, {"armor"}},
    Gale("GaleReturnsTheHand", PASS, "gale", 1),
    Gale("GaleOnShieldStillReturnsIt", SHIELD, "gale", 1),
    Gale("GaleOnMirrorIsHurtAndStillReturnsIt", MIRROR, "gale/1", 0),
    {"PetrifyCostsExactlyTwoTurns", "oneeye | skelet", {PASS}, "oneeye | skelet", 7, TurnsPassed(3)},
    {"PetrifyOnShield", "oneeye |", {SHIELD}, "oneeye |", 0, TurnsPassed(1)},
    {"PetrifyOnMirror", "oneeye |", {MIRROR}, "oneeye# |", 0, TurnsPassed(1)},
    {"Trap", "dummy trap trap ox |", {{"arrow", {0, 0}}}, "ox |", 8},
    {"TrapOnShield", "dummy trap ox |", {SHIELD, {"arrow", {0, 0}}}, "ox |"},
    {"TrapOnMirrorTakesNobodyWithIt", "skelet trap ox |", {MIRROR}, "ox |"},
    {"RedTrap", "dummy trapRed |", {{"arrow", {0, 0}}}, "|", 2, RunHas(&Run::maxHealth, 38)},
    {"NetTakesTheHand", "dummy trapCard |", {{"arrow", {0, 0}}}, "|", 0, Owns("stone", ALL_STONES - 1)},
    {"TrapIsHalvedAndKept", "dummy trap |", {{"arrow", {0, 0}}}, "|", 2, Owns("trap", 1), {"stealTrap"}},
    {.name = "TrapThatCannotStrikeStays",
     .board = "dummy trap |",
     .moves = {{"arrow", {0, 0}}},
     .boardAfter = "trap* |",
     .arrange = [] { RulesTest::Column(0)[1]->stunned = 1; }},
    {"FireBurnsACard", "fire |", {PASS}, "fire |", 0, Burning(1)},
    {"FireBurnsThroughTheShield", "fire |", {SHIELD}, "fire |", 0, Burning(1)},
    {"FireBurnsThroughTheMirror", "fire |", {MIRROR}, "fire |", 0, Burning(1)},
    {.name = "BurningCardHurtsAndTheFireDiesWithItsLighter",
     .board = "fire |",
     .moves = {{"firebullet", {0, 0}}},
     .boardAfter = "|",
     .healthLost = 3,
     .check = Burning(0),
     .arrange = BurnTheHand},
    {.name = "CardWonInTheirTurnIsDealtBeforeItCanBurn",
     .board = "skelet | fire",
     .moves = {MIRROR},
     .boardAfter = "| fire",
     .check = Burning(2),
     .powers = {"extraBallCard"},
     .arrange =
         [] {
             // The mirror turns the skelet's blow back on it, and its crown wins her a card in the
             // middle of the monsters' turn. Once the mirror is played, the stone left in hand
             // burns already, so Burning(2) needs another card to be there when the fire acts.
             RulesTest::Column(0)[0]->crown = Core::Monster::Crown::hourglass;
             // Throws if the hand holds no stone, so the row cannot pass on a wrong hand.
             Core::PlayerCardsController::FindCardsInHand("stone").at(0)->burning = true;
         }},
    {"FireBatBurnsToo", "fireBat |", {PASS}, "fireBat |", 0, Burning(1)},
    {"WetCardTurnsToPoison", "naiad |", {PASS, PASS}, "naiad |", 0, Owns("poison", 1)},
    {"WaterSoaksThroughTheMirror", "naiad |", {MIRROR, PASS}, "naiad |", 0, Owns("poison", 1)},
    {"Armourer", "pigArmor dummy |", {PASS, PASS, PASS}, "pigArmor dummy/3 |"},
    {"SmithTriplesDamage", "pigAnvil | skelet", {PASS}, "pigAnvil | skelet", 6},
    {"LionDoublesItsNeighboursOnly", "lion | skelet | skelet", {PASS}, "lion | skelet | skelet", 6},
    {"LionBossTriplesEveryone", "lionBoss | skelet | skelet", {PASS}, "lionBoss | skelet | skelet", 12},
    {"Trapper", "hunter ox", {PASS}, "hunter trap ox"},
    {"ThrowerCountsItsThrows", "bird", {PASS, PASS, PASS}, "chest coin_3 dummy bird"},
    {"GazeFreesAStatue", "medusa | ox#", {PASS}, "medusa | ox"},
    {"JumperChangesPlaces", "wall bull |", {PASS, PASS}, "bull wall |", 5},
    {"KingCallsThreeWaves", "mouseKing | skelet", {PASS}, "mouseKing | skelet", 9},
    {"StunnedKingCallsNone", "mouseKing* | skelet", {PASS}, "mouseKing* | skelet", 2},
    {"FallenKingActsNoMore", "mouseKing | ox", {MIRROR}, "| ox", 0, RunHas(&Run::xp, 1)},
    {"MasterThiefTeachesTheOthers",
     "thiefMaster | skelet",
     {PASS},
     "thiefMaster | skelet",
     2,
     Owns("stone", ALL_STONES - 1)},
    {"ThievingBatTeachesItsNeighbours",
     "batThief | skelet | skelet",
     {PASS},
     "batThief | skelet | skelet",
     4,
     Owns("stone", ALL_STONES - 1)},
    {.name = "CatsWatchTheArrow",
     .board = "cat |",
     .moves = {PASS},
     .boardAfter = "cat |",
     .alsoInHand = {"arrowCat"}},
};

// In BombHitsNeighboursAndVessa the bomber falls at {1, 0}: the oxen beside and behind it drop to
// 6, she loses 3, and the ox at {0, 1} stays whole. KegHitsTheWholeBoard ends at the third row, so
// the fourth ox is unhurt. CurseStrikesOnceForBeingWoken gives it four turns and loses 4 once.
// MedusaPetrifiesWhoAimsAtHer still owns the arrow and has lost two further turns, three in all.
// The necromancer row expects the same board as before because the dead dummy is back.
// ArmouredHydraShowsItsNewHead also reads the animator, so life and view must agree.
const std::vector<Scenario> SPECIALS{
    {"HydraRegrowsInsteadOfBiting", "hydra |", {{"arrow", {0, 0}}}, "hydra/3 |"},
    {"WholeHydraBites", "hydra |", {{"arrow", {0, 0}}, PASS, PASS}, "hydra |", 4},
    {"ArmouredHydraShowsItsNewHead",
     "hydra/1* | pigArmor",
     {PASS},
     "hydra/2* | pigArmor",
     0,
     [] { EXPECT_EQ(Core::MonsterUtil::GetAnimator(RulesTest::Column(0)[0])->GetInteger("Life"), 2); }},
    {"CyclopIsOutOfReachUntilItEmerges", "cyclop |", {{"arrow", {0, 0}}, PASS}, "cyclop |", 5},
    {"DaggerFindsASubmergedCyclop", "cyclop |", {{"kriss", {0, 0}}}, "|"},
    {"CurseStrikesOnceForBeingWoken", "curse |", {PASS, {"arrow", {0, 0}}, PASS, PASS}, "curse |", 4},
    {"WokenCurseCanBeHurt", "curse |", {{"sword", {0, 0}}, {"sword", {0, 0}}}, "curse/1 |", 4},
    {"HopliteCoversHigherRanks", "hoplite1 | hoplite2", {{"axe", {0, 0}}}, "| hoplite2"},
    {"HoplitesFallInOrder", "hoplite1 | hoplite2", {{"axe", {0, 0}}, {"axe", {1, 0}}}, "|"},
    {"SulkingBearHoldsTheOtherBack", "bear | bear", {{"arrow", {0, 0}}}, "bear | bear", 2},
    {"HappyBearsLeaveTogether", "bear | bear", {{"axe", {0, 0}}}, "| shop", 0, RunHas(&Run::xp, 0)},
    {"ShapeshifterFollowsTheCard", "slip | ox", {{"arrow", {1, 0}}}, "archer/2 | ox/8", 1},
    {"ShapeshifterIgnoresACardWithoutMonster", "slip | ox", {{"stone", {1, 0}}}, "slip | ox/8"},
    {"MimicWakes", "mimicClose |", {{"arrow", {0, 0}}}, "mimic |", 4},
    {"NecromancerRaisesSkeletons", "dummy | necromancer", {{"arrow", {0, 0}}}, "dummy | necromancer"},
    {"TheDeadRiseInFrontOfTheStairs",
     "stairs dummy | necromancer",
     {{"arrow", {0, 1}}},
     "dummy stairs | necromancer"},
    {"DogsCallEachOtherBack", "dogA | dog", {{"arrow", {0, 0}}}, "dog | dog"},
    {"StruckAnvilArmsAMonster", "anvil | dummy", {{"arrow", {0, 0}}}, "anvil/2 | dummy/2"},
    {"MagicMeltsAnAnvil", "anvil |", {{"firebullet", {0, 0}}}, "|"},
    {"OwlTaxesEveryCard", "owl | ox", {{"arrow", {1, 0}}}, "owl | ox/8", 0, RunHas(&Run::xp, -1)},
    {"OneeyeStrikesAsItStepsUp", "dummy oneeye | ox", {{"arrow", {0, 0}}}, "oneeye | ox", 1, TurnsPassed(3)},
    {"BombHitsNeighboursAndVessa", "ox ox | bomber ox | ox", {{"arrow", {1, 0}}}, "ox/6 ox | ox/6 | ox/6", 3},
    {"BombsChain", "wall bomber | wall bomber | wall ox", {{"arrow", {0, 1}}}, "| | wall ox/6"},
    {"MirrorBlocksTheBombItSetsOff", "bomber | ox", {MIRROR}, "| ox/6"},
    {"KegHitsTheWholeBoard", "keg ox | ox ox ox ox", {{"arrow", {0, 0}}}, "ox/7 | ox/7 ox/7 ox/7 ox"},
    {"CutFireScorchesTheCellsBehind", "fire ox ox ox |", {{"arrow", {0, 0}}}, "ox/8 ox/8 ox |"},
    {"PandoraSpitsOutTheCardsMonster",
     "wall wall pandora",
     {{"arrow", {0, 2}}},
     "archer wall wall pandora",
     1},
    {"PandoraHasItsOwnForACardWithout", "wall wall pandora", {{"stone", {0, 2}}}, "dummy wall wall pandora"},
    {"JawKillsPandoraForTheStairs", "pandora |", {{"jaw", {0, 0}}}, "shop stairs |"},
    {"OnlyTheLastPandoraIsAnExit",
     "pandora | wall wall wall pandora",
     {{"jaw", {0, 0}}},
     "| wall wall wall pandora"},
    {"MedusaPetrifiesWhoAimsAtHer",
     "medusa |",
     {{"arrow", {0, 0}}},
     "medusa |",
     0,
     [] { TurnsPassed(3)(), Owns("arrow", 1)(); }},
    {"ShieldMeetsMedusasGaze", "medusa |", {SHIELD, {"arrow", {0, 0}}}, "medusa/1 |", 0, TurnsPassed(2)},
    {.name = "MirrorTurnsMedusaToStone",
     .board = "medusa |",
     .moves = {{"arrow", {0, 0}}},
     .boardAfter = "medusa/1# |",
     .arrange = [] { RulesTest::CurrentRun().mirror = 1; }},
};

// Names need to be unique within one table only: "Poison" here and "Poison" among the card effects
// differ by their prefix.
INSTANTIATE_TEST_SUITE_P(Actions, Scenarios, testing::ValuesIn(ACTIONS), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Specials, Scenarios, testing::ValuesIn(SPECIALS), testing::PrintToStringParamName());

}  // namespace
}  // namespace Vessa::Testing
