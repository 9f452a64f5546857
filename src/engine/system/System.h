#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// What the program asks of the operating system.
namespace Vessa::Engine::System {

/// Where saves and preferences live.
const std::filesystem::path& DataDirectory();
/// Where the program's own assets are installed.
std::filesystem::path AssetDirectory();
std::string_view Version();
/// Whole seconds since 1970.
std::int64_t UnixTime();

/// Ends the main loop after this frame.
void Quit(int exitCode = 0);
/// Logs a fatal problem, shows it to the player when there is a window, and quits with a failure.
void Fail(const std::string& message);

void SetClipboard(const std::string& text);
std::string Clipboard();
/// Opens a web address in the browser; without a window it is only logged.
void OpenLink(const std::string& url);
/// Starts a program with exactly these arguments, without a shell, and does not wait for it.
bool Launch(const std::vector<std::string>& arguments);
void SetScreenSleepAllowed(bool allowed);
/// Shows a picture as the pointer, with its pivot as the hot spot; the system's arrow for "".
void SetCursor(std::string_view spriteAddress);
void SetWindowIcon(std::string_view spriteAddress);

/// Runs `action` on the main thread at the start of a frame. Any thread may call it.
void PostToMainThread(Action action);

struct MemoryFigures {
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;
    std::int64_t textureBytes = 0;
};
MemoryFigures Memory();

/// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Writes a file and syncs it to the disk. A failure throws and leaves no file behind.
void WriteFileSynced(const std::filesystem::path& path, std::string_view bytes);
/// Syncs a folder, so that a rename in it outlasts a loss of power. A failure is ignored: the rename stands.
void SyncFolder(const std::filesystem::path& folder);
/// Writes PATH.tmp, syncs it and renames it over the file, so that a reader finds the old bytes or the new.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Vessa::Engine::System
