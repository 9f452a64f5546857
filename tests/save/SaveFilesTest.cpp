/*
 * Checks how saves behave on a real disk: backups, damaged files, deletion, bad names, a failed
 * write and a process killed midway. Each test writes slot 0 with a distinct coin count, then
 * reads the coins back either through the manager, which may fall back to the backup, or straight
 * from a file's bytes. Writes are queued, so they have to be finished before a file is inspected.
 * The last test traces a forked child to stop the save at each system call.
 */
#include <csignal>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "save/SaveConversion.h"
#include "save/SaveFixture.h"

namespace Vessa::Testing {
namespace {

using namespace testing;

/// The saves of these tests are told apart by the run's coins.
class SaveFiles : public SaveFixture {
protected:
    SaveFiles() {
        // Loading a planted save fills the game with a profile, a run and a level. Removing the
        // folder afterwards lets every test begin with no files while that state stays in memory.
        Plant("start", FullSave().SerializeAsString());
        SaveManager::LoadGame("start");
        std::filesystem::remove_all(SaveManager::GetDirPath());
    }

    void Save(int coins) {
        game.run->coins = coins;
        SaveManager::SaveGame("0");
        // Without this wait a test could read the file before the queued write has landed.
        WriteQueue::Finish();
    }

    int LoadedCoins() {
        SaveManager::LoadGame("0");
        return game.run->coins;
    }

    static std::string Bytes(const char* file) {
        return System::ReadFile(SaveManager::GetDirPath() / file).value();
    }

    static int StoredCoins(const char* file) {
        vessa::SaveData data;
        return data.ParseFromString(Bytes(file)) ? data.run().coins() : -1;
    }

