#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Pixels.h"

// File helpers for developer tooling. The file system's errors are thrown, unless a helper says otherwise.

namespace Vessa::Utility {

/// None when the file is missing or is no picture.
std::optional<Pixels> LoadTexture(const std::filesystem::path& file);
/// The same as a sprite, with its pivot at the bottom left.
const Sprite* LoadNewSprite(const std::filesystem::path& file, float pixelsPerUnit = PIXELS_PER_UNIT);

/// The folders in a folder of the assets, sorted. Both begin with the name of the assets' own folder.
std::vector<std::string> AssetDatabaseGetSubfolders(std::string_view folder);
/// Whether the file lies in the folder itself and in none of its subfolders.
bool IsInRootFolder(std::string_view file, std::string_view rootFolder);

}  // namespace Vessa::Utility

namespace Vessa::DirectoryUtils {

/// With `clear`, whatever the directory held is deleted.
void CreateDirectory(const std::filesystem::path& path, bool clear);
void DeleteDirectory(const std::filesystem::path& path);
bool IsDirectoryMissingOrEmpty(const std::filesystem::path& path);
/// Without `overwrite`, a file that is already there is an error.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& dest, bool copySubDirs,
                   bool overwrite);

bool FileExists(const std::filesystem::path& path);
/// Does nothing when the source is missing or, without `overwrite`, the destination exists.
void CopyFile(const std::filesystem::path& source, const std::filesystem::path& dest, bool overwrite);
/// Does nothing when the file is missing.
void RenameFile(const std::filesystem::path& filename, const std::filesystem::path& newFilename);
void WriteToFile(const std::filesystem::path& path, std::string_view content, bool append);
/// Empty when the file is missing.
std::string ReadFile(const std::filesystem::path& path);
inline std::string OpenFile(const std::filesystem::path& path) {
    return ReadFile(path);
}
/// None when the file is missing; one that is no picture gives 2 x 2 blank pixels.
std::optional<Pixels> LoadPNG(const std::filesystem::path& path);

void OpenUrl(const std::string& address);
void OpenInFileBrowser(const std::filesystem::path& path);

}  // namespace Vessa::DirectoryUtils

namespace Vessa::FileUtils {

/// The files that end in "." and a filter, filter by filter.
std::vector<std::filesystem::path> GetFilesFrom(const std::filesystem::path& searchFolder,
                                                const std::vector<std::string>& filters, bool isRecursive);

}  // namespace Vessa::FileUtils

namespace Vessa::FileBrowser {

enum class Desktop { windows, mac, other };

/// The program and arguments that show a directory, or a file in its directory.
std::vector<std::string> Command(Desktop desktop, const std::filesystem::path& path);
/// Shows the path in this desktop's file manager, if it has one.
void Open(const std::filesystem::path& path);

}  // namespace Vessa::FileBrowser

namespace Vessa::DevUtils {

inline constexpr std::string_view DevLogFile = "DevLog";
inline bool disableDevLog = false;

// What this build runs on.
inline constexpr bool isMobile = false, isAndroid = false, isIOS = false, isWeb = false;
inline constexpr bool isConsole = false, isPS4 = false, isXBOXONE = false, isSwitch = false;
inline constexpr bool isStandAlone = false, isPowerfulDevice = true;
inline constexpr bool isGamePadEnabled = true, DEBUG_GAMEPAD = false, hasAGamePadConnected = false;
inline constexpr bool hasAGamePad = isGamePadEnabled && DEBUG_GAMEPAD;

/// Appends a dated line to this version's log in the data directory. A failure is only logged.
void AddToDevLog(std::string_view text, bool newLineAtStart = false);

}  // namespace Vessa::DevUtils
