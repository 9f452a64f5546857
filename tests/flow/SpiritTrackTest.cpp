/*
 * Plays the track of riddles behind the portal stairs and checks what it gives back to the run.
 * SetUp notes the entry floor, its index and her own cards, then enters the track and reads its
 * lesson. The tests win or lose riddles on small made-up boards, where each result passes through
 * the progression screen, and finally compare the run with what was noted. The notes must be taken
 * before the stairs are used, since the track deals a hand of its own.
 */
#include "flow/FlowTest.h"
#include "flow/RunLifecycle.h"
#include "ui/run/PortalModeProgressionScreen.h"

namespace Vessa::Testing {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class SpiritTrack : public FlowTest {
protected:
    void SetUp() override {
        StartRun();
        entry = &GivenFloorWith([](const Core::Floor& floor) { return floor.portal != 0; });
        entryIndex = CurrentRun().currentFloorIndex;
        cards = AllCards();

        ClickStairs("stairsPortal");
        // The stairs are used again before the click has played out, and the tests still expect to
        // begin on the first riddle.
        Floors().UseStairs(*Content().FindMonsterByName("stairsPortal"));
        Settle();
        Shot("spirit_lesson");
        lesson = ReadLesson();
    }

    // Deck and hand are joined because cards may have moved between them; comparisons therefore
    // ignore the order.
    static Names AllCards() {
        Names all = DeckNames();
        for (const std::string& name : HandNames()) all.push_back(name);
        return all;
    }

    // The arrow removes the only monster and wins the riddle. Taking the coin first is what earns
    // the crystal, so without it the riddle is won but incomplete.
    void WinRiddle(bool withCrystal) {
        GivenBoard({{"skelet"}, {"coin_1"}, {}});
        GivenHand({"arrow"});
        if (withCrystal) Take(1);
        Select("arrow");
        ClickCell({0, 0});
        WatchTheScreen("spirit_won");
    }

    // One arrow leaves the skelet in the other lane standing, and that costs a life.
    void LoseALife() {
        GivenBoard({{"skelet"}, {"skelet"}, {}});
        GivenHand({"arrow", "arrow"});
        Select("arrow");
        ClickCell({0, 0});
        WatchTheScreen("spirit_lost");
    }

    // The screen comes up after a win and after a lost life alike. Settle then carries on to
    // whatever floor follows.
    void WatchTheScreen(const std::string& shot) {
        ASSERT_TRUE(
            StepUntil([] { return Views().portalModeProgressionScreen->content.ActiveInHierarchy(); }));
        StepFor(1.5f);
        Shot(shot);
        Settle();
    }

    const Core::Floor* entry = nullptr;
    int entryIndex = 0;
    Names cards;
    Names lesson;
};

TEST_F(SpiritTrack, SolvedItEndsOnTheRewardFloorWithHerOwnCards) {
    EXPECT_THAT(lesson, Contains("Tutorial_spiritTrack_1"));
    for (int k = 0; k < Core::Constants::Instance->PORTAL_LEVEL_COUNT; ++k) {
        // With a portal value of 5, the riddles would have the levels 4, 5, 6 and so on.
        EXPECT_EQ(CurrentRun().CurrentFloor()->lvl, entry->portal - 1 + k);
        EXPECT_EQ(HandNames().size(), CurrentRun().CurrentFloor()->cards.size());
        EXPECT_THAT(DeckNames(), IsEmpty());
        WinRiddle(true);
    }
    Shot("spirit_reward");
    EXPECT_THAT(ReadLesson(), Contains("Tutorial_spiritReward_allCrystals"));
    EXPECT_EQ(FloorName(), std::to_string(entry->portal) + "P");
    EXPECT_FALSE(CurrentRun().portalMode);
    EXPECT_THAT(AllCards(), UnorderedElementsAreArray(cards));

    ClickStairs();
    StepFor(2);
    Shot("map_after_spirit_track");
    EXPECT_EQ(CurrentRun().currentFloorIndex, entryIndex + 1);
}

TEST_F(SpiritTrack, AMissedCrystalHalvesTheReward) {
    // Only the second riddle is won without its crystal, and that alone changes the message.
    for (int k = 0; k < Core::Constants::Instance->PORTAL_LEVEL_COUNT; ++k) WinRiddle(k != 1);
    EXPECT_THAT(ReadLesson(), Contains("Tutorial_spiritReward_someCrystals"));
}

TEST_F(SpiritTrack, EachHitRestartsTheRiddleAndTheLastSendsHerOn) {
    const Names dealt = HandNames();
    const int health = CurrentRun().currentHealth;
    // With three lives this runs for 2 and 1 left; the call after the loop takes the last one.
    for (int lives = Core::Constants::Instance->PORTAL_MAX_HEALTH - 1; lives > 0; --lives) {
        LoseALife();
        EXPECT_EQ(CurrentRun().portalHealth, lives);
        // LoseALife replaced the hand with arrows, so equal names mean that the riddle was dealt
        // anew.
        EXPECT_EQ(HandNames(), dealt);
        EXPECT_FALSE(Tutorial().IsActive());
    }
    LoseALife();

    EXPECT_FALSE(CurrentRun().portalMode);
    EXPECT_EQ(CurrentRun().currentFloorIndex, entryIndex + 1);
    // The entry floor keeps its place in the run: she moves past it without a reward floor.
    EXPECT_EQ(CurrentRun().floors[static_cast<std::size_t>(entryIndex)], entry);
    EXPECT_EQ(CurrentRun().currentHealth, health);
    EXPECT_THAT(AllCards(), UnorderedElementsAreArray(cards));
}

TEST_F(SpiritTrack, ItGoesOnAfterARestartOfTheProgram) {
    WinRiddle(true);
    const std::string riddle = FloorName();
    const Names dealt = HandNames();

    // The program restarts on the second riddle, so her own cards must come through the save as
    // well to be there at the end.
    Launch();
    Core::GameUtil::ContinueGame();
    Settle();
    EXPECT_EQ(FloorName(), riddle);
    EXPECT_EQ(HandNames(), dealt);
    while (CurrentRun().portalMode) WinRiddle(true);
    EXPECT_THAT(AllCards(), UnorderedElementsAreArray(cards));
}

}  // namespace
}  // namespace Vessa::Testing
