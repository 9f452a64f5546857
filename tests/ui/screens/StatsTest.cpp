/*
 * Tests the statistics screens: how progress is counted, what an entry reveals, how the lists fill
 * and empty, and where the back button leads. OpenTab takes a test to a page from the title or
 * from a run, and waits a second for it to fill. Found content is set in the profile beforehand,
 * since the pages show what the profile holds.
 */
#include "flow/CinematicController.h"
#include "localization/LocalizationManager.h"
#include "ui/hud/ChronosTimer.h"
#include "ui/screens/MenuTest.h"
#include "ui/screens/stats/CollectionPage.h"
#include "ui/screens/stats/ProgressionContent.h"
#include "ui/screens/stats/StatsItems.h"

namespace Vessa::Testing {
namespace {

using testing::HasSubstr;

class Statistics : public MenuTest {
protected:
    // For tabs that hold a collection; the result of Get is dereferenced without a check.
    static UI::CollectionPage& PageOf(const UI::StatsTabItem& tab) {
        return *tab.content.Get<UI::CollectionPage>();
    }

    UI::CollectionPage& OpenTab(const UI::StatsTabItem& tab) {
        // During a run the screen is opened from the menu, so the title's button is pressed only
        // if the statistics aren't showing yet.
        if (!Visible(Stats())) Press(Title().statsButton);
        Press(tab);
        StepFor(1);
        return PageOf(tab);
    }
};

TEST_F(Statistics, ProgressRunsFromNothingToEverythingAndRoundsDown) {
    Launch();
    const auto percentage = UI::StatsScreen::GetOverallProgressionPercentage;
    EXPECT_EQ(percentage(nullptr), "0%");
    // Without a profile the screen must not stay open, even when it is switched on directly.
    Views().statsScreen->SetActive(true);
    EXPECT_FALSE(Visible(Stats())) << "there is no profile to show";

    EXPECT_EQ(percentage(&GivenProfile(0)), "0%");
    EXPECT_EQ(percentage(&GivenFullProfile(1)), "100%");
    // One missing power has to cost the full mark: a value such as 99.8 is shown as 99%, not
    // rounded up to 100%.
    Profile().acquiredPowers.pop_back();
    EXPECT_EQ(percentage(&Profile()), "99%");
    // 3725.9 seconds are 3600 + 120 + 5.9. The fraction is dropped, and the seconds carry no unit.
    EXPECT_EQ(UI::ProgressionContent::FormatPlayTime(3725.9f), "1h2m5");
}

TEST_F(Statistics, OnlyWhatWasFoundIsDescribedAndALongListScrolls) {
    GivenProfile(0).statistics.playedCardCounts = {{"sword", 12}};
    UI::CollectionPage& cards = OpenTab(Stats().cardsTabItem);
    // The tab counts different cards, not plays, so twelve plays of the sword make 1. The 12
    // appears in the description.
    EXPECT_EQ(Stats().cardsTabItem.progressionText.text, fmt::format("1/{}", Content().cardsByName.size()));
    Hover(cards.list.Require("sword"));
    EXPECT_THAT(cards.text.text, HasSubstr("12"));
    Hover(cards.list.Child(1));
    EXPECT_EQ(cards.text.text, Localization::Translate("Stats_unknown"));

    // The last entry exists only once the list is complete, so that is awaited before it is looked
    // up and scrolled to.
    ASSERT_TRUE(StepUntil([&] { return cards.list.Children().size() == Content().cardsByName.size(); }));
    Step();
    const Node& last = *cards.list.Children().back();
    EXPECT_FALSE(Input::PointOn(last));
    Input::Scroll(-100);
    Step(2);
    EXPECT_TRUE(Input::PointOn(last));
}

TEST_F(Statistics, APageStopsFillingWhenLeftAndTheTabIsRemembered) {
    GivenProfile(0);
    UI::CollectionPage& monsters = OpenTab(Stats().monstersTabItem);
    OpenTab(Stats().friendsTabItem);
    // More than a second has passed since the tab was left. Had the page gone on filling, it would
    // hold entries again.
    EXPECT_EQ(monsters.list.ChildCount(), 0);

    Press(Stats().backButton);
    Press(Title().statsButton);
    // The tab isn't pressed this time; its full list shows that the screen opened on it by itself.
    EXPECT_EQ(PageOf(Stats().friendsTabItem).list.Children().size(), Content().friends.size());
}

TEST_F(Statistics, AnIconThatHasNotLoadedShowsNoPicture) {
    GivenFullProfile(0);
    // The powers are found but their pictures are taken away, as if loading hadn't finished. The
    // entry must then have no sprite.
    Core::DataManager::Instance->preloadedPowersDict.clear();
    EXPECT_EQ(OpenTab(Stats().powersTabItem).list.Child(0).Get<UI::StatsItem>()->image.sprite, nullptr);
}

TEST_F(Statistics, AFoundMemoryPlaysAgainAndLeadsBack) {
    GivenProfile(0, 1);
    UI::CollectionPage& memories = OpenTab(Stats().memoriesTabItem);
    // One memory is found, named "0", so the entry at index 1 is still unknown and plays nothing.
    Press(memories.list.Child(1));
    EXPECT_EQ(Game().cinematicController->PlayingCinematic(), nullptr);
    Press(memories.list.Child(0));
    EXPECT_NE(Game().cinematicController->PlayingCinematic(), nullptr);
    Settle();
    EXPECT_TRUE(Visible(memories));
    Press(Stats().backButton);
    EXPECT_TRUE(Visible(Title()));
}

TEST_F(Statistics, ATimedRunWaitsWhileTheyAreOpen) {
    StartQuietRun({.runType = Core::RunType::Chronos});
    Profile().unlockedMemories = {"0"};
    ClickMenu("Menu_statistics");
    // Read once the statistics are open. The steps until the comparison take at least 2.4 seconds,
    // so a running clock would miss the tolerance of 0.2.
    const float remaining = CurrentRun().remainingTime;
    Step();
    Press(OpenTab(Stats().memoriesTabItem).list.Child(0));
    Settle();
    EXPECT_NEAR(CurrentRun().remainingTime, remaining, 0.2f);

    // Opened from a run, the screen leads back to the run and its timer, not to the title.
    Press(Stats().backButton);
    EXPECT_TRUE(Visible(*Views().chronosTimer));
    EXPECT_TRUE(Views().IsInteractionPermitted());
}

}  // namespace
}  // namespace Vessa::Testing
