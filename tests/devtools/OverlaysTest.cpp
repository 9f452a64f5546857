#include "audio/AudioController.h"
#include "audio/MusicController.h"
#include "devtools/DevToolsTest.h"
#include "devtools/overlays/PerformanceDisplay.h"
#include "render/effects/ProceduralFallAnimation.h"
#include "ui/hud/EndTurnbutton.h"

namespace Vessa::Testing {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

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
    EXPECT_EQ(text.text, "33.3ms (30 fps)");
    Time::SetScale(0);
    Step(64);
    EXPECT_EQ(text.text, "0.0ms ( fps)");
}

TEST_F(Overlays, PauseGivesTheFormerSpeedBack) {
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
    for (const char* label : {"vSync 1", "vSync 0"}) {
        Press("vSync");
        EXPECT_EQ(TextOf("vSync/label"), label);
    }
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(Overlays, ObjectsAndCanvasesAreTakenAwayWithoutBreakingTheGame) {
    StartRun();
    const Node& endTurn = Views().endTurnButton->node;
    Open("Overlays");
    for (Toggle* toggle : Widget("canvases").GetAllInChildren<Toggle>()) {
        if (toggle->node.name != "gameUI/hud") continue;
        toggle->SetOn(false);
        EXPECT_FALSE(Input::PointOn(endTurn));
        toggle->SetOn(true);
    }
    EXPECT_TRUE(Input::PointOn(endTurn));

    Fill("objectName", "healthBar");
    Press("Toggle");
    EXPECT_FALSE(Scene::FindActive("healthBar"));
    Press("Toggle");
    EXPECT_TRUE(Scene::FindActive("healthBar"));
    Press("Destroy");
    Press("Toggle");
    EXPECT_FALSE(Scene::FindActive("healthBar"));
    Fill("objectName", "devTools");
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
    ASSERT_TRUE(StepUntil([&] { return !music.isRunning; }));
    Step();
    for (const char* typed : {"12x", "x", "3 4", "99999999999"}) Fill("Playthrough", typed);
    EXPECT_THAT(TextOf("status"), HasSubstr("No Set Loaded</size> \nPlaythrough 12\n"));

    const MusicController::MusicSet& set = music.musicSetData.musicSets.at(2);
    Press("Set");
    Click(*Scene::FindActive("dropdown/list/content/" + set.setName));
    Press("Start");
    const auto& stages = *Widget("Stage").Get<Dropdown>();
    ASSERT_TRUE(StepUntil([&] { return stages.interactable; }));
    EXPECT_THAT(TextOf("status"), HasSubstr(set.setName));
    EXPECT_EQ(stages.Options().size(), set.run.back().clipOrderSets.size());
    EXPECT_FALSE(Widget("Set").Get<Dropdown>()->interactable);

    Press("Stop");
    ASSERT_TRUE(StepUntil([&] { return !music.isRunning; }));
    Step();
    EXPECT_THAT(stages.Options(), IsEmpty());
    CloseTools();
    EXPECT_TRUE(StepUntil([&] { return music.playingSetName == "Title"; }));
    EXPECT_EQ(music.playthroughNumber(), 0);
}

TEST_F(DebugFlag, GatesTheToolsAndTheKeys) {
    for (const bool debug : {true, false}) {
        Launch({.fixture = "rules", .debug = debug});
        StartRun();
        EXPECT_EQ(Scene::FindActive("devTools") != nullptr, debug);

        Names logged;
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
        EXPECT_EQ(logged.size(), debug ? 1 + Game().level->columns.size() : 0);

        using Renderer::ProceduralFallAnimation;
        Node& sprite = Scene::Create("trial").AddChild("sprite");
        sprite.Add<ProceduralFallAnimation>(ProceduralFallAnimation::Flight{.initialPush = {1, 0}}).testMode =
            true;
        Tap(Key{'m'});
        Step(5);
        EXPECT_EQ(sprite.position.x > 0, debug);
    }
}

}  // namespace
}  // namespace Vessa::Testing
