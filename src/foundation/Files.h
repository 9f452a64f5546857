#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// File helpers for developer tooling. The file system's errors are thrown, unless a helper says otherwise.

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

/// Appends a dated line to this version's log in the data directory. A failure is only logged.
void AddToDevLog(std::string_view text, bool newLineAtStart = false);

}  // namespace Vessa::DevUtils
