/*
 * Checks the rules that turn powers, companions, signs, memories and game mode into numbers and
 * card properties. Each test arranges the run and profile through the fixture, then asks a core
 * function or a freshly made card or monster for the result. The larger tests walk tables of
 * cases, where each round must overwrite what the previous one left in the shared run and profile.
 */
#include "core/ObjectPooler.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/RunInit.h"
#include "core/generation/FloorGeneration.h"
#include "core/rules/GameUtil.h"
#include "core/rules/PowerUtil.h"
#include "foundation/Collections.h"
#include "support/game/RulesTest.h"

namespace Vessa::Testing {
namespace {

using namespace Core;
using Cards = PlayerCardsController;

class Formulas : public RulesTest {
protected:
    // Both lists are replaced whole, so leaving out the friends clears those of the case before.
    void With(const Names& powers, const Names& friends = {}) {
        CurrentRun().activePowers = powers;
        Profile().activeFriends = friends;
    }
    // The lookup is dereferenced at once, so the name must exist in the loaded content.
    static CardPtr Instance(const std::string& card) {
        return ObjectPooler::GetCardInstance(*Content().FindCardByName(card));
    }
};

TEST_F(Formulas, MonsterDamage) {
    // The order of the fields matters, as several cases fill them by position; the others name the
    // fields they need and leave the rest at their defaults.
    struct Case {
        const char* what;
        const char* board;
        int damage;
        Names powers = {};
        Names friends = {};
        Names hand = {"stone"};
        GameMode mode = GameMode::Normal;
        bool crowned = false;
    };
    // On a board, | parts the columns, names run from front to back and * marks a stunned monster.
    // A lion doubles 5 to 10 only when directly beside and awake. Next to a lionBoss the result is
    // 15, so the factors 2 and 3 are not multiplied into 30. The crowned case has two doublings,
    // then armour, then the lion: 5 * 2 * 2 = 20, minus 1 is 19, times 2 is 38; taking armour off
    // last would give 39.
    const Case cases[] = {
        {"plain", "skeletA |", 5},
        {.what = "an exact share is not rounded up",
         .board = "skeletA |",
         .damage = 3,
         .mode = GameMode::Easy},
        {.what = "any other is", .board = "skelet |", .damage = 2, .mode = GameMode::Easy},
        {.what = "hydras have their own modifier", .board = "hydra |", .damage = 2, .mode = GameMode::Easy},
        {"one for each card", "tallyman |", STONES + 1},
        {"armour", "skeletA |", 4, {"armor"}},
        {"better armour", "skeletA |", 3, {"armor", "armor-2"}},
        {"light blows pass armour", "skelet |", 2, {"armor-2"}},
        {"shields in hand", "skeletA |", 3, {"shieldBlock"}, {}, {"shield", "shieldGold"}},
        {"never block it all", "skelet |", 1, {"shieldBlock"}, {}, Names(3, "shield")},
        {"a lion beside it", "skeletA | lion", 10},
        {"a stunned one", "skeletA | lion*", 5},
        {"one further off", "skeletA | wall lion", 5},
        {"the best multiplier alone", "skeletA lion | wall lionBoss", 15},
        {"a boss out of sight", "skeletA | wall wall wall lionBoss", 5},
        {"armour comes after doublings and before the lion",
         "skeletA | lion",
         (5 * 2 * 2 - 1) * 2,
         {"armor"},
         {"shield"},
         {"stone"},
         GameMode::Normal,
         true},
        {"the fleece", "skeletA | lion", 1, {}, {}, {"goldenFleece"}},
        {"the fleece and the tactician", "skeletA |", 9, {}, {"tactic"}, {"goldenFleece"}},
        {"the tactician spares thefts", "thief |", 2, {}, {"tactic"}},
    };
    Start();
    for (const Case& c : cases) {
        Given(c.board, c.hand);
        With(c.powers, c.friends);
        // The mode is set after the board is built, so the damage has to follow the mode at the
        // time of asking. In Easy the 5 of skeletA becomes exactly 3, which a careless rounding up
        // would turn into 4.
        Profile().gameMode = c.mode;
        if (c.crowned) Column(0)[0]->crown = Monster::Crown::blueStar;
        EXPECT_EQ(GameUtil::GetMonsterDamage(*Column(0)[0], true), c.damage) << c.what;
    }
    // This monster was never placed, so the formula must cope without a position. The friends and
    // mode of the last case still apply here.
    EXPECT_EQ(GameUtil::GetMonsterDamage(*FloorGeneration::InstantiateMonster("thief"), false), 2)
        << "on no cell";
}

TEST_F(Formulas, PowersChangeCardsUntilSheIsSilenced) {
    struct Case {
        const char* power;
        const char* card;
        const char* image;
        // The lambdas capture nothing, which is what lets them be stored as plain function
        // pointers.
        bool (*changed)(const Card&);
    };
    const Case cases[] = {
        {"magicBow", "arrow", "arrow_fast", [](const Card& c) { return c.replay; }},
        {"arrowDouble", "arrow", "arrow_2",
         [](const Card& c) { return c.range == Card::Range::arrowDouble; }},
        {"arrowDouble-2", "arrow", "arrow_3",
         [](const Card& c) { return c.range == Card::Range::arrowTriple; }},
        {"strongSteal", "steal", "steal", [](const Card& c) { return c.replay; }},
        {"flyingDagger", "kriss", "kriss", [](const Card& c) { return c.row == Card::Row::medium; }},
        {"biggerBomb", "bomb", "bomb",
         [](const Card& c) { return c.replay && c.range == Card::Range::crossBig; }},
        {"tacticWhip", "whip", "whip_tactic", [](const Card& c) { return c.damage == 1; }},
        {"magicFire", "fireball", "fireball_magic", [](const Card& c) { return c.replay; }},
        {"firePower", "firebullet", "firebullet_power", [](const Card& c) { return c.damage == 2; }},
        {"stunThunder", "thunder", "thunder_stun", [](const Card& c) { return c.stun == 2; }},
        {"stunAxe", "axeTolvar", "axeTolvar_stun", [](const Card& c) { return c.stun == 2; }},
        {"bounceShield", "shield", "shield_bounce",
         [](const Card& c) { return c.replay && c.row == Card::Row::both; }},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        With({c.power});
        // The round before ended silenced, and this must be lifted before the hand is dealt and
        // the card is judged.
        Game().playerController->SetSilenced(0);
        GivenHand({c.card});
        EXPECT_TRUE(c.changed(*CurrentRun().hand[0]));
        // The image is asked for by card name alone, so it has to come from the run's powers and
        // must be read before she is silenced.
        EXPECT_EQ(Cards::GetCardImageName(c.card, false), c.image);
        Game().playerController->SetSilenced(1);
        // The hand is not dealt again: silence has to reach the card that is already held.
        EXPECT_FALSE(c.changed(*CurrentRun().hand[0]));
    }
}

TEST_F(Formulas, CompanionsSignsAndOtherCardsChangeCards) {
    Start({.friends = {"jump", "fireBat"}});
    Profile().sign = Content().FindSignByName("snake");
    // Friends, sign and the other cards are all in place before the first Instance call, because
    // the checks read newly made cards.
    GivenDeck({"rage", "tacticTrap"});
    EXPECT_EQ(Instance("sword")->row, Card::Row::medium);
    EXPECT_EQ(Instance("fireball")->row, Card::Row::both);
    EXPECT_EQ(Instance("arrow")->damage, 2);
    EXPECT_EQ(Instance("thunder")->damage, 2);
    EXPECT_TRUE(Instance("trap")->extraTurn);
}

TEST_F(Formulas, AReflectCardIsReplayedAsWhatItCopies) {
    Start();
    const CardPtr reflect = Instance("reflect");
    EXPECT_FALSE(GameUtil::IsReplayable(*Instance("sword"), *reflect));
    // The copied card is swordGold while the one asked about is a plain sword, so the match is not
    // by identical name.
    reflect->reflectedCardName = "swordGold";
    EXPECT_TRUE(GameUtil::IsReplayable(*Instance("sword"), *reflect));
}

TEST_F(Formulas, MonstersFollowTheModeAndTheSign) {
    Start({.mode = GameMode::Easy});
    Profile().sign = Content().FindSignByName("cat");
    EXPECT_EQ(FloorGeneration::InstantiateMonster("elephant")->life, 2);
    EXPECT_EQ(FloorGeneration::InstantiateMonster("anvil")->life, 3);
    EXPECT_EQ(FloorGeneration::InstantiateMonster("dog")->life, 1);
    EXPECT_EQ(FloorGeneration::InstantiateMonster("skelet")->name, "cat");
    // The sign stays on the profile, but in portal mode it no longer turns a skelet into a cat.
    CurrentRun().portalMode = true;
    EXPECT_EQ(FloorGeneration::InstantiateMonster("skelet")->name, "skelet");
}

TEST_F(Formulas, ChestsOfferWhatThereIsAndAlwaysAPotionForTolvar) {
    Start({.memories = {"one_more_pack"}});
    EXPECT_EQ(Cards::GetChestPacks(false, 2).size(), 4u);
    EXPECT_EQ(Cards::GetChestPacks(true, 1).size(), 1u);
    // GetIndex gives -1 for a pack that is not offered, and otherwise its place in the list; on
    // floor 21 the potion must be at 0.
    EXPECT_EQ(Cards::GetIndex(Cards::GetChestPacks(false, 2), "potion"), -1);
    GivenFloor("21");
    EXPECT_EQ(Cards::GetIndex(Cards::GetChestPacks(false, 1, 1), "potion"), 0);
}

TEST_F(Formulas, TurnStartPowersHealAndFetchAPotion) {
    Start();
    With({"swordRegeneration", "swordRegeneration-2", "autoPotion"});
    // The two sword cards raise health from 6 to 10 under the two regeneration powers; the axes
    // must not add to that.
    Given("ox |", {"sword", "swordGold", "axe", "axe", "axe"});
    GivenDeck({"stone", "potion"});
    GivenHealth(6, FULL_HEALTH);
    EndTurn();
    EXPECT_EQ(CurrentRun().currentHealth, 10);
    // The potion leaves the deck although the stone is listed before it.
    EXPECT_EQ(DeckNames(), Names{"stone"});
}

TEST_F(Formulas, GrantedCardsOverflowIntoTheDeck) {
    Start();
    With({"swordFloor"});
    // Nine cards leave room for one under the limit of ten. Of the two swords granted, one fills
    // the hand and the other goes to the deck, so both are still owned.
    GivenHand(Names(9, "axe"));
    PowerUtil::HandleSwordFloorPower();
    EXPECT_EQ(HandNames().size(), 10u);
    EXPECT_EQ(Owned("sword"), 2);
}

TEST_F(Formulas, TheLessonsCardsComeFirstAndNoneIsLost) {
    Start();
    GivenDeck({"sword", "stone", "sword", "arrow", "sword", "sword", "axe"});
    RunInit::PrepareDeckForTutorial(CurrentRun());
    // The axe, the arrow and three swords move to the front; the stone and the fourth sword
    // follow. Seven cards go in and seven come out.
    EXPECT_EQ(DeckNames(), (Names{"axe", "arrow", "sword", "sword", "sword", "stone", "sword"}));
}

TEST_F(Formulas, AChallengeFailsAtItsLimitAndIsMetAtItsGoal) {
    Start();
    // Floors count from index 0, so index 1 reaches floor 2. Turn 9 is still before turn 10, and
    // turn 10 already fails. One card type played is exactly the maximum and does no harm.
    const Achievement challenge{.reachFloor = 2, .beforeTurn = 10, .maxCardTypes = 1};
    CurrentRun().wholeRunTurnNumber = 9;
    CurrentRun().playedCardNames = {"axe"};
    EXPECT_FALSE(challenge.IsFailed() || challenge.IsCompleted());
    CurrentRun().currentFloorIndex = 1;
    EXPECT_TRUE(challenge.IsCompleted());
    CurrentRun().wholeRunTurnNumber = 10;
    EXPECT_TRUE(challenge.IsFailed());
}

}  // namespace
}  // namespace Vessa::Testing
