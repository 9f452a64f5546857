/*
 * Tests the title menu and what it leads to: profile slots, difficulty, run types, languages and
 * settings. Each test starts from a fresh launch without a profile and adds those it needs with
 * GivenProfile. To see what lasts, tests launch again or read the save files instead of trusting
 * the profile in memory. Slots count from 0 in code and files, while the title shows them as
 * letters, so slot 0 is A and slot 2 is C.
 */
#include <fstream>
#include <regex>
#include <set>

#include "foundation/Collections.h"
#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"
#include "platform/VideoAdManager.h"
#include "save/SaveManager.h"
#include "ui/screens/MenuTest.h"
#include "ui/screens/popups/AboutPopupContent.h"
#include "ui/screens/popups/ChangeModePopupContent.h"
#include "ui/screens/popups/ChooseLanguagePopupContent.h"
#include "ui/screens/popups/SettingsPopupContent.h"
#include "ui/screens/profiles/ConfirmDeleteProfilePopupContent.h"

namespace Vessa::Testing {
namespace {

namespace SaveManager = Core::DataManagement::SaveManager;
using Core::GameMode;
using Core::RunType;
using testing::ElementsAre;
using testing::HasSubstr;

class TitleMenu : public MenuTest {
protected:
    void SetUp() override { Launch(); }

    void Damage(const std::string& slot) {
        // The folder may not exist before the first save, and the stream wouldn't create it. The
        // stream is a temporary that closes at the end of its statement, so the text is on disk
        // when this returns. A backup of the slot is left alone.
        std::filesystem::create_directories(SaveManager::GetDirPath());
        std::ofstream(SaveManager::GetSaveFilePath(slot)) << "no save at all";
    }

    /// Restarts with no profile loaded.
    void ForgetCurrentProfile() {
        // Set before the launch, which picks the profile to load. The save files stay as they are.
        Preferences::SetInt("currentProfileIndex", Core::Game::NO_PROFILE);
        Launch();
    }

    // Works from the title and from the list. The list must not be zoomed in on another slot.
    void OpenSlot(std::size_t slot) {
        if (!Visible(Profiles())) Press(Title().profilesButton);
        Press(Slot(slot));
    }

    // The button is held back for a while to prevent hasty answers, so this checks that it is
    // hidden, waits out the delay and then presses it.
    void SayYes(UI::ConfirmDeleteProfilePopupContent& question) {
        EXPECT_FALSE(Visible(question.yesButton));
        StepFor(question.yesButtonAppearDelay);
        Press(question.yesButton);
    }

    static UI::ConfirmDeleteProfilePopupContent& FirstQuestion() {
        return Profiles().confirmDeleteProfilePopupContent;
    }
    static UI::ConfirmDeleteProfilePopupContent& SecondQuestion() {
        return *FirstQuestion().doubleConfirmPopupContent;
    }

    // Goes the whole way through both questions. Tests that stop halfway call the single steps
    // themselves.
    void Delete(std::size_t slot) {
        OpenSlot(slot);
        Press(Profiles().deleteProfileButton);
        SayYes(FirstQuestion());
        SayYes(SecondQuestion());
    }

