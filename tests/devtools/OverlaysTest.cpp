/*
 * Tests the overlays, the music screen and the debug flag against the running game. Aliases of one
 * fixture give each group its own suite name, while the frame time test needs only the bare
 * engine. The tests set engine state such as time scale, sound or log sink, act through the tools
 * and check that the state follows or is handed back.
 */
#include <cstdio>
#include <fstream>

#include "audio/AudioController.h"
#include "audio/MusicController.h"
#include "core/rules/Chests.h"
#include "devtools/DevToolsTest.h"
#include "devtools/overlays/PerformanceDisplay.h"
#include "render/effects/ProceduralFallAnimation.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/hud/EndTurnbutton.h"
#include "ui/popups/OpenChestPopupContent.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using FrameTime = EngineTest;
using Overlays = DevToolsTest;
using MusicTestScreen = DevToolsTest;
using DebugFlag = DevToolsTest;

TEST_F(FrameTime, ShowsTheMeanAndNoRateWhilePaused) {
    Text& text = Scene::Create("scene").Add<Text>();
    text.node.Add<PerformanceDisplay>(&text);
    Step();
    EXPECT_EQ(text.text, "0.0ms (0 fps)");
    Step(10);
    // One step lasts a thirtieth of a second, hence 33.3 ms and 30 frames per second.
    EXPECT_EQ(text.text, "33.3ms (30 fps)");
    Time::SetScale(0);
    // Enough frames to push the earlier ones out of the mean. At a mean of 0 there is no rate to
    // compute, so the number is left blank.
    Step(64);
    EXPECT_EQ(text.text, "0.0ms ( fps)");
}

