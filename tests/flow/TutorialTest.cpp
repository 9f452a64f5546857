/*
 * Plays the tutorial through simulated clicks and checks that it can be followed, disobeyed,
 * restarted and skipped. The fixture makes one move at a time from what is on screen, repeats that
 * until a wanted step or the end, and then checks that control is back with the player. The
 * helpers read the views and the tutorial of the running game, so a run has to be started before
 * they are used.
 */
#include "flow/FlowTest.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/SkipTutorial.h"
#include "ui/run/Spotlight.h"

namespace Vessa::Testing {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using enum Core::TutorialController::StateType;

class Lesson : public FlowTest {
protected:
    static UI::TutorialMessagePanel& Panel() { return *Views().tutorialMessagePanel; }
    // Gives "" both when there is no current step and when the step has no text, so callers cannot
    // tell the two apart.
    static std::string StepKey() { return Tutorial().CurrentStep() ? Tutorial().CurrentStep()->textKey : ""; }

    void ClosePopup() {
        UI::PopupRenderer& frame = *Views().popupRenderer;
        // Popups other than the chest close by their own button. The chest is confirmed only after
        // a pack has been clicked at each end of its list.
        if (frame.content != frame.openChestPopupContent) return Click(frame.closeButtonButton.node);
        Click(frame.openChestPopupContent->Packs().front()->node);
        Click(frame.openChestPopupContent->Packs().back()->node);
        StepFor(0.5f);
        Click(frame.openChestPopupContent->confirmButton.node);
    }

    /// Does what a newcomer would: presses the button, or clicks where the spotlight is.
    void Obey() {
        // The popup comes first, so the panel's button and spotlight are left alone while one is
        // open. If none of the three shows, Settle alone passes the time, which carries the loop
        // over steps that wait.
        if (PopupOpen()) {
            ClosePopup();
        } else if (Panel().confirmButton.ActiveInHierarchy()) {
            Click(Panel().confirmButton);
        } else if (Panel().spotlight.mask.ActiveInHierarchy()) {
            // Clicks a screen position and not a node, so the click lands on whatever the
            // spotlight really covers. A spotlight in the wrong place therefore gets the player
            // stuck.
            Input::Click(Panel().spotlight.mask.ScreenPosition());
            Step();
        }
        Settle();
    }

    /// Follows the tutorial to the step with that text, or else to its end; returns the texts seen.
    Names FollowUpTo(const std::string& lastKey = "the end") {
        Names seen;
        // The loop stops before lastKey is recorded, so the returned list does not contain it. The
        // default matches no step and lets the tutorial run out.
        for (int moves = 0; Tutorial().IsActive() && StepKey() != lastKey; ++moves) {
            // Bounds the loop, so a tutorial that stops reacting fails with the name of its step
            // and does not hang the test.
            if (moves == 100) throw std::runtime_error("stuck at " + StepKey());
            // A step that takes several moves is recorded once, and steps without text are left
            // out.
            if (!StepKey().empty() && (seen.empty() || seen.back() != StepKey())) {
                seen.push_back(StepKey());
                Shot(fmt::format("tutorial_{:02}", seen.size()));
            }
            Obey();
        }
        return seen;
    }

    // The texts of the default sequence in order, without the empty ones, so that the list can be
    // compared with what FollowUpTo returns.
    static Names Script() {
        Names keys;
        for (const auto& step : Tutorial().defaultTutorialSequence) {
            if (!step.textKey.empty()) keys.push_back(step.textKey);
        }
        return keys;
    }

    void ExpectFreePlay() {
        Settle();
        EXPECT_FALSE(Tutorial().IsActive());
        EXPECT_FALSE(CurrentRun().tutorialActive);
        // PointOn checks that the pointer really reaches the button, which a leftover tutorial
        // panel on top would prevent.
        EXPECT_TRUE(Input::PointOn(Views().endTurnButton->node));
    }
};

TEST_F(Lesson, FollowingTheSpotlightLeadsThroughEveryStep) {
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
        Launch({.seed = seed, .maxLoadFrames = 3});
        Game().CreateProfile(0);
        StartRun({.firstRun = true});
        EXPECT_EQ(FollowUpTo(), Script());
        EXPECT_EQ(FloorName(), "2");
        EXPECT_LE(HealthLost(), 2);
        ExpectFreePlay();
    }
}