    /// Whether the zoomed slot offers a new game, a switch and deletion.
    static std::vector<bool> Offers() {
        return {Visible(Profiles().newGameButton), Visible(Profiles().continueGameButton),
                Visible(Profiles().deleteProfileButton)};
    }
};

TEST_F(TitleMenu, AFirstGameAsksForTheDifficultyAndIsContinuedAfterARestart) {
    EXPECT_FALSE(Visible(Title().continueGameButton));
    Press(Title().newGameButton);
    EXPECT_EQ(Modes().selectedItem->gameMode, GameMode::Normal);
    // The modes are listed from Easy at 0 to Nightmare at 2. A locked one can be pressed but not
    // confirmed.
    Press(*Modes().allItems[2]);
    EXPECT_FALSE(Visible(Modes().confirmButton)) << "Nightmare is locked";
    Press(*Modes().allItems[0]);
    Press(Modes().confirmButton);
    Settle();
    EXPECT_FALSE(Visible(Title()));
    // Read from the file, which shows that the choice was saved and not just kept in memory.
    EXPECT_EQ(SaveManager::LoadProfile(0).gameMode, GameMode::Easy);

    Launch();
    EXPECT_EQ(Title().continueGameSubtitle.text, "Floor 1");
    EXPECT_EQ(Title().menuLetterText.text, "A");
    Press(Title().continueGameButton);
    Settle();
    EXPECT_TRUE(Views().gameUI->ActiveSelf());
}

TEST_F(TitleMenu, NothingStartsWithoutConsent) {
    // Without consent, neither the title's button nor an empty slot may create a profile.
    Preferences::SetInt("Agree", 0);
    Press(Title().newGameButton);
    OpenSlot(1);
    Press(Profiles().newGameButton);
    EXPECT_EQ(Game().profile, nullptr);
}

TEST_F(TitleMenu, BackingOutOfTheDifficultyLeavesNoProfileBehind) {
    Press(Title().newGameButton);
    Press(Modes().backButton);
    EXPECT_EQ(Game().profile, nullptr);

    // The same with a profile loaded: choosing an empty slot and backing out must keep the old
    // profile current, its memories intact, and write no file for slot 1.
    GivenProfile(0, 2);
    OpenSlot(1);
    Press(Profiles().newGameButton);
    Press(Modes().backButton);
    EXPECT_EQ(Game().CurrentProfileIndex(), 0);
    EXPECT_EQ(Profile().unlockedMemories.size(), 2U);
    EXPECT_FALSE(SaveManager::SaveFileExists("1"));
}

TEST_F(TitleMenu, ARunInProgressIsGivenUpOnlyAfterAskingEvenInASlotThatIsNotLoaded) {
    // Counts down so that slot 0 is made last and receives the run. Filling the slots also means
    // that a new game can't move to a free one, which would avoid the question.
    for (int slot = Core::Constants::Instance->PROFILE_COUNT - 1; slot >= 0; --slot) GivenProfile(slot);
    StartRun();
    ForgetCurrentProfile();

    Press(Title().newGameButton);
    EXPECT_FALSE(Visible(Modes()));
    Press(Title().confirmNewGameScreen.Require("NewGame_keepRun"));
    EXPECT_TRUE(Visible(Title().continueGameButton));

    Press(Title().newGameButton);
    Press(Title().confirmNewGameScreen.Require("NewGame_startOver"));
    EXPECT_TRUE(Visible(NewGame()));
    Press(NewGame().backButton);
    EXPECT_FALSE(Visible(Title().continueGameButton));
    // Drops the profile from memory, so that LoadProfile has to read the file. The run is gone
    // from the title but still saved there.
    Game().profile.reset();
    ASSERT_TRUE(Game().LoadProfile(0));
    EXPECT_NE(Game().run, nullptr) << "the file keeps the run until the next save";
}

TEST_F(TitleMenu, ProfilesAreCreatedSwitchedAndDeleted) {
    // Changed after GivenProfile has saved, so the 7 is not in the file yet.
    GivenProfile(0).statistics.bestFloor = 7;
    OpenSlot(0);
    // The three cases in this test: the current profile offers deletion alone, an empty slot a new
    // game, and another profile a switch or deletion.
    EXPECT_THAT(Offers(), ElementsAre(false, false, true));
    Press(Profiles().backButton);
    OpenSlot(2);
    EXPECT_THAT(Offers(), ElementsAre(true, false, false));
    Press(Profiles().newGameButton);
    Press(Modes().confirmButton);
    Settle();
    EXPECT_EQ(Profile().statistics.bestFloor, 0);

    Launch();
    EXPECT_EQ(Title().menuLetterText.text, "C");
    OpenSlot(0);
    EXPECT_THAT(Offers(), ElementsAre(false, true, true));
    EXPECT_EQ(Slot(0).bestFloorText.text, "7") << "it was saved before the new profile took over";
    Press(Profiles().continueGameButton);
    EXPECT_EQ(Title().menuLetterText.text, "A");
    // Switching loads a profile that has no run, so there is nothing to continue.
    EXPECT_FALSE(Visible(Title().continueGameButton));

    Delete(0);
    // Deleting the current profile leaves none loaded and the letter empty. Slot 2 isn't picked in
    // its place, though it still exists.
    EXPECT_EQ(Game().profile, nullptr);
    EXPECT_EQ(Title().menuLetterText.text, "");
    EXPECT_THAT(Game().ProfilesExist(), ElementsAre(false, false, true, false, false));
}

TEST_F(TitleMenu, DeletionTakesTwoAnswersAndStaysWithTheSlotFirstClicked) {
    GivenProfile(0);
    GivenProfile(1);
    OpenSlot(0);
    Press(Profiles().deleteProfileButton);
    StepFor(1);
    // Closing the first question leads from the zoomed slot back to the list.
    Press(Frame().closeButtonButton);
    EXPECT_TRUE(Profiles().ListMode());

    OpenSlot(0);
    Press(Profiles().deleteProfileButton);
    SayYes(FirstQuestion());
    // One yes is not enough: closing the second question leaves the file in place.
    Press(Frame().closeButtonButton);
    EXPECT_TRUE(SaveManager::SaveFileExists("0"));

    OpenSlot(0);
    Press(Profiles().deleteProfileButton);
    SayYes(FirstQuestion());
    // Calls the handler directly, since the popup lies over the slots. The second answer must
    // still delete slot 0, for which the question was asked.
    Slot(1).OnClick();
    SayYes(SecondQuestion());
    EXPECT_FALSE(SaveManager::SaveFileExists("0"));
    EXPECT_TRUE(SaveManager::SaveFileExists("1"));
}

TEST_F(TitleMenu, AnUnreadableSlotCanOnlyBeDeleted) {
    // Slot 0 has no save of its own yet, so there is no backup to load in its place. With the
    // others filled below, no slot is free.
    Damage("0");
    for (int slot = 1; slot < Core::Constants::Instance->PROFILE_COUNT; ++slot) GivenProfile(slot);
    ForgetCurrentProfile();

    Press(Title().newGameButton);
    // The failed load is expected to report an error, which is taken here.
    EXPECT_TRUE(TakeError("Profile 0 cannot be loaded"));
    ASSERT_TRUE(Visible(Profiles())) << "no slot is free, and the first cannot be loaded";
    EXPECT_EQ(Slot(0).modeText.text, "Unreadable");
    OpenSlot(0);
    EXPECT_THAT(Offers(), ElementsAre(false, false, true));
    Press(Profiles().backButton);

    Delete(0);
    // Once deleted, the damaged slot can be used for a new profile.
    EXPECT_EQ(Game().GetAvailableProfileSlot(), 0);
}

TEST_F(TitleMenu, ASlotDamagedWhileListedIsNotSwitchedTo) {
    GivenProfile(1);
    // Made second, so slot 0 is current while slot 1 is opened and damaged.
    GivenProfile(0, 2);
    OpenSlot(1);
    Damage("1");
    // The backup has to go too, or the slot could be restored from it. The function concat appends
    // to the file name itself, where the / operator would start a new path element.
    std::filesystem::remove(SaveManager::GetSaveFilePath("1").concat(".backup"));
    Press(Profiles().continueGameButton);

    EXPECT_TRUE(TakeError("Profile 1 cannot be loaded"));
    EXPECT_EQ(Slot(1).modeText.text, "Unreadable");
    EXPECT_EQ(Game().CurrentProfileIndex(), 0);
    EXPECT_EQ(Profile().unlockedMemories.size(), 2U);
    // After the failed switch, the restart shows that slot 0 was saved unharmed and that nothing
    // was written over the damaged file.
    Launch();
    EXPECT_EQ(SaveManager::LoadProfile(0).unlockedMemories.size(), 2U);
    EXPECT_EQ(System::ReadFile(SaveManager::GetSaveFilePath("1")), "no save at all");
}

TEST_F(TitleMenu, ACardReturnsHomeWhenItsZoomIsCutShort) {
    Press(Title().profilesButton);
    const Vec2 home = Slot(4).node.position;
    // Two steps are too few for the zoom to finish. The second round would reveal a card that took
    // a position along the way for its home.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click(Slot(4).node);
        Step(2);
        Press(Profiles().backButton);
        EXPECT_EQ(Slot(4).node.position, home);
        EXPECT_EQ(Slot(4).node.scale, Vec2(1));
    }
}

TEST_F(TitleMenu, TheDifficultyLeadsToTheProfiles) {
    GivenProfile(0);
    OpenTile(NewGame().gameModeTile);
    // Accepting leads to the profiles. Leaving them must bring back a title whose new game button
    // still works as before.
    Press(Shown<UI::ChangeModePopupContent>().buttons.accept);
    Press(Profiles().backButton);
    Press(Title().newGameButton);
    EXPECT_TRUE(Visible(NewGame()));
}

TEST_F(TitleMenu, VideosUnlockRunTypesAndTheChoiceIsSaved) {
    GivenProfile(0).runType = RunType::Chronos;
    // One video short of the number needed, so the run type is still locked: pressing it keeps
    // Chronos selected and offers no confirmation.
    Preferences::SetInt(KEY_VIDEO_COUNT, VIDEOS_FOR_FERRYMAN - 1);
    OpenTile(NewGame().runTypeTile);
    UI::RunTypeItem& descent = *RunTypes().FindRunTypeItem(RunType::Descent);
    Press(descent);
    EXPECT_EQ(RunTypes().selectedItem->runType, RunType::Chronos);
    EXPECT_FALSE(Visible(RunTypes().confirmButton));

    Press(RunTypes().unlockButton);
    // The video and the unlocking take time, and something may still cover the item, so the test
    // waits until the pointer can reach it.
    ASSERT_TRUE(StepUntil([&] { return !descent.IsLocked() && Input::PointOn(descent.node); }));
    EXPECT_EQ(RunTypes().currentCount.text, "15");
    Press(descent);
    Press(RunTypes().confirmButton);
    EXPECT_EQ(SaveManager::LoadProfile(0).runType, RunType::Descent);
    EXPECT_EQ(NewGame().runTypeTile.card.label.text, descent.card.label.text);

    // The count shown stops at 30, so 41 reads as 30, and no further video is offered.
    Preferences::SetInt(KEY_VIDEO_COUNT, 41);
    Press(NewGame().runTypeTile.node);
    EXPECT_EQ(RunTypes().currentCount.text, "30");
    EXPECT_FALSE(Visible(RunTypes().unlockButton));
}

TEST_F(TitleMenu, TheLanguageCanBeChangedByOneWhoCannotReadIt) {
    Localization::LocalizationManager::Instance->SetCurrentLanguage("Cn");
    // The button has to contain the English word even in Chinese, so that a player can find the
    // way out.
    EXPECT_THAT(UI::LabelOf(Title().languageButton).text, HasSubstr("Language"));
    Press(Title().languageButton);
    Press(Shown<UI::ChooseLanguagePopupContent>().languageList.Require("En"));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(UI::LabelOf(Title().newGameButton).text, "New game");
}

// Changes the language in the middle of a run and looks for English left on the screen. It first
// collects pieces of English from the translation table, then compares them with each active text.
TEST_F(TitleMenu, ALanguageChosenDuringARunReachesEverythingInSight) {
    const auto& table = Localization::LocalizationManager::Instance->Translations();
    constexpr int ENGLISH = 0;
    const int german = Utility::IndexOf(Localization::LocalizationManager::LANGUAGES, "De");
    // Pieces of English long enough to tell apart, that no German text shares.
    std::string allGerman;
    // The line break keeps the end of one text and the start of the next from running together
    // into words that neither contains.
    for (const auto& [key, row] : table) allGerman += row.at(german) + "\n";
    std::set<std::string> english;
    // Cuts texts at markup characters and keeps runs of at least ten: "Draw a card{and discard
    // one}" gives "Draw a card" and "and discard one", while "Gain {it}" gives nothing. Shorter
    // pieces could turn up in German by chance.
    const std::regex piece(R"([^#{}\[\]$§<>]{10,})");
    for (const auto& [key, row] : table) {
        const std::string& text = row.at(ENGLISH);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), piece);
             match != std::sregex_iterator(); ++match) {
            if (allGerman.find(match->str()) == std::string::npos) english.insert(match->str());
        }
    }

    StartQuietRun();
    GivenHand({"sword", "axe"});
    // The hand and the selected card put texts on the screen before the change, and these have to
    // be translated in place.
    Select("sword");
    ClickMenu("Menu_settings");
    Press(Shown<UI::SettingsPopupContent>().languageButton);
    Press(Shown<UI::ChooseLanguagePopupContent>().languageList.Require("De"));
    // Choosing a language leads back to the settings, which are still open here.
    Press(Frame().closeButtonButton);
    StepFor(1);

    int seen = 0;
    for (const Text* text : Scene::FindAll<Text>()) {
        if (!text->node.ActiveInHierarchy() || text->text.empty()) continue;
        ++seen;
        for (const std::string& left : english)
            EXPECT_THAT(text->text, testing::Not(HasSubstr(left))) << text->node.Path();
    }
    // With no text in sight the loop would find no English either, so a minimum is required.
    EXPECT_GT(seen, 10);
}

