/*
 * Covers the way from program start to a playable board, including saved runs, several profiles
 * and damaged files, and then the cinematics. Launch stands for closing and reopening the program,
 * so what a test expects after it has to come from the stored files and preferences. Damage is
 * planted before the step that reads it, and TakeError then asks for the message it should have
 * caused. The film tests compare the templates with the localized lines and play memories and the
 * ending on a real board.
 */
#include <fstream>

#include <SaveData.pb.h>

#include "app/Application.h"
#include "core/rules/MonsterUtil.h"
#include "flow/FlowTest.h"
#include "flow/RunLifecycle.h"
#include "localization/LocalizationManager.h"
#include "render/map/MapRenderer.h"
#include "save/SaveManager.h"
#include "ui/run/CinematicScreen.h"

namespace Vessa::Testing {
namespace {

namespace SaveManager = Core::DataManagement::SaveManager;
using testing::ElementsAre;

using StartUp = FlowTest;

TEST_F(StartUp, ThreePicturesLeadToTheIntroAndTheIntroToTheTitle) {
    Preferences::SetString("Language", "En");
    App::Start();
    const Node& picture = *Scene::FindActive("picture");
    for (const char* address : {"start_splash", "start_advice", "start_title"}) {
        // Each picture gets 3.5 seconds, so the looks fall at 1.5, 5 and 8.5 seconds, when the
        // picture is fully opaque.
        StepFor(1.5f);
        Shot(address);
        EXPECT_EQ(picture.Get<Image>()->sprite, Assets::Find<Sprite>(address));
        EXPECT_FLOAT_EQ(picture.alpha, 1);
        StepFor(2);
    }
    ASSERT_EQ(CinematicName(), "Cinematic_1");
    EXPECT_FALSE(Core::DataManager::Instance->preloadedCardsDict.empty());
    StepFor(5);
    Shot("intro");
    Settle();
    EXPECT_TRUE(Game().titleScreen->ActiveSelf());
}

TEST_F(StartUp, ARunGoesOnFromTheStartOfTheTurnInWhichTheWindowClosed) {
    StartRun();
    TakeStairs();
    // Noted at the start of the turn. The axe given and played afterwards must leave no trace in
    // the continued run.
    const Names hand = HandNames();
    const Names deck = DeckNames();
    const Names column = ColumnNames(1);
    GivenHand({"axe"});
    Select("axe");
    ClickCell({1, 0});
    // A short step instead of Settle, so the program closes while the move is still under way.
    Step(5);

    Launch({.maxLoadFrames = 10});
    EXPECT_NE(Views().preloadedMap, nullptr);
    Core::GameUtil::ContinueGame();
    StepFor(1.5f);
    Shot("map_loading");
    Settle();
    EXPECT_EQ(FloorName(), "2");
    EXPECT_EQ(HandNames(), hand);
    EXPECT_EQ(DeckNames(), deck);
    EXPECT_EQ(ColumnNames(1), column);
    EndTurn();
}

TEST_F(StartUp, ANewRunOfAnotherChapterDoesNotGetTheMapOfTheStoredOne) {
    StartRun();
    // The stored run is of another chapter, and its map may already be loaded when the new run
    // asks for its own.
    Launch();
    StartRun({.runType = Core::RunType::Descent});

    EXPECT_EQ(Views().mapRenderer->node.name, "map_descent");
}

TEST_F(StartUp, ARunIsPlayedAndContinuedPastDamagedScenery) {
    Launch();
    const std::array damaged{"map_tolvar", "FloorFx_workshop", "Cinematic_7"};
    for (const char* name : damaged) {
        // Registered after Launch and before the run, so that building the map, the floor effect
        // or the cinematic throws. The run has to go on without them.
        Templates::Register({name, [](Node&) { throw std::runtime_error("unknown element"); }});
    }
    StartRun();
    GivenFloor("21");
    Core::GameUtil::LoadGame("0");
    Settle();
    EndTurn();

    for (const char* name : damaged) EXPECT_TRUE(TakeError(name)) << name;
}

TEST_F(StartUp, ANewProfileSavesTheOldOneAndStartsClean) {
    StartRun({.mode = Core::GameMode::Nightmare});
    Profile().bonusPoints = 7;
    Game().CreateProfile(1);
    EXPECT_EQ(Game().level, nullptr);
    // The new profile must not be credited with the time played under the old one.
    Game().UpdateStatsPlayTime();
    EXPECT_EQ(Profile().statistics.playTime, 0);

    Launch();
    EXPECT_EQ(Game().currentProfileIndex, 1);
    EXPECT_FALSE(Core::GameUtil::IsNightmareModeLocked());
    // From profile 1, the argument -1 leads back to profile 0, which the seven bonus points
    // identify.
    ASSERT_TRUE(Game().LoadProfile(-1));
    EXPECT_EQ(Profile().bonusPoints, 7);
    EXPECT_GT(Profile().statistics.playTime, 1);

    // Profile 0 is the current one again, so after its removal the next launch finds no profile to
    // load, and slot 0 is free.
    Game().DeleteProfile(0);
    Launch();
    EXPECT_EQ(Game().profile, nullptr);
    EXPECT_EQ(Game().GetAvailableProfileSlot(), 0);
}

TEST_F(StartUp, AnUnreadableSlotIsLeftAloneAndTheTitleIsReached) {
    StartRun();
    const std::filesystem::path slot = SaveManager::GetSaveFilePath("0");
    const std::string whole = System::ReadFile(slot).value();
    vessa::SaveData boardless;
    ASSERT_TRUE(boardless.ParseFromString(whole));
    // This save can still be parsed, so only the check of its contents can refuse it.
    boardless.clear_board();
    // Empty bytes are a valid message with every field unset, which is why the first case fails
    // for its missing profile and not as an unreadable file.
    const std::pair<std::string, const char*> cases[] = {
        {"", "it holds no profile"},
        {whole.substr(0, whole.size() / 2), "the file is not a save"},
        {"not a save", "the file is not a save"},
        {boardless.SerializeAsString(), "the board does not have the columns of its floor"},
    };
    for (const auto& [damage, reason] : cases) {
        SCOPED_TRACE(reason);
        // Without the backup, the damaged file is all there is to load. The stream below is a
        // temporary that closes at the end of its statement, so the bytes are written before
        // Launch reads them.
        std::filesystem::remove(slot.string() + ".backup");
        std::ofstream(slot, std::ios::binary | std::ios::trunc) << damage;
        // Set in every round, because the launch before it ended without a profile.
        Preferences::SetInt("currentProfileIndex", 0);

        Launch();
        EXPECT_TRUE(
            TakeError(fmt::format("Profile 0 cannot be loaded: The save 0.bin is damaged: {}", reason)));
        EXPECT_TRUE(Game().titleScreen->ActiveSelf());
        EXPECT_EQ(Game().profile, nullptr);
        // Quitting with no profile loaded must not write over the slot, so its bytes are compared
        // afterwards.
        Game().QuitGame();
        EXPECT_EQ(System::ReadFile(slot), damage);
    }
}

TEST_F(StartUp, DamagedContentIsNamedAndEndsTheProgramWithAFailure) {
    const TemporaryFolder assets;
    std::filesystem::create_directories(assets.path / "content");
    std::ofstream(assets.path / "content/Cards.xml") << "<racine>\n<card name='sword' damage='2x'/></racine>";
    Restart({.dataDirectory = dataDirectory.path, .assetOverlays = {assets.path}});

    App::Start({.pictureTime = 0});
    Step(3);

    EXPECT_TRUE(TakeError(
        "The game's files are damaged: Cards.xml, line 2: <card> damage=\"2x\" is not a whole number"));
    EXPECT_EQ(runtime->QuitRequest(), EXIT_FAILURE);
    EXPECT_FALSE(Core::Game::Instance);
}

using Films = FlowTest;

TEST_F(Films, EveryCinematicAndMemoryHasJustTheLinesThatItShows) {
    Launch();
    // Adds up the lines of all text blocks and expects keys for exactly that many. Blocks of 2 and
    // 3 lines need the keys 1 to 5, and key 6 must not exist.
    const auto expectLines = [](const std::string& name, const std::string& prefix) {
        SCOPED_TRACE(prefix);
        int lines = 0;
        // The film is built under a hidden node because only its data is read.
        Node& film = Templates::Instantiate(name, Scene::Persistent().AddChild("unseen").Hidden());
        for (const auto& block : film.Get<Core::Cinematic>()->textDatas) {
            EXPECT_LE(block.textCount, UI::CinematicScreen::LINE_SLOTS);
            lines += block.textCount;
        }
        for (int n = 1; n <= lines + 1; ++n) {
            EXPECT_EQ(Localization::LocalizationManager::Instance->Exists(prefix + std::to_string(n)),
                      n <= lines);
        }
    };
    // These numbers are checked whether or not a floor names them; the set drops duplicates.
    std::set<int> numbers{1, 8, 9, 11};
    for (const Core::Chapter& chapter : Content().chaptersByName) {
        for (const Core::Floor& floor : chapter.floors) numbers.insert(floor.cinematic);
    }
    // A floor without a cinematic has 0 here, and there is no film of that number to check.
    numbers.erase(0);
    for (const int n : numbers) expectLines(fmt::format("Cinematic_{}", n), fmt::format("Cinematic_{}_", n));
    for (int n = 1; n <= Core::Constants::Instance->MEMORY_MOVIE_COUNT; ++n) {
        // The memories share one template and differ only in their keys: number 3 uses the prefix
        // Cinematic_103_.
        expectLines("souvenir", fmt::format("Cinematic_1{:02}_", n));
    }
}

TEST_F(Films, MemoriesPlayInTheOrderFoundAndReturnToTheBoard) {
    StartRun();
    GivenBoard({{"bonus"}, {"bonus"}, {"skelet"}});
    for (const int column : {0, 1}) {
        // Set before the click, which finds the memory of this id.
        CurrentRun().currentFloorBonusId = column == 0 ? "4" : "2";
        ClickCell({column, 0});
        StepFor(9);
        Shot("memory");
        // The film follows the order of finding and not the id: the first found, "4", shows
        // Cinematic_101 and the second, "2", shows Cinematic_102. Index 2 is the third line, hence
        // the ending _3.
        EXPECT_EQ(Cinematics().screen.texts[2]->text,
                  Localization::Translate(fmt::format("Cinematic_10{}_3", column + 1)));
        Settle();
    }
    EXPECT_THAT(Profile().unlockedMemories, ElementsAre("4", "2"));
    EndTurn();
}

TEST_F(Films, MendingTolvarWinsTheRun) {
    StartRun();
    GivenFloor("21");
    const Vector2I tolvar = Core::MonsterUtil::FindTolvarCoords();
    GivenHand({"potion", "potion", "potion", "sword"});
    Play("potion", tolvar);
    Play("potion", tolvar);
    // The last potion is selected and clicked by hand, so that the mending can be watched before
    // the closing cinematic.
    Select("potion");
    ClickCell(tolvar);

    StepFor(5);
    Shot("tolvar_mended");
    ASSERT_TRUE(StepUntil([] { return CinematicName() == "Cinematic_8"; }));
    Settle();
    EXPECT_TRUE(Rewards().node.ActiveSelf());
    EXPECT_EQ(Profile().statistics.wonRuns, 1);
}

}  // namespace
}  // namespace Vessa::Testing
