/*
 * Tours the menus in each language, once as a new player and once as a veteran, checking the texts
 * and taking screenshots on the way. Both tests share the tours of the loadout and the statistics,
 * which start and end at the title screen. The start-up test stands apart: it sets the language as
 * a preference and starts the application itself, so it replaces the usual SetUp with an empty
 * one.
 */
#include "app/Application.h"
#include "flow/RunLifecycle.h"
#include "foundation/PreferenceKeys.h"
#include "platform/VideoAdManager.h"
#include "ui/TextsTest.h"
#include "ui/screens/popups/SettingsPopupContent.h"
#include "ui/screens/stats/CollectionPage.h"

namespace Vessa::Testing {
namespace {

/// Walks through every menu and checks that each text on it exists and fits.
class MenuTexts : public TextsTest {
protected:
    /// Points at every memory or companion. Their lines take the height they need, on a plate that does not.
    void ReadAll(const UI::LoadoutScreen& screen) {
        for (const UI::LoadoutItem* item : screen.board.GetAllInChildren<UI::LoadoutItem>()) {
            Hover(item->node);
            // The lines for the item under the pointer are measured after a frame has passed.
            Step();
            float height = 0;
            for (const Text* line : screen.infoTextsContainer.GetAllInChildren<Text>()) {
                Check(*line);
                height += line->PreferredSize().y;
            }
            // The lines together must leave 24 units of the plate free: on a plate 200 high they
            // may take 176. The first line is printed to tell which item failed.
            EXPECT_LE(height, screen.infoTextsContainer.Parent()->size.y - 24) << screen.infoTextLine1.text;
        }
    }

    // Needs a profile and no run, and leaves through the back buttons so that the next tour finds
    // the title again.
    void TourTheNextRun() {
        LookAfter(Title().newGameButton.node, "newGame");
        Press(NewGame().memoriesTile.node);
        LookAfter(Memory("deck_fire").node, "memories");
        ReadAll(Memories());
        Press(Memories().backButton);
        Press(NewGame().friendsTile.node);
        LookAfter(Friend("shield").node, "companions");
        ReadAll(Friends());
        Press(Friends().backButton);
        LookAfter(NewGame().runTypeTile.node, "runTypes");
        Press(RunTypes().backButton);
        Press(NewGame().backButton);
    }

