/*
 * Plays the game on the desktop platform and checks what videos earn the player. Tests of a reward
 * bring an offer on screen and pass its button, with a condition that tells when the reward has
 * come, to one helper. It closes the first video early and watches the second to its end,
 * comparing the count of watched videos kept in the preferences. The remaining tests cover an
 * offer that lapses, the consent at first launch and the messages on failure.
 */
#include "core/rules/Chests.h"
#include "flow/LevelController.h"
#include "foundation/PreferenceKeys.h"
#include "platform/AdRevivePanel.h"
#include "platform/StoreStartup.h"
#include "platform/VideoAdManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Interlude.h"
#include "support/game/PopupTest.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/popups/DeckPopupContent.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/start/NewGameScreen.h"
#include "ui/screens/start/SelectRunTypeScreen.h"

namespace Vessa::Testing {
namespace {

/// The whole game on the desktop platform, whose videos are interludes.
class RewardedVideos : public PopupTest {
protected:
    // The cast is not checked at run time, so this holds only while the desktop platform is the
    // current one.
    static Interlude& Video() { return static_cast<DesktopPlatform*>(StorePlatform::Instance)->interlude; }
    static int Watched() { return Preferences::GetInt(KEY_VIDEO_COUNT); }
    static bool ReviveOffered() { return Views().adRevivePanel->node.ActiveInHierarchy(); }
    static Node& SkipOffer() { return *Game().levelController->adPopup; }

    /// Closes the button's video early, which must earn nothing, then asks again and watches it through.
    void ExpectOnlyAWholeVideoToPay(const Node& button, const std::function<bool()>& rewarded) {
        // The count may start above zero, as in the test that unlocks a run type, so changes are
        // measured from here.
        const int before = Watched();
        Click(button);
        // Half a second before the end the video is still on, and the button below must not be
        // reachable.
        StepFor(Interlude::DURATION - 0.5f);
        EXPECT_FALSE(Input::PointOn(button)) << "the video lets the pointer through";
        Click(Video().closeButton->node);
        // Waits for another full length, so a reward that came late in spite of the closing would
        // be noticed.
        StepFor(Interlude::DURATION);
        EXPECT_FALSE(rewarded());
        EXPECT_EQ(Watched(), before);

        // Presses the same button again, so a video cut short must leave the offer standing.
        Click(button);
        ASSERT_TRUE(StepUntil(rewarded, Interlude::DURATION + 1));
        EXPECT_EQ(Watched(), before + 1);
    }

    // Brings about a defeat: one skelet, low health and the end of the turn.
    void Fall() {
        GivenBoard({{"skelet"}, {"wall"}, {"wall"}});
        GivenHealth(1, 5);
        EndTurn();
    }