    static std::vector<std::string> Listing() {
        std::vector<std::string> names;
        for (const auto& path : SaveManager::GetFileNames()) names.push_back(path.filename());
        return names;
    }
};

TEST_F(SaveFiles, EachSaveKeepsTheOneBeforeAsItsBackup) {
    EXPECT_THAT(Listing(), IsEmpty());
    Save(1);
    EXPECT_THAT(Listing(), ElementsAre("0.bin"));
    Save(2);
    Save(3);
    EXPECT_THAT(Listing(), ElementsAre("0.bin", "0.bin.backup"));
    EXPECT_EQ(StoredCoins("0.bin.backup"), 2);
    EXPECT_EQ(LoadedCoins(), 3);
}

TEST_F(SaveFiles, AProfileWithoutARunLoadsWithoutOne) {
    Save(1);
    // Slot 1 is saved without a run. Slot 0 is then loaded to bring a run back, so the load of
    // slot 1 has to clear it.
    game.run.reset();
    game.level.reset();
    SaveManager::SaveGame("1");
    SaveManager::LoadGame("0");
    SaveManager::LoadGame("1");
    EXPECT_FALSE(game.run || game.level);
    EXPECT_EQ(SaveManager::LoadProfile(0).bonusPoints, 22);
    EXPECT_FALSE(game.run);
}

TEST_F(SaveFiles, ADamagedSaveGivesWayToItsBackupAndIsKeptAside) {
    const std::string whole = FullSave().SerializeAsString();
    vessa::SaveData boardless = FullSave();
    boardless.clear_board();
    // In turn: an empty file, one cut off after 300 bytes, bytes that are no save, and a readable
    // message that lacks its board.
    for (const std::string& damage : {std::string(), whole.substr(0, 300), std::string("\xFF not a save"),
                                      boardless.SerializeAsString()}) {
        Save(1);
        Save(2);
        // Planting bypasses the manager, so the backup still holds 1 while the save itself is
        // broken.
        Plant("0", damage);
        EXPECT_EQ(LoadedCoins(), 1);
        EXPECT_TRUE(WasWarned("The save 0.bin is damaged"));

        // The next save moves the broken file aside instead of making it the backup, so the good
        // backup with 1 coin survives.
        Save(3);
        EXPECT_EQ(Bytes("0.bin.damaged"), damage);
        EXPECT_EQ(StoredCoins("0.bin.backup"), 1);
    }
}

TEST_F(SaveFiles, AnUnreadableSaveIsLeftAloneAndSoIsTheGame) {
    Plant("0", "\xFF");
    EXPECT_THROW(SaveManager::LoadGame("0"), SaveError);
    EXPECT_EQ(SaveManager::ReadSaveData("0"), nullptr);
    // The logged error must be claimed here, or the fixture's destructor fails the test.
    EXPECT_TRUE(TakeError("The save 0 is damaged"));
    EXPECT_EQ(game.profile->bonusPoints, 22);
    EXPECT_EQ(Bytes("0.bin"), "\xFF");
}

TEST_F(SaveFiles, ADeletedSaveStaysDeleted) {
    Save(1);
    Save(2);
    SaveManager::DeleteFile("0");
    EXPECT_FALSE(SaveManager::SaveFileExists("0"));
    EXPECT_THROW(LoadedCoins(), SaveError);

    // A new save followed by damage shows that the old backup went too: with nothing to fall back
    // on, loading throws.
    Save(3);
    Plant("0", "");
    EXPECT_THROW(LoadedCoins(), SaveError);
}

TEST_F(SaveFiles, ANameCannotLeaveTheFolder) {
    for (const std::string& name : std::vector<std::string>{"", "..", "../0", "/0", "a\\b", {'a', '\0'}}) {
        SaveManager::SaveGame(name);
        EXPECT_TRUE(TakeError("Error during save game : "));
        EXPECT_FALSE(SaveManager::SaveFileExists(name));
        EXPECT_THROW(SaveManager::DeleteFile(name), SaveError);
    }
    EXPECT_THAT(Listing(), IsEmpty());
}

TEST_F(SaveFiles, AFullDiskLeavesTheSaveAndItsBackupWhole) {
    Save(1);
    Save(2);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A limit of 100 bytes per file makes the write fail. SIGXFSZ would by default end the
    // process, so it is ignored meanwhile.
    const rlimit full{.rlim_cur = 100, .rlim_max = roomy.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Save(3);
    // The limit holds for the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_TRUE(TakeError("Error during save game : "));
    EXPECT_EQ(StoredCoins("0.bin.backup"), 1);
    EXPECT_EQ(LoadedCoins(), 2);
}

enum class Ending { killed, finished, untraceable };

/// Runs `action` in a child process and kills it at the given entry to or return from a system call.
Ending KillAtStep(int step, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        // The child stops itself so that the parent can take control before the action begins. If
        // tracing is refused it exits instead, which the parent reads as untraceable.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) action();
        // Leaves without running the exit handlers and destructors copied from the test process.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return Ending::untraceable;
    // Each round resumes the child up to its next entry to or return from a system call. Step 0
    // kills it before the action has begun.
    for (int i = 0; i < step; ++i) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) return Ending::finished;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return Ending::killed;
}

TEST_F(SaveFiles, AProcessKilledAtAnyStepLeavesTheOldSaveOrTheNew) {
    std::set<int> outcomes;
    Ending ending = Ending::killed;
    // Every round restores 2 in the save and 1 in the backup, then kills one stop later, until the
    // child gets to its end.
    for (int step = 0; ending == Ending::killed; ++step) {
        Save(1);
        Save(2);
        // Written by the process itself: the thread that writes in the game's place is not traced.
        ending = KillAtStep(step, [&] {
            game.run->coins = 3;
            SaveManager::ReplaceSaveFile(
                "0", Core::DataManagement::CreateSaveData(*game.profile, game.run.get(), game.level.get()));
        });
        if (ending == Ending::untraceable) GTEST_SKIP() << "this system does not allow ptrace";
        outcomes.insert(LoadedCoins());
        EXPECT_THAT(StoredCoins("0.bin.backup"), AnyOf(1, 2)) << "killed at step " << step;
    }
    // Both results must occur: 2 when killed early, 3 once the new file is in place.
    EXPECT_THAT(outcomes, ElementsAre(2, 3));
    EXPECT_FALSE(WasWarned("damaged"));
}

}  // namespace
}  // namespace Vessa::Testing
