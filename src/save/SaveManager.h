#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Profile.h"

namespace vessa {
class SaveData;
}

namespace Vessa::Core::DataManagement {

/// A save that is missing, damaged, or describes a game that cannot be played with this content.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save files. A save is addressed by its bare name: "0" for a slot, "0_lb" for the state at the
/// start of that slot's floor. Empty names and names that could leave the folder are refused.
/// Saves are written beside the game, through `WriteQueue`; everything here that reads or removes a
/// file waits for them first.
namespace SaveManager {

inline constexpr std::string_view SAVE_DIR_PATH = "Saves";
inline constexpr std::string_view SAVE_FILE_EXTENSION = ".bin";

std::filesystem::path GetDirPath();
/// Throws `SaveError` for a name that is refused.
std::filesystem::path GetSaveFilePath(std::string_view name);
bool SaveFileExists(std::string_view fileName);
/// Every file in the save folder, backups included, sorted.
std::vector<std::filesystem::path> GetFileNames();
/// A deleted save stays deleted: its backup is never loaded in its place.
void DeleteFile(std::string_view fileName);

/// Takes `Game`'s profile, run and board as they are now, and has them stored, keeping the previous save
/// as the backup. Whenever it stops, the file holds either the old state or the new one. A failure is
/// logged. False when the state could not even be taken; `WriteQueue::Finish` tells whether it was stored.
bool SaveGame(std::string_view fileName);
/// The same for a given message, written before it returns, except that failures are thrown.
void ReplaceSaveFile(std::string_view fileName, const vessa::SaveData& data);

/// Replaces `Game`'s profile, run and board, from the backup if the save itself is damaged.
/// Throws `SaveError` when neither can be loaded, and then nothing has changed.
void LoadGame(std::string_view fileName);
/// The profile of a slot, without touching `Game`. Throws `SaveError` exactly when `LoadGame` would,
/// so it also tells whether the slot is readable.
Profile LoadProfile(int profileIndex);
/// Whether loading the save would bring a run. Throws `SaveError` as `LoadGame` would.
bool HoldsRun(std::string_view fileName);
/// The message as it is stored; null when the file is missing or, with a logged error, cannot be parsed.
std::unique_ptr<vessa::SaveData> ReadSaveData(std::string_view fileName);

}  // namespace SaveManager
}  // namespace Vessa::Core::DataManagement