    void OpenSkipOffer() {
        GivenFloor("10C");
        ClickMenu("Menu_skipFloor");
        StepFor(0.5f);
    }
};

TEST_F(RewardedVideos, ReviveOnceARun) {
    StartQuietRun();
    Fall();
    ASSERT_TRUE(ReviveOffered());
    Shot("revive-offer");
    ExpectOnlyAWholeVideoToPay(Views().adRevivePanel->reviveButton->node,
                               [] { return CurrentRun().currentHealth == 10; });
    Settle();

    GivenBoard({{"skelet"}, {"wall"}, {"wall"}});
    GivenHealth(1, 5);
    Click(Views().endTurnButton->node);
    // Waits for either outcome, so a second offer would end the wait too and fail the next line at
    // once and not by a timeout.
    ASSERT_TRUE(StepUntil([] { return Game().RunEnded() || ReviveOffered(); }));
    EXPECT_FALSE(ReviveOffered());

    // A new run gets its own offer, so the limit belongs to the run and not to the profile or the
    // session.
    Launch();
    StartQuietRun();
    Fall();
    EXPECT_TRUE(ReviveOffered());
}

TEST_F(RewardedVideos, RefreshAChest) {
    StartQuietRun();
    Core::GameUtil::OpenChest(Core::ChestType::regular, 2);
    auto& chest = Shown<UI::OpenChestPopupContent>();
    StepFor(1);
    // The handle turns false when its node is destroyed. Refreshing replaces the packs, so losing
    // the first one is the sign of the reward, and a plain reference would dangle.
    const Handle<Node> firstOffer = chest.Packs().front()->node;
    ExpectOnlyAWholeVideoToPay(chest.refreshButton.node, [&] { return !firstOffer; });
}

TEST_F(RewardedVideos, OpenAnExtraChestAndHoldTheClockMeanwhile) {
    StartQuietRun({.runType = Core::RunType::Chronos});
    Click(Views().deckRenderer->node);
    const Node& button = Shown<UI::DeckPopupContent>().getButton.node;

    Click(button);
    // Read after the click, with the video already up. The clock must show exactly this after 1.5
    // seconds of video, and about one second less once the game has run for a second again.
    const float time = CurrentRun().remainingTime;
    StepFor(1.5f);
    Shot("interlude");
    EXPECT_EQ(CurrentRun().remainingTime, time);
    Click(Video().closeButton->node);
    StepFor(1);
    EXPECT_NEAR(CurrentRun().remainingTime, time - 1, 0.1);

    ExpectOnlyAWholeVideoToPay(button,
                               [] { return Frame().openChestPopupContent->node.ActiveInHierarchy(); });
}

TEST_F(RewardedVideos, SkipAFloor) {
    StartRun();
    OpenSkipOffer();
    Shot("skip-offer");
    ExpectOnlyAWholeVideoToPay(SkipOffer().Require("Ad_skip_watch"), [] { return FloorName() != "10C"; });
    EXPECT_FALSE(SkipOffer().ActiveSelf());
}

TEST_F(RewardedVideos, TheOfferToSkipGoesWhenTimeRunsOutBehindIt) {
    StartRun({.runType = Core::RunType::Chronos});
    OpenSkipOffer();
    // The time runs out while the offer is open, which brings up the revive panel. Declining there
    // ends the run, and the offer must not stay behind.
    CurrentRun().remainingTime = 0.1f;
    StepFor(1);
    Click(Views().adRevivePanel->cancelButton->node);
    EXPECT_TRUE(Game().RunEnded());
    EXPECT_FALSE(SkipOffer().ActiveSelf());
}

TEST_F(RewardedVideos, UnlockARunType) {
    Launch();
    Game().CreateProfile(0);
    // One video short of the goal, so the video cut short must leave the run type locked and the
    // whole one must unlock it.
    Preferences::SetInt(KEY_VIDEO_COUNT, VIDEOS_FOR_FERRYMAN - 1);
    UI::TitleScreen& title = *Views().titleScreen;
    // The title screen is already up when the preference changes, so it is told to read it again.
    title.UpdateContent();
    Click(title.newGameButton.node);
    StepFor(2);
    Click(title.newGameScreen.runTypeTile.node);
    StepFor(1);
    const UI::SelectRunTypeScreen& screen = title.newGameScreen.selectRunTypeScreen;
    ExpectOnlyAWholeVideoToPay(screen.unlockButton.node,
                               [&] { return !screen.FindRunTypeItem(Core::RunType::Descent)->IsLocked(); });
}

TEST_F(RewardedVideos, WorkAfterAFirstLaunchHasReadTheAgreementAndConsented) {
    Launch();
    Preferences::SetInt("Agree", 0);
    // The second launch finds the agreement not yet given and has to ask for it.
    Launch();
    const StoreStartup& startup = *StoreStartup::Instance;
    Click(startup.UserAgreement->Require("Consent_privacy"));
    StepFor(0.5f);
    Shot("agreement");
    Click(startup.agreementPage->Require("Consent_back"));
    Click(startup.agreeButton->node);
    StepFor(0.5f);
    Shot("consent");
    Click(startup.agree->node);
    Click(startup.agreeButton->node);
    Step(2);

    // The reward is left empty because the test is about whether a video starts at all once
    // consent was given in this session.
    VideoAdManager::instance->ShowRewardVideoUnlock([] {});
    EXPECT_TRUE(Video().IsActive());
}

TEST_F(RewardedVideos, TheChineseMessagesDrawInEveryLanguage) {
    Launch();
    for (const char* message :
         {"网络异常，无法播放广告", "广告还没准备好，请稍等", "请阅读并同意隐私协议和用户协议"}) {
        // These messages are not translated, so their characters must be in the fonts whatever
        // language is chosen.
        EXPECT_TRUE(std::ranges::all_of(Utf8::Decode(message), Fonts::HasGlyph)) << message;
        StorePlatform::Instance->ShowToast(message);
    }
    StepFor(0.5f);
    Shot("toast");
}

}  // namespace
}  // namespace Vessa::Testing
