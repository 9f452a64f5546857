/*
 * Walks through the screens, popups and panels of a run in each language of the suite and checks
 * that their texts exist and fit. Look examines the screen as it stands, while Check, CheckKeys
 * and CheckFilled put many texts through one text field without playing to each. Info panels that
 * grow with their text are held above a limit, often the top of the button below them. Waits
 * before a look let animations get ahead. The last test instead switches the language in the
 * middle of a run and searches the scene for English left behind.
 */
#include <regex>

#include "content/Rewards.h"
#include "core/PlayerController.h"
#include "core/rules/Chests.h"
#include "core/rules/Progression.h"
#include "flow/CinematicController.h"
#include "flow/LevelController.h"
#include "flow/TutorialController.h"
#include "platform/AdRevivePanel.h"
#include "platform/StoreStartup.h"
#include "platform/VideoAdManager.h"
#include "ui/Descriptions.h"
#include "ui/TextsTest.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/controls/Alerts.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/PlusButton.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/UIManager.h"
#include "ui/popups/AchievementCompletedPopupContent.h"
#include "ui/popups/DeckPopupContent.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PowerGainPopupContent.h"
#include "ui/popups/SkillLevelUpPopupContent.h"
#include "ui/popups/SkillPopupContent.h"
#include "ui/popups/TolvarHelpPopupContent.h"
#include "ui/run/CinematicScreen.h"
#include "ui/run/GameOverPanel.h"
#include "ui/run/MapUI.h"
#include "ui/run/PortalModeProgressionScreen.h"
#include "ui/run/RewardsPanel.h"
#include "ui/run/TutorialMessagePanel.h"
#include "ui/screens/popups/FriendsPopupContent.h"
#include "ui/screens/popups/SettingsPopupContent.h"

namespace Vessa::Testing {
namespace {

namespace GameUtil = Core::GameUtil;
using Core::GameOverCause;
using Localization::Translate;

/// A count with as many digits as any that the texts are given.
constexpr int LARGE_COUNT = 88;

/// Opens everything that a run can show and checks that each text on it exists and fits.
class RunTexts : public TextsTest {
protected:
    // Switches on many features at once so that the hud is crowded when it is looked at: a full
    // profile, a timed run, a memory, two friends, learnt skills and the highest trick counter.
    // The last skill is left without a level.
    void StartVeteranRun() {
        GivenFullProfile(0);
        StartQuietRun(
            {.runType = Core::RunType::Chronos, .memories = {"reroll"}, .friends = {"fire", "stone"}});
        for (int skill = 0; skill < std::ssize(Content().skills) - 1; ++skill)
            CurrentRun().SetSkillLevel(skill, 2);
        CurrentRun().SetTrickCounter(GameUtil::GetMaxTrickCounter());
    }

    // Clears the frame first, so the look shows this popup alone. A popup that needs data must
    // have been given it by InitContent or SetData before.
    template <class Popup>
    Popup& Open() {
        Frame().Discard();
        Frame().FindContent<Popup>()->Open();
        return Seen<Popup>();
    }

    // Serves also for popups that the game has opened by itself, such as the chest. The wait lets
    // the opening animation end before the look, which is named after the popup's node.
    template <class Popup>
    Popup& Seen() {
        Popup& popup = Shown<Popup>();
        StepFor(1.5f);
        Look(popup.node.name);
        return popup;
    }

    /// The panel grows with its text, but must not reach down to `limit`.
    static void CheckPanel(const UI::InfoPanel& panel, float limit) {
        for (const Text* line : panel.node.GetAllInChildren<Text>()) Check(*line);
        // Takes the panel's position as its top edge with y pointing up: a panel at 700 with a
        // plate 100 high ends at 600, which clears a limit of 590.
        const float bottom = panel.node.WorldPosition().y - panel.plate.size.y;
        EXPECT_GE(bottom, limit) << panel.node.Path() << ": " << panel.textLine1.text;
    }

    static void CheckCardsOn(UI::InfoPanel& panel, float limit) {
        // Each card is a copy, so the flags set below never reach the content.
        for (Core::Card card : Content().cardsByName) {
            for (const auto& [burning, wet] : {std::pair(true, false), {false, true}, {false, false}}) {
                // Only cards in the hand burn or get soaked.
                if ((burning || wet) && &panel != Views().infoPanel) continue;
                card.burning = burning;
                card.wet = wet;
                GameUtil::DisplayCardInfo(panel, &card);
                CheckPanel(panel, limit);
            }
        }
    }

