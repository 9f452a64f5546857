#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "platform/VideoAdManager.h"
#include "ui/screens/MenuTest.h"
#include "ui/screens/popups/SettingsPopupContent.h"
#include "ui/screens/stats/CollectionPage.h"

namespace Vessa::Testing {
namespace {

using Localization::LocalizationManager;

/// Walks through every menu and checks that each text on it exists and fits.
class MenuTexts : public MenuTest, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        Launch();
        LocalizationManager::Instance->SetCurrentLanguage(GetParam());
    }

    void Check(const Text& text) {
        EXPECT_THAT(text.text, testing::Not(testing::ContainsRegex("<\\?|#[0-9]([^0-9A-F]|$)")))
            << text.node.Path();
        EXPECT_FALSE(text.Overflows()) << text.node.Path() << ": " << text.text;
    }

    void Look(const std::string& name) {
        for (const Text* text : Scene::FindAll<Text>()) Check(*text);
        Shot(fmt::format("{}-{}-{}", GetParam(), _profileKind, name));
    }

    void LookAfter(const Node& clicked, const std::string& name) {
        Press(clicked);
        Look(name);
    }

    void TourTheNextRun() {
        LookAfter(Title().newGameButton.node, "newGame");
        Press(NewGame().memoriesTile.node);
        LookAfter(Memory("deck_fire").node, "memories");
        Press(Memories().backButton);
        Press(NewGame().friendsTile.node);
        LookAfter(Friend("shield").node, "companions");
        Press(Friends().backButton);
        LookAfter(NewGame().runTypeTile.node, "runTypes");
        Press(RunTypes().backButton);
        Press(NewGame().backButton);
    }

    void TourTheStatistics() {
        Press(Title().statsButton);
        for (const UI::StatsTabItem* tab : Stats().tabs.GetAllInChildren<UI::StatsTabItem>()) {
            Press(*tab);
            StepFor(5);
            if (const auto* page = tab->content.Get<UI::CollectionPage>()) {
                for (const Node* item : page->list.Children()) {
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

    std::string _profileKind = "empty";
};

TEST_P(MenuTexts, FitForANewPlayer) {
    Look("title");
    Press(Title().newGameButton);
    LookAfter(Modes().allItems[1]->node, "modes");
    Press(Modes().backButton);
    LookAfter(Title().settingsButton.node, "settings");
    LookAfter(Shown<UI::SettingsPopupContent>().aboutButton.node, "about");
    Press(Frame().closeButtonButton);
    LookAfter(Title().languageButton.node, "languages");
    Press(Frame().closeButtonButton);

    GivenProfile(0);
    TourTheNextRun();
    TourTheStatistics();
    OpenTile(NewGame().gameModeTile);
    Look("changeMode");
    Press(Frame().closeButtonButton);
    Views().nightmareModeUnlockedScreen->SetActive(true);
    Step();
    Look("nightmareUnlocked");
}

TEST_P(MenuTexts, FitForAVeteran) {
    _profileKind = "full";
    GivenProfile(1, 3).gameMode = Core::GameMode::Easy;
    GivenProfile(2, 6).gameMode = Core::GameMode::Nightmare;
    System::WriteFileAtomically(dataDirectory / "Saves/4.bin", "no save at all");
    Core::Profile& profile = GivenFullProfile(0);
    profile.activeMemories = {"deck_potion", "chestBig", "friend", "friend_2", "coin", "survive"};
    profile.activeFriends = {"fire", "stone", "magic"};
    profile.rewards = {Content().FindRewardByName("sword"), Content().FindRewardByName("coins"),
                       std::make_shared<Core::PowerReward>(*Content().powersByName.begin(), false)};
    Preferences::SetInt(KEY_VIDEO_COUNT, VIDEOS_FOR_FERRYMAN + 3);
    Preferences::SetInt(KEY_FERRYMAN, 1);
    TourTheNextRun();
    TourTheStatistics();

    StartRun();
    Core::GameUtil::BackToTitleScreenAfterGameEnd();
    StepFor(1);
    Look("title");
    LookAfter(Title().newGameButton.node, "startOver");
    Press(Title().confirmNewGameScreen.Require("NewGame_keepRun"));
    LookAfter(Title().profilesButton.node, "profiles");
    LookAfter(Slot(1).node, "profile");
    LookAfter(Profiles().deleteProfileButton.node, "deleteProfile");
}

INSTANTIATE_TEST_SUITE_P(In, MenuTexts, testing::ValuesIn(LocalizationManager::LANGUAGES),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Vessa::Testing
