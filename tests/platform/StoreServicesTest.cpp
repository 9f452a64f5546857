/*
 * Drives the title screen's consent flow and the rewarded videos against a scripted platform, then
 * checks what was asked of it and which callbacks ran. Platform answers are delivered from a
 * separate thread that is joined before the next step, so a test sees their effect once the main
 * thread has stepped. The helpers empty the platform's call log at fixed points, which is why the
 * expected lists name just what happened since.
 */
#include <thread>

#include "foundation/PreferenceKeys.h"
#include "localization/LocalizationManager.h"
#include "platform/AdRevivePanel.h"
#include "platform/ScriptedPlatform.h"
#include "platform/StoreStartup.h"
#include "platform/VideoAdManager.h"
#include "support/EngineTest.h"
#include "ui/Widgets.h"

namespace Vessa::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

const std::string NOT_READY = "广告还没准备好，请稍等";
const std::string NO_NETWORK = "网络异常，无法播放广告";
// Compared as a whole list, so a missing service, a repeated one or a changed order fails alike.
const Calls SERVICES{"analytics", "auxiliary", "age", "advertising"};

class Store : public EngineTest {
protected:
    Store() { Reset(); }

    // Also called in the middle of a test, once for each table row. The texts are dropped before
    // the restart and built again after it, and both pointers are taken anew from the components
    // just added.
    void Reset() {
        texts.reset();
        Restart({});
        texts.emplace();
        platform = &Scene::Persistent().Add<ScriptedPlatform>();
        videos = &Scene::Persistent().AddChild("videos").Add<VideoAdManager>();
        rewards = failures = 0;
    }
    void StartAdvertising() {
        videos->InitZeltProvider(platform->settings.config);
        Step();
        // Forgets the calls made by starting, so that expectations can list the videos shown and
        // nothing else.
        platform->calls.clear();
    }
    void AskForRevive() {
        videos->ShowRewardVideoRevive([this] { ++rewards; }, [this] { ++failures; });
    }
    void Report(const std::string& slot, VideoEvent event) {
        // Throws if no video was created for the slot. The join guarantees that the listener has
        // returned before the step that lets the main thread act on the event.
        std::thread(platform->videos.at(slot), event).join();
        Step();
    }
    StoreStartup& ShowTitle() {
        auto& startup = UI::AddCanvas(Scene::Create("title"), "title", 0).Add<StoreStartup>();
        Step();
        return startup;
    }
    StoreStartup& Consent() {
        StoreStartup& startup = ShowTitle();
        // The box has to be ticked first, because accepting without it leaves the agreement open.
        Click(startup.agree->node);
        Click(startup.agreeButton->node);
        return startup;
    }
    void Answer(PermissionAnswer answer) {
        // Cleared before the answer is given, so the log afterwards holds its consequences and no
        // longer the permission request itself.
        platform->calls.clear();
        std::thread(platform->answerPermission, answer).join();
        Step();
    }

    // Optional so that Reset can destroy the manager and construct a new one within the same test.
    std::optional<Localization::LocalizationManager> texts;
    ScriptedPlatform* platform = nullptr;
    VideoAdManager* videos = nullptr;
    int rewards = 0;
    int failures = 0;
};