    // Leaves the content in the text, so a screen is looked at before its texts are filled.
    static void CheckFilled(Text& text, std::string content) {
        text.text = std::move(content);
        Check(text);
    }

    static float TopOf(const Button& button) { return button.node.WorldRect().max.y; }
};

TEST_P(RunTexts, FitTheHud) {
    // Below this the info panel would hide the creatures that it describes.
    constexpr float BOARD_TOP = 590;
    StartVeteranRun();
    Game().playerController->SetRerolls(2);
    UI::InfoPanel& panel = *Views().infoPanel;
    CheckCardsOn(panel, BOARD_TOP);
    for (const char* family : {"Monster_", "Item_", "Bonus_", "Tuto_", "Hud_"}) {
        for (const std::string& key : KeysStartingWith(family)) {
            // Texts with one or two counts all get LARGE_COUNT, and the split gives the panel its
            // first and second line.
            auto [first, second] = GameUtil::SplitInfoText(Translate(key, LARGE_COUNT, LARGE_COUNT));
            panel.SetData(std::move(first), std::move(second));
            CheckPanel(panel, BOARD_TOP);
        }
    }
    for (const Core::Sign& sign : Content().signsByName) {
        panel.SetData(GameUtil::GetSignDescriptionText(sign));
        CheckPanel(panel, BOARD_TOP);
    }

    GivenHand({"tolvarKriss", "whip", "sword"});
    Select("tolvarKriss");
    Look("hud");
    LookAfter(Views().uiManager->plusButton->button.node, "sideMenu");
}

TEST_P(RunTexts, FitTheOffersOfCardsPowersAndSkills) {
    StartVeteranRun();
    for (const auto type : {Core::ChestType::anvilMagic, Core::ChestType::bone, Core::ChestType::red,
                            Core::ChestType::regular}) {
        Frame().Discard();
        CurrentRun().playedCardNames = {"sword", "axe", "arrow", "whip"};
        GameUtil::OpenChest(type, 2);
        Seen<UI::OpenChestPopupContent>();
    }
    // The chest opened last is still up; its panel and first pack are refilled with each card,
    // which spares opening a chest per card.
    auto& chest = *Frame().openChestPopupContent;
    CheckCardsOn(chest.cardInfoPanel, TopOf(chest.confirmButton));
    for (const Core::Card& card : Content().cardsByName) {
        UI::CardPackRendererList& pack = *chest.Packs().front();
        pack.SetData(card, 2);
        for (const Text* text : pack.node.GetAllInChildren<Text>()) Check(*text);
    }

    Frame().Discard();
    Views().powerGainPopupContent->InitContent();
    auto& shrine = Open<UI::PowerGainPopupContent>();
    CheckKeys(shrine.globalInfoText, KeysStartingWith("Window_openShop"));
    for (const std::string& key : KeysStartingWith("Item_")) {
        shrine.infoPanel.SetData(Translate(key));
        CheckPanel(shrine.infoPanel, TopOf(shrine.confirmButton));
    }

    Frame().Discard();
    Frame().FindContent<UI::SkillLevelUpPopupContent>()->InitContent();
    auto& levelUp = Open<UI::SkillLevelUpPopupContent>();
    for (const Core::Skill& skill : Content().skills) {
        levelUp.infoPanel.SetData(GameUtil::GetSkillUpInfoText(skill.name));
        CheckPanel(levelUp.infoPanel, TopOf(levelUp.confirmButton));
    }
}

TEST_P(RunTexts, FitTheOtherPopups) {
    StartVeteranRun();
    auto& skills = Open<UI::SkillPopupContent>();
    for (const Core::Skill& skill : Content().skills) {
        skills.infoPanel.SetData(GameUtil::GetSkillInfoText(skill.name, CurrentRun()));
        CheckPanel(skills.infoPanel, TopOf(skills.confirmButton));
    }
    auto& deck = Open<UI::DeckPopupContent>();
    CheckCardsOn(deck.infoPanel, TopOf(deck.getButton));

    auto& companions = Open<UI::FriendsPopupContent>();
    for (const Core::Friend& companion : Content().friends) {
        CheckFilled(companions.friendDesc, GameUtil::GetFriendDescription(companion));
    }
    Frame().Discard();
    // The two texts are checked for each companion without opening the popup; the last companion's
    // data then serves for the look at the whole.
    for (const Core::Friend& companion : Content().friends) {
        UI::AchievementCompletedPopupContent& won = *Views().achievementCompletedPopupContent;
        won.SetData(companion);
        Check(won.achievementDescriptionText);
        Check(won.companionText);
    }
    Open<UI::AchievementCompletedPopupContent>();

    for (const GameOverCause cause : {GameOverCause::emptyDeck, GameOverCause::health}) {
        Frame().tolvarHelpPopupContent->SetData(cause);
        Open<UI::TolvarHelpPopupContent>();
    }
    // With this list emptied, the challenges popup opens on a profile in which no challenge is
    // met.
    Profile().achievementCompletedFriends.clear();
    for (const char* popup : {"health", "challenges", "resign", "quit", "demoEnd"}) {
        Frame().Discard();
        Frame().OpenContent(popup);
        StepFor(0.7f);
        Look(popup);
    }
}

TEST_P(RunTexts, FitTheTutorialTheMapAndTheCinematics) {
    // Must be a first run, for the tutorial to appear; it is closed again before the floor is
    // left.
    StartRun({.firstRun = true});
    Look("tutorial");
    CheckKeys(Views().tutorialMessagePanel->text, KeysStartingWith("Tutorial_"));
    Game().tutorialController->CloseTutorial();
    Settle();

    Game().levelController->GoToNextFloor();
    UI::MapUI& map = *Views().mapUI;
    // Being active is not enough: the map is looked at only once it can also be closed.
    ASSERT_TRUE(StepUntil([&] { return map.node.ActiveSelf() && map.CanClose(); }));
    Look("map");
    // The region's name is translated first and then put into the floor line, so each language is
    // measured with its own full wording.
    for (const std::string& region : KeysStartingWith("Region_")) {
        CheckFilled(map.floorText,
                    Translate("Hud_floor", Translate(region), Translate("floor", LARGE_COUNT)));
    }
    for (const Core::Hint& hint : Content().hints)
        CheckFilled(map.hintText, Translate(hint.name, LARGE_COUNT));
    Settle();

    Game().cinematicController->PlayCinematic(Core::CinematicName::INTRO);
    StepFor(6);
    Look("cinematic");
    CheckKeys(*Game().cinematicController->screen.texts.front(), KeysStartingWith("Cinematic_"));
}

TEST_P(RunTexts, FitTheSpiritTrack) {
    StartVeteranRun();
    // Takes the first portal floor that the run holds, so no floor name has to be fixed here.
    GivenFloor((*std::ranges::find_if(CurrentRun().floors, &Core::Floor::portal))->name);
    GivenBoard({{"stairsPortal"}, {}, {}});
    ClickCell({0, 0});
    const Node& caption = Views().portalModeProgressionScreen->content.Require("caption");
    ASSERT_TRUE(StepUntil([&] { return caption.ActiveInHierarchy(); }));
    StepFor(1.5f);
    Look("spiritTrack");
    for (const std::string& key : KeysStartingWith("SpiritTrack_"))
        CheckFilled(*caption.Get<Text>(), Translate(key, 2, 3));
    Settle();
    Look("riddle");
    // Opened on the portal floor, after the riddle, and looked at under a name of its own, apart
    // from the resign popup of an ordinary floor.
    Frame().OpenContent("resign");
    StepFor(0.7f);
    Look("resignRiddle");
}

TEST_P(RunTexts, FitTheEndOfARunAndItsMedals) {
    StartVeteranRun();
    Views().gameOverPanel->SetData(GameOverCause::health);
    StepFor(3);
    Look("gameOver");
    CheckKeys(Views().gameOverPanel->gameOverText, KeysStartingWith("GameOver_"));
    StepFor(3);

    UI::RewardsPanel& panel = *Views().rewardsPanel;
    const auto check = [&](const Core::IReward& reward) {
        // Each description is checked with the reroll line beneath it, so that there is room for
        // that extra line as well.
        panel.ShowItemInfoText(reward.GetRewardDescription() + "\n" + Translate("Medal_reroll_description"));
        Check(panel.itemInfoText);
    };
    for (const auto& medal : Content().rewards) check(*medal);
    for (const Core::Friend& companion : Content().friends) check(Core::FriendReward(companion));
    for (const Core::Sign& sign : Content().signsByName) check(Core::SignReward(sign));
    for (const Core::Power& power : Content().powersByName) {
        // A power's reward is described in both forms, fresh or not.
        for (const bool fresh : {false, true}) check(Core::PowerReward(power, fresh));
    }
    panel.okButton.SetActive(true);
    Look("medals");
}

TEST_P(RunTexts, FitTheConsentTheAlertsAndTheOffersOfInterludes) {
    const auto lookAt = [&](Node& dialog, const std::string& name) {
        dialog.SetActive(true);
        StepFor(0.5f);
        // A node can be active itself under an inactive parent; the look would then pass without
        // showing the dialog.
        EXPECT_TRUE(dialog.ActiveInHierarchy()) << name;
        Look(name);
        dialog.SetActive(false);
    };
    StoreStartup& startup = *StoreStartup::Instance;
    lookAt(*startup.UserAgreement, "consent");
    lookAt(*startup.PermissionTips, "permission");
    startup.OpenPrivacyAgreement();
    lookAt(*startup.agreementPage, "privacy");
    // Both agreements share one page, so it is filled and looked at again.
    startup.OpenUserAgreement();
    lookAt(*startup.agreementPage, "terms");
    for (Node* alert : Alerts::Instance->node.Children()) lookAt(*alert, alert->name);

    StartVeteranRun();
    for (const GameOverCause cause : {GameOverCause::emptyDeck, GameOverCause::time, GameOverCause::health}) {
        Views().adRevivePanel->SetData(cause, {}, {});
        lookAt(Views().adRevivePanel->node, "revive");
    }
    Game().levelController->SpecialFloorAdPopupOpen("18", "Mode_3", "19");
    lookAt(*Game().levelController->adPopup, "skipFloor");
    VideoAdManager::instance->ShowRewardVideoUnlock([] {});
    StepFor(1.5f);
    Look("interlude");
}

INSTANTIATE_TEST_SUITE_P(In, RunTexts, TextsTest::Languages(), TextsTest::LanguageName);

using LanguageChange = MenuTest;

TEST_F(LanguageChange, InTheMiddleOfARunLeavesNoEnglishOnTheScreen) {
    // Counts two lowercase Latin letters in a row as English, after removing the tags, whose names
    // would match too. With the tags gone, "x2" passes and "Turn 2" fails on its "ur".
    const auto expectNoEnglish = [] {
        static const std::regex TAG("<[^>]*>");
        for (const Text* text : Scene::FindAll<Text>()) {
            EXPECT_THAT(std::regex_replace(text->text, TAG, ""),
                        testing::Not(testing::ContainsRegex("[a-z]{2}")))
                << text->node.Path();
        }
    };
    const Names popups{"deck", "skills", "health", "challenges", "resign", "quit"};
    const auto visitPopups = [&](const Action& look) {
        for (const std::string& popup : popups) {
            Frame().OpenContent(popup);
            StepFor(0.3f);
            look();
            Frame().Close();
        }
    };
    StartQuietRun({.runType = Core::RunType::Chronos, .memories = {"reroll"}});
    GivenPower("armor");
    // This first round opens the popups while the game is still in English, so that texts kept
    // from then would be caught after the change.
    visitPopups([] {});
    Select("sword");

    ClickMenu("Menu_settings");
    Press(Shown<UI::SettingsPopupContent>().languageButton);
    Press(Frame().node.Require("Cn"));
    // Checked with the settings still open and again after they close, since texts beneath the
    // popup must change as well.
    expectNoEnglish();
    Press(Frame().closeButtonButton);
    expectNoEnglish();
    visitPopups(expectNoEnglish);
    // The same card was selected in English before; its info must equal a fresh translation, not
    // merely lack Latin letters.
    Select("sword");
    EXPECT_EQ(Views().infoPanel->textLine1.text, Translate("Card_sword_info"));
    expectNoEnglish();
}

}  // namespace
}  // namespace Vessa::Testing
