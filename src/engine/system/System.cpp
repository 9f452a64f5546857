#include "engine/system/System.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/graphics/Display.h"
#include "engine/system/Host.h"

namespace Vessa::Engine {

namespace fs = std::filesystem;

namespace {

// Not part of the host: a thread may post while the runtime comes or goes.
std::mutex postedMutex;
std::vector<Action> posted;

// Empties the queue under the lock but lets the caller run the actions without it. An action may
// therefore post another without deadlock; that one waits for the next `RunPosted`.
std::vector<Action> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

Display* Window() {
    return Display::Find() && Display::Get().IsVisible() ? Display::Find() : nullptr;
}

// Takes over a string allocated by SDL: it is copied, then freed with SDL's own function. Null
// gives an empty string.
std::string Adopt(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

/// A "Name:   123 kB" line of one of the kernel's status files.
std::int64_t ReadKilobytes(const char* file, std::string_view name) {
    std::ifstream lines(file);
    for (std::string word; lines >> word;) {
        // The file counts in units of 1024 bytes: "MemTotal: 16000 kB" gives 16384000. An
        // unreadable file or an absent name ends in 0.
        if (std::int64_t kilobytes = 0; word == name && lines >> kilobytes) return kilobytes * 1024;
    }
    return 0;
}

}  // namespace

Host::Host(fs::path data) : dataDirectory(std::move(data)) {
    // Drops actions left from before this host, which would otherwise run in its first frame.
    TakePosted();
    // `create_directories` also returns false for a folder that already exists, so only the error
    // code decides.
    if (dataDirectory.empty()) {
        dataDirectory = _temporary.emplace().path;
    } else if (std::error_code failure; fs::create_directories(dataDirectory, failure), failure) {
        throw std::system_error(failure, "Cannot use the data directory " + dataDirectory.string());
    }
}

Host::~Host() {
    TakePosted();
}

void Host::RunPosted() {
    // Guarded one by one, so that an action that throws does not keep the rest from running.
    for (const Action& action : TakePosted()) Guarded("posted work", action);
}

namespace System {

const fs::path& DataDirectory() {
    return Host::Get().dataDirectory;
}

// A program in "/opt/game/bin/" gets "/opt/game/share/vessa". The ".." is resolved in the text
// alone, without looking at the disk.
fs::path AssetDirectory() {
    return (fs::path(Adopt(SDL_GetBasePath())) / "../share/vessa").lexically_normal();
}

std::string_view Version() {
    return VESSA_VERSION;
}

std::int64_t UnixTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())
        .time_since_epoch()
        .count();
}

// `Quit(1)` followed by `Quit(0)` stays 1, while `Quit(0)` followed by `Quit(1)` becomes 1.
void Quit(int exitCode) {
    // A failure is not overwritten by a later, orderly request.
    if (Host::Get().quitRequest.value_or(0) == 0) Host::Get().quitRequest = exitCode;
}

// Returns to its caller, which must be ready to go on: the quit is only a request.
void Fail(const std::string& message) {
    Log::Error("{}", message);
    if (Window()) Window()->ShowMessage(message);
    Quit(EXIT_FAILURE);
}

void SetClipboard(const std::string& text) {
    Host::Get().clipboard = text;
    if (Window()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
    return Window() ? Adopt(SDL_GetClipboardText()) : Host::Get().clipboard;
}

void OpenLink(const std::string& url) {
    Log::Info("Opening {}", url);
    if (Window() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {} ({})", url, SDL_GetError());
}

bool Launch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    // The list must end with a null pointer. The words point into `arguments`, which outlives the
    // call.
    words.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) != 0) return false;
    // Someone has to collect the child's exit status, or it would remain as a zombie; the detached
    // thread waits in the caller's place.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void SetScreenSleepAllowed(bool allowed) {
    if (Window()) allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void SetCursor(std::string_view spriteAddress) {
    const Sprite* sprite = spriteAddress.empty() ? nullptr : Assets::Get<Sprite>(spriteAddress);
    if (Window()) Window()->SetCursor(sprite);
}

void SetWindowIcon(std::string_view spriteAddress) {
    const auto* sprite = Assets::Get<Sprite>(spriteAddress);
    if (Window() && sprite) Window()->SetIcon(*sprite);
}

void PostToMainThread(Action action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

MemoryFigures Memory() {
    return {.totalBytes = ReadKilobytes("/proc/meminfo", "MemTotal:"),
            .availableBytes = ReadKilobytes("/proc/meminfo", "MemAvailable:"),
            .textureBytes = Display::Find() ? Display::Get().TextureBytes() : 0};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    if (failure) return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the measured size counts as failure, so a file that shrinks in
    // between gives none. An empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

void WriteFileSynced(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "Cannot create " + path.string());

    int failure = 0;
    // `write` may take only a part: of 10 bytes it may accept 6, and the next round offers the
    // other 4. An interrupted call is simply repeated.
    while (!bytes.empty() && failure == 0) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        if (written < 0 && errno != EINTR) failure = errno;
    }
    if (failure == 0 && fsync(file) != 0) failure = errno;
    // The file is closed even after a failure, but the first error is the one reported.
    if (close(file) != 0 && failure == 0) failure = errno;
    if (failure == 0) return;
    unlink(path.c_str());
    throw std::system_error(failure, std::generic_category(), "Cannot write " + path.string());
}

void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    // The bytes must be on the disk before the rename, or a loss of power could leave the final
    // name on an incomplete file.
    WriteFileSynced(temporary, bytes);
    fs::rename(temporary, path);
    SyncFolder(path.parent_path());
}

}  // namespace System
}  // namespace Vessa::Engine