TEST_F(Store, AVideoThatCannotBeShownTellsThePlayerWhy) {
    struct Case {
        const char* name;
        // The platform switch that is turned off for the case and on again for the second attempt.
        bool ScriptedPlatform::* fault;
        int rewards, failures;
        Calls toasts;
        int videosCreated;
    };
    // The numbers hold after the first request. An unknown slot pays the reward without a toast,
    // while the other three count one failure and show one toast.
    const Case cases[] = {
        {"unknown slot", &ScriptedPlatform::slotsValid, 1, 0, {}, 5},
        {"the service did not start", &ScriptedPlatform::advertisingStarts, 0, 1, {NOT_READY}, 1},
        {"no network", &ScriptedPlatform::online, 0, 1, {NO_NETWORK}, 6},
        {"not loaded", &ScriptedPlatform::videosReady, 0, 1, {NOT_READY}, 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Reset();
        platform->*each.fault = false;
        StartAdvertising();
        AskForRevive();
        EXPECT_EQ(std::pair(rewards, failures), std::pair(each.rewards, each.failures));
        EXPECT_EQ(platform->toasts, each.toasts);
        EXPECT_EQ(platform->videosCreated, each.videosCreated);

        // With the cause gone, a new request must succeed without starting the service again. The
        // exact list also proves that the first attempt showed no video.
        platform->*each.fault = true;
        AskForRevive();
        EXPECT_THAT(platform->calls, ElementsAre("show 101"));
    }
}

TEST_F(Store, OneRequestRunsAtATimeAndIsPaidOnceOnTheMainThread) {
    StartAdvertising();
    std::vector<std::thread::id> paidOn;
    // This request holds slot 104, so the revive request that follows is turned down at once and
    // accounts for the single failure.
    videos->ShowRewardVideoGet([&] { paidOn.push_back(std::this_thread::get_id()); });
    AskForRevive();

    // Slot 101 was never shown, so its completion pays nothing. Of the two completions for 104
    // just the first one pays.
    Report("101", VideoEvent::completed);
    Report("104", VideoEvent::completed);
    Report("104", VideoEvent::completed);

    EXPECT_THAT(platform->calls, ElementsAre("show 104"));
    EXPECT_THAT(paidOn, ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
}

TEST_F(Store, AVideoThatFailsOrIsClosedPaysNothingAndCanBeTriedAgain) {
    StartAdvertising();
    // Had the failed video left its request open, the second pass could not add another "show
    // 101".
    for (const VideoEvent event : {VideoEvent::failed, VideoEvent::closed}) {
        AskForRevive();
        Report("101", event);
    }
    EXPECT_THAT(platform->calls, ElementsAre("show 101", "show 101"));
    EXPECT_EQ(rewards + failures, 0);
}

TEST_F(Store, WithTheServicesOffRewardsComeAtOnceAndNothingStarts) {
    // Has to be off before consent is given. The permission is still requested, since Answer needs
    // its listener.
    platform->settings.sdkEnable = false;
    Consent().OpenForum(1);
    Answer(PermissionAnswer::granted);
    AskForRevive();

    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(platform->calls, IsEmpty());
}

TEST_F(Store, WatchedVideosUnlockTheRunTypes) {
    // The flags turn from 0 to 1 at exactly 15 and 30 videos: 14 leaves the first one at 0, 15
    // sets it. Pass 31 checks that both stay set.
    for (int watched = 1; watched <= 31; ++watched) {
        RecordRewardedVideo();
        EXPECT_EQ(Preferences::GetInt("path_of_the_ferryman"), watched >= 15) << watched;
        EXPECT_EQ(Preferences::GetInt("challenge_of_chronos"), watched >= 30) << watched;
    }
}

TEST_F(Store, AVideoThatEndsAfterGivingUpRevivesNothing) {
    StartAdvertising();
    auto& panel = UI::AddCanvas(Scene::Create("run"), "revive", 0).Hidden().Add<AdRevivePanel>();
    const auto offer = [&] {
        panel.SetData(Core::GameOverCause::health, [this] { ++rewards; }, [this] { ++failures; });
        StepFor(1);
    };
    // The first offer starts a video and is then cancelled, which counts the one failure. The
    // second offer is open when the old video completes, and must not take that reward for its
    // own.
    offer();
    Click(panel.reviveButton->node);
    Click(panel.cancelButton->node);
    offer();

    Report("101", VideoEvent::completed);

    EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
    EXPECT_EQ(Preferences::GetInt(KEY_REVIVED), 0);
}

TEST_F(Store, NothingStartsUntilTheBoxIsTickedAndAccepted) {
    Preferences::SetInt("First", 1);
    StoreStartup& startup = ShowTitle();
    Click(startup.agreeButton->node);
    EXPECT_TRUE(startup.UserAgreement->ActiveSelf());
    EXPECT_THAT(platform->calls, IsEmpty());
    EXPECT_EQ(platform->toasts.size(), 1U);

    Click(startup.agree->node);
    Click(startup.agreeButton->node);
    EXPECT_THAT(platform->calls, ElementsAre("permission"));
    Answer(PermissionAnswer::granted);
    EXPECT_EQ(platform->calls, SERVICES);
}

TEST_F(Store, ConsentIsRememberedAlsoWhereNoPermissionIsAskedFor) {
    // At this level no permission is requested, so the services start directly on consent.
    platform->apiLevel = 23;
    Consent().node.Destroy();
    Step();
    // Taking the log empties it, so the check after the second title sees that title's calls
    // alone.
    EXPECT_EQ(std::exchange(platform->calls, {}), SERVICES);

    EXPECT_FALSE(ShowTitle().UserAgreement->ActiveSelf());
    EXPECT_EQ(platform->calls, SERVICES);
}

TEST_F(Store, DenyingThePermissionQuits) {
    Consent();
    Answer(PermissionAnswer::denied);
    EXPECT_EQ(runtime->QuitRequest(), 0);
    EXPECT_THAT(platform->calls, IsEmpty());
}

TEST_F(Store, DenyingItForGoodLeadsThroughTheSystemSettings) {
    StoreStartup& startup = Consent();
    Answer(PermissionAnswer::deniedForGood);
    Click(startup.PermissionTips->Require("Permission_settings"));
    // Coming back without the permission keeps the tips open and starts nothing.
    startup.OnFocus(true);
    EXPECT_TRUE(startup.PermissionTips->ActiveSelf());
    EXPECT_THAT(std::exchange(platform->calls, {}), ElementsAre("settings"));

    platform->permitted = true;
    startup.OnFocus(true);
    // A second return must not start the services again, or the list would hold them twice.
    startup.OnFocus(true);
    EXPECT_FALSE(startup.PermissionTips->ActiveSelf());
    EXPECT_EQ(platform->calls, SERVICES);
}

TEST_F(Store, OnlyOneAgeComplianceFailureEndsTheGame) {
    Consent();
    Answer(PermissionAnswer::granted);
    // The check comes before each code is reported: on the second pass it shows that 2004 left the
    // game running, and the one after the loop that 2005 ended it.
    for (const int code : {2004, 2005}) {
        EXPECT_FALSE(runtime->QuitRequest());
        platform->failAgeCompliance(code);
        Step();
    }
    EXPECT_TRUE(runtime->QuitRequest());
}

}  // namespace
}  // namespace Vessa::Testing
