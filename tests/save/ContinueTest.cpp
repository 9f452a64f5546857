/*
 * Plays a run to some point, starts the game again and checks that it continues where its save
 * left off. ExpectToResume compares the save the game wrote by itself with one made right after
 * continuing, both as text. The other tests cover a reward floor, the preferences on disk and a
 * corpus of stored saves.
 */
#include <SaveData.pb.h>

#include "flow/LevelController.h"
#include "flow/RunLifecycle.h"
#include "save/SaveManager.h"
#include "support/game/GameTest.h"
#include "support/game/SaveFuzzing.h"
#include "turn/TurnController.h"

namespace Vessa::Testing {
namespace {

namespace SaveManager = Core::DataManagement::SaveManager;

class SavedRun : public GameTest {
protected:
    /// The save as text, without the clocks, which run on, and the tutorial, which is not resumed.
    static std::string Stored(std::string_view name) {
        const auto data = SaveManager::ReadSaveData(name);
        data->clear_timestamp();
        data->mutable_profile()->mutable_statistics()->clear_playtime();
        data->mutable_run()->clear_tutorialactive();
        return data->DebugString();
    }

    /// Closes the window, starts again and continues: the game must be where its last save left it.
    void ExpectToResume() {
        // The save and the hand are noted before Launch replaces the game. The second save goes
        // under another name, so the one that was resumed from is not overwritten.
        const std::string before = Stored("0");
        const Names hand = HandNames();
        Launch();
        ASSERT_TRUE(Game().run);
        Game().titleScreen->SetActive(false);
        Core::GameUtil::ContinueGame();
        Settle();

        SaveManager::SaveGame("again");
        EXPECT_EQ(Stored("again"), before);
        EXPECT_EQ(HandNames(), hand);
    }

    void PassTurn() {
        Game().StartOnFloor(Game().turnController->EndPlayerTurn());
        Settle();
    }
};

TEST_F(SavedRun, ResumesOnEveryFloorOfTheChapter) {
    StartRun();
    const Core::Chapter& chapter = *CurrentRun().chapter;
    // The names are copied, because ExpectToResume launches a new game inside the loop and the
    // chapter belongs to the old one.
    for (const std::string& floor : Names(chapter.defaultFloorSequence)) {
        SCOPED_TRACE("floor " + floor);
        // Enough health to live through the monsters' turn on any floor, as a lost run could not
        // be resumed.
        GivenHealth(500, 500);
        GivenFloor(floor);
        PassTurn();
        ExpectToResume();
    }
}

TEST_F(SavedRun, ResumesOnASpiritTrack) {
    StartRun({.memories = {"coin"}});
    const auto entry = std::ranges::find_if(CurrentRun().floors, &Core::Floor::portal);
    GivenFloor((*entry)->name);
    Game().levelController->UseStairs(*Content().FindMonsterByName("stairsPortal"));
    Settle();
    ASSERT_TRUE(CurrentRun().portalMode);
    ExpectToResume();
}

TEST_F(SavedRun, ResumesOnARewardFloorWithTheMonstersThatTheSignLeftAlone) {
    StartRun();
    const Core::Floor* entry = *std::ranges::find_if(CurrentRun().floors, &Core::Floor::portal);
    GivenFloor(entry->PortalRewardName());
    const Core::Monster& swappable = *std::ranges::find_if(
        Content().monstersByName, [](const auto& each) { return !each.changeTo.empty(); });
    std::vector<Names> board(Game().level->columns.size(), {"wall"});
    board.front().push_back(swappable.name);
    GivenBoard(board);
    // The sign that would swap this monster is set only after the board is laid, so the save holds
    // the monster next to its own sign. Loading must put it back as stored and not swap it.
    Profile().sign = Content().FindSignByName(swappable.changeWithSign);
    GivenHand({"sword"});
    Game().SaveCurrentProfile();

    SaveManager::LoadGame("0");

    EXPECT_THAT(ColumnNames(0), testing::Contains(swappable.name));
}

TEST_F(SavedRun, HasItsPreferencesOnDiskBeforeTheProgramEnds) {
    StartRun();
    EXPECT_THAT(System::ReadFile(dataDirectory.path / "preferences.xml").value(),
                testing::HasSubstr(R"(key="isGetAdRevive" value="0")"));
}

TEST_F(SavedRun, SurvivesTheFuzzCorpus) {
    int played = 0;
    for (const auto& file : std::filesystem::directory_iterator(TestFile("corpus/saves"))) {
        SCOPED_TRACE(file.path());
        std::filesystem::remove_all(dataDirectory.path / SaveManager::SAVE_DIR_PATH);
        Launch();
        if (FuzzSave(*runtime, System::ReadFile(file).value())) ++played;
        Game().DeleteProfile(0);
    }
    // If every save were refused, the loop above would pass without having played anything.
    EXPECT_GT(played, 0) << "the content has changed so much that the corpus needs fresh saves";
}

}  // namespace
}  // namespace Vessa::Testing