TEST_F(Overlays, PauseGivesTheFormerSpeedBack) {
    // A scale other than 1 shows that the former speed is remembered and not merely reset.
    Time::SetScale(2);
    Open("Overlays");
    Press("pause");
    EXPECT_EQ(Time::Scale(), 0);
    Press("pause");
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(Overlays, VSyncAlternatesFromWhereItWas) {
    Time::SetVSyncCount(2);
    Open("Overlays");
    // Starting from 2, the first press must give 1 and the second 0.
    for (const char* label : {"vSync 1", "vSync 0"}) {
        Press("vSync");
        EXPECT_EQ(TextOf("vSync/label"), label);
    }
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(Overlays, MemoryIsThisMachines) {
    long long totalKilobytes = 0;
    std::ifstream meminfo("/proc/meminfo");
    // Skips word by word to the label, so that the next value read is the total. If the file or
    // the label is missing the total stays 0 and the assertion stops the test.
    for (std::string word; meminfo >> word && word != "MemTotal:";) {
    }
    meminfo >> totalKilobytes;
    ASSERT_GT(totalKilobytes, 0);

    Open("Overlays");
    Press("Memory (MB)");
    int regular = 0;
    int large = 0;
    ASSERT_EQ(std::sscanf(TextOf("memory").c_str(), "regular: %d\nlarge: %d", &regular, &large), 2)
        << TextOf("memory");
    // The file counts in kilobytes and the division drops the remainder, so the display has to
    // round down as well: 2047 would be shown as 1.
    EXPECT_EQ(large, totalKilobytes / 1024);
    EXPECT_GT(regular, 0);
    EXPECT_LE(regular, large);
}

TEST_F(Overlays, PickingListsTheSpritesUnderAClick) {
    StartRun();
    GivenBoard({{"skelet"}, {}, {}});
    Settle();
    Open("Overlays");
    // The reference is kept over both clicks, so the overlay has to change the text of this node
    // in place.
    const Text& picked = *Widget("picked").GetInChildren<Text>();
    ClickCell({0, 0});
    EXPECT_THAT(picked.text, AllOf(HasSubstr("cell (0, 0)/ground\n"), HasSubstr("reaction/body\n")));
    ClickCell({1, 0});
    EXPECT_THAT(picked.text, HasSubstr("cell (1, 0)/ground\n"));
    EXPECT_THAT(picked.text, Not(HasSubstr("cell (0, 0)"))) << "the list starts anew at each click";
}

TEST_F(Overlays, ObjectsAndCanvasesAreTakenAwayWithoutBreakingTheGame) {
    StartRun();
    const Node& endTurn = Views().endTurnButton->node;
    Open("Overlays");
    for (Toggle* toggle : Widget("canvases").GetAllInChildren<Toggle>()) {
        // The canvas name contains a slash, which Widget would split into two steps, so the toggle
        // is searched for by its whole name.
        if (toggle->node.name != "gameUI/hud") continue;
        toggle->SetOn(false);
        EXPECT_FALSE(Input::PointOn(endTurn));
        toggle->SetOn(true);
    }
    EXPECT_TRUE(Input::PointOn(endTurn));

    Fill("objectName", "healthBar");
    Press("Toggle");
    EXPECT_FALSE(Scene::FindActive("healthBar"));
    // The object is inactive by now, and the tools still have to find it to switch it on again.
    Press("Toggle");
    EXPECT_TRUE(Scene::FindActive("healthBar"));
    Press("Destroy");
    // The object no longer exists, and toggling it must be harmless.
    Press("Toggle");
    EXPECT_FALSE(Scene::FindActive("healthBar"));
    Fill("objectName", "devTools");
    // The tools must not remove themselves: CloseTools below looks up its buttons under devTools.
    Press("Destroy");
    CloseTools();
    GivenBoard({{"skelet"}, {"skelet"}});
    EndTurn();
    EXPECT_GT(HealthLost(), 0);
}

TEST_F(MusicTestScreen, PlaysAChosenSetAndHandsTheGamesMusicBack) {
    const MusicController& music = Game().audioController->musicController;
    ASSERT_TRUE(StepUntil([&] { return music.playingSetName == "Title"; }));
    Open("Music");
    // Opening the screen stops the game's music, and this has to be over before the status is
    // read.
    ASSERT_TRUE(StepUntil([&] { return !music.isRunning; }));
    Step();
    // "12x" is taken as 12. The later entries, among them a number too large for a 32-bit int,
    // must leave that value standing.
    for (const char* typed : {"12x", "x", "3 4", "99999999999"}) Fill("Playthrough", typed);
    EXPECT_THAT(TextOf("status"), HasSubstr("No Set Loaded</size> \nPlaythrough 12\n"));

    const MusicController::MusicSet& set = music.musicSetData.musicSets.at(2);
    Press("Set");
    // The open list hangs outside devTools, so it cannot be reached through Widget.
    Click(*Scene::FindActive("dropdown/list/content/" + set.setName));
    Press("Start");
    const auto& stages = *Widget("Stage").Get<Dropdown>();
    ASSERT_TRUE(StepUntil([&] { return stages.interactable; }));
    EXPECT_THAT(TextOf("status"), HasSubstr(set.setName));
    // The stages must be those of the last entry in the set's run, which is what playthrough 12
    // comes down to.
    EXPECT_EQ(stages.Options().size(), set.run.back().clipOrderSets.size());
    EXPECT_FALSE(Widget("Set").Get<Dropdown>()->interactable);

    Press("Stop");
    ASSERT_TRUE(StepUntil([&] { return !music.isRunning; }));
    Step();
    EXPECT_THAT(stages.Options(), IsEmpty());
    CloseTools();
    EXPECT_TRUE(StepUntil([&] { return music.playingSetName == "Title"; }));
    // The 12 typed above must not stay behind in the game's own music.
    EXPECT_EQ(music.playthroughNumber(), 0);
}

TEST_F(DebugFlag, GatesTheToolsAndTheKeys) {
    for (const bool debug : {true, false}) {
        // Replaces the game started by SetUp, so both values of the flag go through the same
        // steps.
        Launch({.fixture = "rules", .debug = debug});
        StartRun();
        EXPECT_EQ(Scene::FindActive("devTools") != nullptr, debug);

        Names logged;
        // The sink refers to the local list, so the usual one has to be restored before that list
        // goes out of scope.
        const Log::Sink usual =
            Log::SetSink([&](Log::Level, const std::string& line) { logged.push_back(line); });
        if (debug) {
            OpenTab("Vessa");
            Press("floorName");
            Tap(Key{'u'});
            EXPECT_THAT(logged, IsEmpty()) << "a typed letter is no command";
            CloseTools();
        }
        Tap(Key{'u'});
        Tap(Key::space);
        Log::SetSink(usual);
        // The two keys together log one line plus one for each column with the flag, and nothing
        // without it.
        EXPECT_EQ(logged.size(), debug ? 1 + Game().level->columns.size() : 0);

        using Renderer::ProceduralFallAnimation;
        Node& sprite = Scene::Create("trial").AddChild("sprite");
        sprite.Add<ProceduralFallAnimation>(ProceduralFallAnimation::Flight{.initialPush = {1, 0}}).testMode =
            true;
        Tap(Key{'m'});
        Step(5);
        // The sprite starts at x = 0 with a push to the right, so a positive x means that the key
        // has set off its flight.
        EXPECT_EQ(sprite.position.x > 0, debug);

        Core::GameUtil::OpenChest(Core::ChestType::regular, 2);
        const auto& chest = *Views().popupRenderer->FindContent<UI::OpenChestPopupContent>();
        ASSERT_TRUE(StepUntil([&] { return chest.node.ActiveInHierarchy(); }));
        StepFor(1);
        const auto fans = chest.Packs().front()->node.GetAllInChildren<UI::CardPackRenderer>();
        ASSERT_FALSE(fans.empty());
        const int quantity = fans.front()->Quantity();
        // If the packs already showed 10, the effect of the key could not be told from no effect.
        ASSERT_NE(quantity, 10);
        Tap(Key{'a'});
        for (const UI::CardPackRenderer* fan : fans) EXPECT_EQ(fan->Quantity(), debug ? 10 : quantity);
    }
}

}  // namespace
}  // namespace Vessa::Testing
