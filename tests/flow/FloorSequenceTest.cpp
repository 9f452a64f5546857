/*
 * Plays runs through the real interface and follows the way from one floor to the next: stairs are
 * used, a map or a scene covers the change, the new board is built, and then the player may act
 * again. ClickStairs stops at the start of that way, while TakeStairs and Settle let it come to
 * its end. The run's floors and currentFloorIndex are the state behind it, and tests compare them
 * with what the map and the board show. The later tests cover endings, the demo, hints and the map
 * data itself.
 */
#include "core/PlayerCardsController.h"
#include "flow/FlowTest.h"
#include "flow/GlobalControl.h"
#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "platform/AdRevivePanel.h"
#include "render/MainCamera.h"
#include "render/hand/HandRenderer.h"
#include "render/map/MapRenderer.h"
#include "save/SaveManager.h"
#include "turn/TurnController.h"
#include "ui/cards/CardRenderer.h"
#include "ui/popups/DemoEndPopupContent.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/run/CinematicScreen.h"
#include "ui/run/MapUI.h"

namespace Vessa::Testing {
namespace {

using Core::Floor;
using testing::ElementsAre;
using testing::IsEmpty;

class FloorSequence : public FlowTest {
protected:
    static bool MapShows() { return Views().mapRenderer->node.ActiveSelf(); }
    static Node& OnMap(const std::string& name) { return Views().mapRenderer->node.Require(name); }
    // The map marks a floor through its animator, so the parameter tells what the player sees.
    static bool IsCurrent(const std::string& name) { return OnMap(name).Get<Animator>()->GetBool("Current"); }
};

TEST_F(FloorSequence, StairsLeadDownOnceByWayOfTheMap) {
    // Loading is spread over frames here, so there is a time in which the map shows and the board
    // does not exist yet.
    Launch({.maxLoadFrames = 5});
    StartRun();
    ClickStairs();
    // A second use of the same stairs while the first is under way. It must not lead down twice,
    // which the floor name and the reached count of 1 check at the end.
    Floors().UseStairs(*Content().FindMonsterByName("stairs"));

    ASSERT_TRUE(MapShows());
    EXPECT_TRUE(IsCurrent("Floor_2"));
    EXPECT_FALSE(IsCurrent("Floor_1"));
    // The mask is lifted from the floor being entered and stays on the one after it.
    EXPECT_FALSE(OnMap("FloorMask_2").ActiveSelf());
    EXPECT_TRUE(OnMap("FloorMask_3").ActiveSelf());
    Click(Views().mapUI->node);
    EXPECT_TRUE(MapShows()) << "the board is not built yet";

    ASSERT_TRUE(StepUntil([] { return Views().mapUI->CanClose(); }));
    EXPECT_EQ(Views().mapUI->floorText.text, Localization::Translate("Region_workshop") + " · Floor 2");
    Shot("map");
    Click(Views().mapUI->node);
    EXPECT_FALSE(MapShows());
    Settle();
    const Names hand = HandNames();
    // Long enough for a late second change of floor or a second deal to show itself.
    StepFor(10);
    EXPECT_EQ(FloorName(), "2");
    EXPECT_EQ(HandNames(), hand);
    EXPECT_TRUE(Views().IsInteractionPermitted());
    EXPECT_EQ(Profile().GetFloorReachedCount("2"), 1);
}

TEST_F(FloorSequence, TheClickThatClosesTheMapSelectsNoCard) {
    Launch({.maxLoadFrames = 5});
    StartRun();
    // Found before the map opens, since the map then covers the hand and the card has no point
    // that can be hit.
    const Vec2 cardPlace = *Input::PointOn(Views().handRenderer->CardRenderers().at(2)->node);
    ClickStairs();
    ASSERT_TRUE(StepUntil([] { return Views().mapUI->CanClose(); }));
    Input::MovePointer(cardPlace);
    Step();
    // The button stays down for three frames while the map closes, so both press and release
    // happen over the place of a card.
    Input::Press();
    Step(3);
    Input::Release();
    Settle();
    EXPECT_FALSE(MapShows());
    EXPECT_EQ(Game().playerCardsController->SelectedCardRenderer(), nullptr);
}

TEST_F(FloorSequence, AnAnnouncementThatEndsEarlyWaitsForTheBoard) {
    StartRun();
    ClickStairs();
    // Closing is asked for twice before the board is ready; the map has to stay until then and the
    // change must still finish.
    Floors().CloseMap();
    Floors().CloseMap();
    StepFor(0.5f);
    EXPECT_TRUE(MapShows());

    ASSERT_TRUE(StepUntil([] { return Views().IsInteractionPermitted(); }));
    EXPECT_NE(Column(0).front()->name, "stairs");
}

// Side floors take the place of as many regular ones. From index 3 with two side floors, indexes 4
// and 5 are theirs and the regular sequence goes on at 3 + 2 + 1 = 6.
TEST_F(FloorSequence, SideStairsReplaceTheFloorsAheadAndRejoin) {
    StartRun();
    const Floor& fork = GivenFloorWith([](const Floor& floor) { return floor.altern.size() > 1; });
    // Worked out before the stairs are taken, because the index moves on with each floor.
    const auto rejoin = static_cast<std::size_t>(CurrentRun().currentFloorIndex) + fork.altern.size() + 1;

    TakeStairs("stairsAltern");
    // Each round checks the floor it stands on and then leaves it, so after the last round the run
    // is on the regular floor again.
    for (const std::string& name : fork.altern) {
        EXPECT_EQ(FloorName(), name);
        ClickStairs();
        StepFor(2);
        Shot("map_after_" + name);
        Settle();
    }
    EXPECT_EQ(FloorName(), CurrentRun().chapter->defaultFloorSequence[rejoin]);
}

// The detour uses up no place in the sequence: after the secret floor the index is just one higher
// than at its host. On the map a secret floor is found by its bare name, without the Floor_
// prefix.
TEST_F(FloorSequence, ASecretFloorIsADetour) {
    StartRun();
    const Floor& host = GivenFloorWith([](const Floor& floor) { return !floor.secret.empty(); });
    const int index = CurrentRun().currentFloorIndex;

    ClickStairs("stairsSecret");
    EXPECT_TRUE(IsCurrent(host.secret));
    EXPECT_FALSE(IsCurrent("Floor_" + host.name));
    StepFor(2);
    Shot("map_secret");
    Settle();
    EXPECT_EQ(FloorName(), host.secret);
    EXPECT_THAT(CurrentRun().visitedSecretLevels, ElementsAre(host.secret));

    TakeStairs();
    EXPECT_EQ(CurrentRun().currentFloorIndex, index + 1);
    EXPECT_EQ(CurrentRun().currentSecretLevel, nullptr);
}

TEST_F(FloorSequence, GapsAreSkippedAndASequenceThatRunsOutEndsTheChapter) {
    StartRun();
    // With four places and the first one in use, the new names fill places 1 to 3 with nowhere, 3
    // and nowhere; 5 and 6 fall off the end. The unknown names leave gaps, so the run goes from
    // the first floor to 3 and then has nothing ahead.
    CurrentRun().floors.resize(4);
    Core::LevelController::ApplyNewFloorSequence({"nowhere", "3", "nowhere", "5", "6"}, CurrentRun());
    EXPECT_EQ(CurrentRun().floors.size(), 4U);

    TakeStairs();
    EXPECT_EQ(FloorName(), "3");
    ClickStairs();
    EXPECT_EQ(CinematicName(), "Cinematic_11");
}

TEST_F(FloorSequence, AFloorSceneReplacesTheMapAndCanBeSkippedOnceTheBoardIsBuilt) {
    StartRun();
    const Floor& next = GivenFloorWith([](const Floor& floor) { return floor.cinematic != 0; });
    // GivenFloorWith stands on the floor that has the scene, so step back to the one before it;
    // the scene plays on the way in by the stairs.
    GivenFloor(CurrentRun().floors[static_cast<std::size_t>(CurrentRun().currentFloorIndex - 1)]->name);
    ClickStairs();
    const Node& skip = Cinematics().screen.skipButtonObject;
    EXPECT_FALSE(MapShows());
    // A click this early must not bring up the skip button. The same click after five seconds
    // does.
    Click(Cinematics().screen.node);
    StepFor(0.5f);
    EXPECT_FALSE(Input::PointOn(skip));

    StepFor(4.5f);
    Click(Cinematics().screen.node);
    StepFor(0.5f);
    Shot("floor_scene");
    Click(skip);
    EXPECT_THAT(CinematicName(), IsEmpty());
    Settle();
    EXPECT_EQ(FloorName(), next.name);
}

TEST_F(FloorSequence, AMissingSceneIsLoggedAndItsFloorStarts) {
    StartRun();
    // No scene has this number. Going to the same floor again makes the flow look for it, and the
    // player must still get control afterwards.
    EditFloor().cinematic = 99;
    Floors().DebugGoToFloor(*CurrentRun().CurrentFloor());
    Settle();
    EXPECT_TRUE(TakeError("Cinematic_99"));
    EXPECT_TRUE(Views().IsInteractionPermitted());
}

// The memory heals 5, from 4 to 9, which stays below the maximum of 11 so that the limit does not
// hide the amount.
TEST_F(FloorSequence, StairsGiveTimeAndTheMemoryHeals) {
    StartRun({.runType = Core::RunType::Chronos, .memories = {"floorLife"}});
    GivenBoard({{"stairs"}, {}, {}});
    GivenHealth(4, 11);
    const float time = CurrentRun().remainingTime;

    ClickCell({0, 0});
    // Checked before Settle, which would let the clock run; the tolerance allows for the time of
    // the click itself.
    EXPECT_NEAR(CurrentRun().remainingTime - time, Core::Constants::Instance->CHRONOS_TIME_PER_FLOOR, 0.1);
    Settle();
    EXPECT_EQ(CurrentRun().currentHealth, 9);
}

TEST_F(FloorSequence, TheLevelBeginSaveHoldsTheFirstHand) {
    StartRun();
    const Names hand = HandNames();
    ASSERT_FALSE(hand.empty());
    // Changes the hand after the save was made, so that loading has something to undo.
    Play(hand.front(), {1, 0});

    Core::GameUtil::LoadGame(Game().LevelBeginSaveName());
    Settle();
    EXPECT_EQ(HandNames(), hand);
}

TEST_F(FloorSequence, TheLastStairsLeadThroughEndingAndCreditsToTheRewards) {
    StartRun({.runType = Core::RunType::Descent});
    GivenFloor(CurrentRun().floors.back()->name);
    // Read now, because the run no longer exists once the title screen is back.
    const int floorCount = static_cast<int>(CurrentRun().floors.size());
    ClickStairs();
    EXPECT_EQ(CinematicName(), "Cinematic_11");
    EXPECT_FALSE(Views().IsInteractionPermitted());
    ASSERT_TRUE(StepUntil([] { return CinematicName() == "Cinematic_9"; }));
    StepFor(5);
    Shot("credits");
    Settle();
    RevealRewards();
    Click(Rewards().okButton);

    EXPECT_TRUE(Game().titleScreen->ActiveSelf());
    EXPECT_EQ(Game().run, nullptr);
    // Loaded from storage rather than taken from the running game, so this also shows that the win
    // was saved. The best floor counts one beyond the last.
    const Core::Statistics saved = Core::DataManagement::SaveManager::LoadProfile(0).statistics;
    EXPECT_EQ(saved.wonRuns, 1);
    EXPECT_EQ(saved.bestFloor, floorCount + 1);
    EXPECT_EQ(Preferences::GetInt("challenge_of_chronos"), 1);
    EXPECT_EQ(Preferences::GetInt("path_of_the_ferryman"), 0);
    EXPECT_FALSE(Core::GameUtil::IsNightmareModeLocked());
}

TEST_F(FloorSequence, PastTheLastStairsTheClockCanNoLongerLoseTheRun) {
    StartRun({.runType = Core::RunType::Chronos});
    GivenFloor(CurrentRun().floors.back()->name);
    ClickStairs();
    ASSERT_EQ(CinematicName(), "Cinematic_11");
    // Half a second is left and three pass, so a clock that still counted would end the run and
    // offer a revival.
    CurrentRun().remainingTime = 0.5f;
    StepFor(3);

    EXPECT_FALSE(Game().turnController->GameOver());
    EXPECT_FALSE(Views().adRevivePanel->node.ActiveInHierarchy());
    EXPECT_FALSE(Views().IsInteractionPermitted());
    ASSERT_TRUE(StepUntil([] { return CinematicName() == "Cinematic_9"; }));
    EXPECT_EQ(Profile().statistics.wonRuns, 1);
}

TEST_F(FloorSequence, AVideoSkipsAFloorAndCounts) {
    StartRun();
    Floors().SpecialFloorAdPopupOpen("1", Profile().GetGameModeTextKey(), "2");
    Settle();
    Click(Floors().adPopup->Require("Ad_skip_watch"));

    // The change of floor follows once the video is over, so wait for the name instead of a fixed
    // time.
    ASSERT_TRUE(StepUntil([] { return FloorName() == "2"; }));
    Settle();
    EXPECT_EQ(Preferences::GetInt("unlock_ad_count"), 1);
}

TEST_F(FloorSequence, TheDemoEndsAtItsLastFloor) {
    StartRun();
    GlobalControl::Instance->demoVersion = true;
    // One flight of stairs takes the index from 0 to this limit.
    GlobalControl::Instance->demoMaxFloorIndex = 1;
    TakeStairs();
    ASSERT_TRUE(PopupOpen());

    Click(Views().popupRenderer->closeButtonButton.node);
    EXPECT_TRUE(Game().titleScreen->ActiveSelf());
    EXPECT_EQ(Game().run, nullptr);
}

TEST_F(FloorSequence, HintsComeRoundEvenlyAndOnlyFromTheirFloorOn) {
    StartRun();
    // Counts start from zero here, whatever opening maps earlier in the run has added.
    Profile().hintCounts.clear();
    const auto early = [](const Core::Hint& hint) { return hint.floor <= 1; };
    // Two openings for each hint allowed on this floor. With three such hints that is six
    // openings, and an even rotation shows each of them twice.
    for (auto left = 2 * std::ranges::count_if(Content().hints, early); left > 0; --left)
        Views().mapUI->Open(false);
    // Opened this way the map counts no hint, or one of the counts below would be 3.
    Views().mapUI->Open(true);

    for (const Core::Hint& hint : Content().hints) {
        EXPECT_EQ(Profile().hintCounts[hint.name], early(hint) ? 2 : 0) << hint.name;
    }
}

// Checks the data rather than the flow: it builds the map of each chapter that is not a puzzle and
// looks up its floors by name, so a floor added to a chapter without a place on its map fails
// here.
TEST_F(FloorSequence, EveryMapHasEveryFloorOfItsChaptersAndTheirRoutes) {
    Launch();
    for (const Core::Chapter& chapter : Content().chaptersByName) {
        if (chapter.mode == Core::Chapter::Mode::puzzle) continue;
        const auto& map =
            *Templates::Instantiate(chapter.mapName, Scene::Persistent()).Get<Renderer::MapRenderer>();
        const auto paths = map.node.GetAllInChildren<Renderer::MapPath>(true);
        for (const Floor& floor : chapter.floors) {
            SCOPED_TRACE(chapter.name + " " + floor.name);
            // Regular floors carry the prefix on the map, secret ones their bare name.
            EXPECT_TRUE(map.floorList.Find("Floor_" + floor.name) || map.secretsList.Find(floor.name));
            // The first side floor, or else the secret floor, is where a branch begins. A floor
            // with neither leaves this empty and needs no path.
            const std::string branch = floor.altern.empty() ? floor.secret : floor.altern.front();
            EXPECT_TRUE(branch.empty() || std::ranges::any_of(paths, [&](const Renderer::MapPath* path) {
                            return path->from == floor.name && path->to == branch;
                        }));
        }
    }
}

}  // namespace
}  // namespace Vessa::Testing
