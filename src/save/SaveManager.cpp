/*
 * Moves games between `Game` and the save files. Saving turns the live state into a message at
 * once and leaves the writing to a job on `WriteQueue`. Whatever reads, lists or removes files
 * calls `WriteQueue::Finish` first, so it sees the result of earlier saves. Loading builds a
 * complete `SavedGame`, swaps it into `Game`, and only then exchanges its plain cards and monsters
 * for real instances.
 */
#include "save/SaveManager.h"

#include <algorithm>

#include "content/DataManager.h"
#include "core/ObjectPooler.h"
#include "engine/core/Log.h"
#include "engine/system/System.h"
#include "engine/system/WriteQueue.h"
#include "flow/Game.h"
#include "save/SaveFile.h"

namespace Vessa::Core::DataManagement::SaveManager {
namespace {

namespace fs = std::filesystem;

// The `sv` suffix keeps the null character in the searched set; as a plain C string it would end
// after the backslash.
bool IsValidName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name.find_first_of("/\\\0"sv) == name.npos && name.find("..") == name.npos;
}

// Exchanges rather than assigns, so `saved` then holds the former game and a second call puts it
// back.
void Swap(Game& game, SavedGame& saved) {
    std::swap(game.profile, saved.profile);
    std::swap(game.run, saved.run);
    std::swap(game.level, saved.level);
}

void RebuildHand(std::vector<CardPtr>& hand) {
    for (CardPtr& card : hand) {
        // The state must be taken before the assignment below, which replaces the plain copy that
        // holds it.
        const vessa::CardData state = CreateCardData(*card);
        card = ObjectPooler::GetCardInstance(*Content().FindCardByName(card->name));
        ApplyCardData(state, *card);
    }
}

/// Makes real instances of the loaded cards and monsters. What an instance is like depends on the sign,
/// powers, silence, portal mode and the other cards, so all of that must be in the game by now.
void RebuildInstances(Run& run, Level& level) {
    RebuildHand(run.hand);
    if (run.temporaryHand) RebuildHand(*run.temporaryHand);
    // A reward floor was filled on the spirit track, where the sign swaps nothing, and stays as it was.
    if (run.CurrentFloor()->IsPortalModeReward()) return;
    // Only the pointer in each cell is replaced, so columns and rows keep their layout.
    for (Level::Column& column : level.columns) {
        for (MonsterPtr& monster : column) {
            const vessa::MonsterData state = CreateMonsterData(*monster);
            monster = ObjectPooler::GetMonsterInstance(*Content().FindMonsterByName(monster->name));
            ApplyMonsterData(state, *monster);
        }
    }
}

}  // namespace

fs::path GetDirPath() {
    return System::DataDirectory() / SAVE_DIR_PATH;
}

fs::path GetSaveFilePath(std::string_view name) {
    if (!IsValidName(name)) throw SaveError(fmt::format("\"{}\" is not a valid name for a save", name));
    // `concat` appends without a separator, so "0" ends in "0.bin".
    return (GetDirPath() / name).concat(SAVE_FILE_EXTENSION);
}

bool SaveFileExists(std::string_view fileName) {
    WriteQueue::Finish();
    std::error_code unreachable;
    // A refused name gives false instead of an exception, because the check stops before
    // `GetSaveFilePath`.
    return IsValidName(fileName) && fs::exists(GetSaveFilePath(fileName), unreachable);
}

std::vector<fs::path> GetFileNames() {
    WriteQueue::Finish();
    std::vector<fs::path> files;
    std::error_code noFolder;
    // With the error code, a missing folder yields an empty list rather than an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(GetDirPath(), noFolder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void DeleteFile(std::string_view fileName) {
    WriteQueue::Finish();
    fs::remove(GetSaveFilePath(fileName));
}

bool SaveGame(std::string_view fileName) {
    try {
        const Game& game = *Game::Instance;
        if (!game.profile) throw SaveError("no profile is loaded");
        auto data = std::make_shared<vessa::SaveData>(
            CreateSaveData(*game.profile, game.run.get(), game.level.get()));
        data->set_timestamp(System::UnixTime());
        // The path is built here, so a refused name still ends in the outer handler. The job holds
        // only the path and the message, so play can go on changing `Game` meanwhile.
        WriteQueue::Post([file = SaveFile(GetSaveFilePath(fileName)), data] {
            try {
                file.Replace(*data);
                return true;
            } catch (const std::exception& error) {
                Log::Error("Error during save game : {}", error.what());
                return false;
            }
        });
        return true;
    } catch (const std::exception& error) {
        Log::Error("Error during save game : {}", error.what());
        return false;
    }
}

void ReplaceSaveFile(std::string_view fileName, const vessa::SaveData& data) {
    // Otherwise a queued older save could land on top of this message.
    WriteQueue::Finish();
    SaveFile(GetSaveFilePath(fileName)).Replace(data);
}

void LoadGame(std::string_view fileName) {
    Game& game = *Game::Instance;
    WriteQueue::Finish();
    // Everything that `Load` can throw comes before the swap, while `Game` is still untouched.
    SavedGame other = SaveFile(GetSaveFilePath(fileName)).Load();
    Swap(game, other);
    try {
        if (game.run) RebuildInstances(*game.run, *game.level);
    } catch (const std::exception& error) {
        Swap(game, other);
        throw SaveError(fmt::format("The save {} cannot be played: {}", fileName, error.what()));
    }
}

Profile LoadProfile(int profileIndex) {
    WriteQueue::Finish();
    return std::move(*SaveFile(GetSaveFilePath(std::to_string(profileIndex))).Load().profile);
}

bool HoldsRun(std::string_view fileName) {
    WriteQueue::Finish();
    return SaveFile(GetSaveFilePath(fileName)).Load().run != nullptr;
}

std::unique_ptr<vessa::SaveData> ReadSaveData(std::string_view fileName) {
    if (!SaveFileExists(fileName)) return nullptr;
    try {
        // Parsed only: the content is not validated, and the backup is not consulted.
        return std::make_unique<vessa::SaveData>(SaveFile(GetSaveFilePath(fileName)).Parse());
    } catch (const SaveError& error) {
        Log::Error("The save {} is damaged: {}", fileName, error.what());
        return nullptr;
    }
}

}  // namespace Vessa::Core::DataManagement::SaveManager