TEST_F(Lesson, OnlyWhatTheStepAsksForAnswers) {
    StartRun({.firstRun = true});
    FollowUpTo("Tutorial_selectAxe");
    const Names hand = HandNames();

    // Tries another card, a cell and a card selection reported straight to the controller. Neither
    // the hand nor the step may change while the axe is asked for.
    Select("sword");
    ClickCell({0, 0});
    Tutorial().OnAction(SELECT_CARD);
    Settle();
    EXPECT_EQ(HandNames(), hand);
    EXPECT_EQ(StepKey(), "Tutorial_selectAxe");
}

TEST_F(Lesson, AnArrowAtTheWrongCreatureDoesNotDerailIt) {
    StartRun({.firstRun = true});
    FollowUpTo("Tutorial_playArrow");
    ClickCell({1, 0});
    Settle();
    // The wrong target may change the steps that follow, so the test asks just for the farewell
    // and not for the full script.
    EXPECT_THAT(FollowUpTo(), Contains("Tutorial_farewell"));
}

TEST_F(Lesson, OnAnotherBoardTheSpotlightFindsTheCreatures) {
    StartRun();
    // The board is replaced before the tutorial starts, so the spotlight has to find its targets
    // on a layout that is not the tutorial's own.
    GivenBoard({{"skelet", "skelet"}, {"skelet", "skelet", "archer"}, {"skelet", "skelet", "stairs"}});
    Click(*Tutorial().howToPlayObject);
    Settle();
    FollowUpTo("Tutorial_stairs");
    EXPECT_THAT(Game().level->FindAllDemons(), testing::IsEmpty());
}

TEST_F(Lesson, TheButtonOffersItAgainAndItGivesWayWhenItCannotGoOn) {
    StartRun();
    Shot("how_to_play");
    Click(*Tutorial().howToPlayObject);
    Settle();
    EXPECT_THAT(FollowUpTo("Tutorial_stairs"), IsSupersetOf({"Tutorial_selectAxe", "Tutorial_thirdSword"}));

    // Takes the stairs away while the step asks for them. The tutorial cannot be completed any
    // more and has to end by itself within three seconds.
    GivenBoard({{"skelet"}, {}, {}});
    StepFor(3);
    ExpectFreePlay();
}

TEST_F(Lesson, NoCompanionGetsHerStuck) {
    Launch();
    for (const Core::Friend& companion : Content().friends) {
        SCOPED_TRACE(companion.name);
        Game().CreateProfile(0);
        StartRun({.friends = {companion.name}, .firstRun = true});
        // Needs no expectation of its own, because FollowUpTo throws after 100 moves without
        // reaching the end.
        FollowUpTo();
    }
}

TEST_F(Lesson, HoldingTheSkipControlEndsIt) {
    StartRun({.firstRun = true});
    Hover(Panel().skip.node);
    // The assertion at the top of the second round shows that holding for 60 frames was too short.
    // The hold of 61 frames must then end the tutorial.
    for (const int frames : {60, 61}) {
        ASSERT_TRUE(Tutorial().IsActive());
        Input::Press();
        Step(frames);
        Input::Release();
        Step(61);
    }
    ExpectFreePlay();
}

TEST_F(Lesson, StepsShowAsAskedHoweverQuicklyTheyFollow) {
    StartRun();
    Tutorial().StartSequence(
        {{.textKey = "Tutorial_welcome", .stateType = CLOSE_BAG_POPUP, .pauseAfterFadeout = 0.05f},
         {.textKey = "Tutorial_deck", .stateType = CLOSE_BAG_POPUP, .pauseAfterFadeout = -1},
         {.textKey = "Tutorial_farewell"}});
    StepFor(1);
    // Both actions arrive with no frame between them. The first completes the welcome step, and
    // the second must not use up the deck step before it has been shown.
    Tutorial().OnAction(CLOSE_BAG_POPUP);
    Tutorial().OnAction(CLOSE_BAG_POPUP);
    StepFor(1);
    EXPECT_EQ(StepKey(), "Tutorial_deck");
    EXPECT_TRUE(Input::PointOn(Panel().background));
    // The deck step waits for an action, so it offers no button. The farewell names no action and
    // is left by the button.
    EXPECT_FALSE(Panel().confirmButton.ActiveInHierarchy());

    Tutorial().OnAction(CLOSE_BAG_POPUP);
    Click(Panel().confirmButton);
    ExpectFreePlay();
}

}  // namespace
}  // namespace Vessa::Testing