    void TourTheStatistics() {
        Press(Title().statsButton);
        for (const UI::StatsTabItem* tab : Stats().tabs.GetAllInChildren<UI::StatsTabItem>()) {
            Press(*tab);
            // Pages fill up over several frames, and the loop below visits just the entries that
            // are there by now.
            StepFor(5);
            if (const auto* page = tab->content.Get<UI::CollectionPage>()) {
                for (const Node* item : page->list.Children()) {
                    // Selected directly instead of by hovering, so that entries scrolled out of
                    // view are reached as well. Each is released before the next one is selected.
                    item->Get<UI::ManualNavigationItem>()->SetNavigationItemSelected(true);
                    Check(page->text);
                    item->Get<UI::ManualNavigationItem>()->SetNavigationItemSelected(false);
                }
                Hover(page->list.Child(1));
                StepFor(0.2f);
            }
            Look(tab->node.name);
        }
        Press(Stats().backButton);
    }
};

TEST_P(MenuTexts, FitForANewPlayer) {
    Look("title");
    Press(Title().newGameButton);
    LookAfter(Modes().allItems[1]->node, "modes");
    // The screen shows the text of one mode at a time, so the keys are put through its label in
    // turn, whether or not their mode can be chosen now.
    CheckKeys(Modes().infoText, KeysStartingWith("Mode_"));
    Press(Modes().backButton);
    LookAfter(Title().settingsButton.node, "settings");
    LookAfter(Shown<UI::SettingsPopupContent>().aboutButton.node, "about");
    Press(Frame().closeButtonButton);
    LookAfter(Title().languageButton.node, "languages");
    Press(Frame().closeButtonButton);

    // The steps above need a game without a profile, where the new game button leads to the
    // difficulty. From here on it leads to the loadout.
    GivenProfile(0);
    TourTheNextRun();
    TourTheStatistics();
    OpenTile(NewGame().gameModeTile);
    Look("changeMode");
    Press(Frame().closeButtonButton);
    // Switched on by hand, which spares the test from earning the mode.
    Views().nightmareModeUnlockedScreen->SetActive(true);
    Step();
    Look("nightmareUnlocked");
}

TEST_P(MenuTexts, FitForAVeteran) {
    // Keeps these screenshots from replacing those of the new player, which use some of the same
    // names.
    shotPrefix = "veteran-";
    GivenProfile(1, 3).gameMode = Core::GameMode::Easy;
    GivenProfile(2, 6).gameMode = Core::GameMode::Nightmare;
    // An unreadable file for slot 4. With slot 3 empty and the others filled, the profile list
    // shows all three kinds of slot.
    System::WriteFileAtomically(dataDirectory.path / "Saves/4.bin", "no save at all");
    // Made last, because the latest profile is the current one.
    Core::Profile& profile = GivenFullProfile(0);
    profile.activeMemories = {"deck_potion", "chestBig", "friend", "friend_2", "coin", "survive"};
    profile.activeFriends = {"fire", "stone", "magic"};
    profile.rewards = {Content().FindRewardByName("sword"), Content().FindRewardByName("coins"),
                       std::make_shared<Core::PowerReward>(*Content().powersByName.begin(), false)};
    Preferences::SetInt(KEY_VIDEO_COUNT, VIDEOS_FOR_FERRYMAN + 3);
    Preferences::SetInt(KEY_FERRYMAN, 1);
    TourTheNextRun();
    TourTheStatistics();

    // Comes after the tours, which can't pass the title while a run is in progress. Going back to
    // the title keeps the run, so a new game then asks whether to start over.
    StartRun();
    Core::GameUtil::BackToTitleScreenAfterGameEnd();
    StepFor(1);
    Look("title");
    LookAfter(Title().newGameButton.node, "startOver");
    Press(Title().confirmNewGameScreen.Require("NewGame_keepRun"));
    LookAfter(Title().profilesButton.node, "profiles");
    for (const UI::ProfileItem* slot : Profiles().profileItems) {
        LookAfter(slot->node, "profile" + slot->node.name);
        // Back to the list, as the next slot can't be clicked while this one is zoomed.
        Press(Profiles().backButton);
    }
    Press(Slot(1));
    LookAfter(Profiles().deleteProfileButton.node, "deleteProfile");
    const Node& yes = Frame().content->node.Require("Profile_delete");
    // The answer appears after a delay. Pressing it leads to the second question, where the test
    // ends with the profile still in place.
    ASSERT_TRUE(StepUntil([&] { return yes.ActiveInHierarchy(); }));
    LookAfter(yes, "deleteProfileAgain");
}

// Each language becomes a test of its own with its name at the end, such as
// In/MenuTexts.FitForAVeteran/De.
INSTANTIATE_TEST_SUITE_P(In, MenuTexts, TextsTest::Languages(), TextsTest::LanguageName);

class StartUpTexts : public TextsTest {
    // The inherited SetUp would launch the game before the language preference is written.
    void SetUp() override {}
};

TEST_P(StartUpTexts, Fit) {
    Preferences::SetString(KEY_LANGUAGE, std::string(GetParam()));
    App::Start();
    StepFor(5);
    // Makes sure the advice is on the screen; otherwise Look could pass on a different one.
    EXPECT_THAT(Scene::FindAll<Text>(),
                testing::Contains(testing::Field(&Text::text, Localization::Translate("Start_advice"))));
    Look("advice");
}

INSTANTIATE_TEST_SUITE_P(In, StartUpTexts, TextsTest::Languages(), TextsTest::LanguageName);

}  // namespace
}  // namespace Vessa::Testing