TEST_F(TitleMenu, SettingsAreKeptAndTheLanguageListLeadsBackToThem) {
    Press(Title().settingsButton);
    // A pointer, because the launch below builds a new popup and this has to be set again.
    auto* settings = &Shown<UI::SettingsPopupContent>();
    Press(settings->musicButton);
    Press(settings->graphicsButton);
    Press(settings->languageButton);
    Press(Shown<UI::ChooseLanguagePopupContent>().languageList.Require("Fr"));
    EXPECT_THAT(UI::LabelOf(Shown<UI::SettingsPopupContent>().languageButton).text, HasSubstr("Français"));

    Launch();
    EXPECT_EQ(Localization::LocalizationManager::Instance->CurrentLanguage(), "Fr");
    // The saved language has been checked; the labels below are compared in English.
    Localization::LocalizationManager::Instance->SetCurrentLanguage("En");
    Press(Title().settingsButton);
    settings = &Shown<UI::SettingsPopupContent>();
    // Sound was not touched and keeps its setting, whereas music and graphics were each pressed
    // once before the restart.
    EXPECT_EQ(UI::LabelOf(settings->soundButton).text, "Sound: on");
    EXPECT_EQ(UI::LabelOf(settings->musicButton).text, "Music: off");
    EXPECT_EQ(UI::LabelOf(settings->graphicsButton).text, "Graphics: high");
    Press(settings->aboutButton);
    Press(Shown<UI::AboutPopupContent>().node.Require("Answer_ok"));
    // Answering the about popup closes it without bringing back the settings, unlike the language
    // list.
    EXPECT_FALSE(PopupOpen());
}

}  // namespace
}  // namespace Vessa::Testing
