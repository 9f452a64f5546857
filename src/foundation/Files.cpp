/*
 * Reads, writes, copies and lists files, decodes pictures from them and shows paths in the
 * desktop's file manager. File content is read through one function, which gives empty content for
 * a missing file but throws for one that exists and cannot be read. The picture loaders build on
 * it. File system calls use the overloads that throw, so errors reach the caller, except in the
 * log writer, which catches them.
 */
#include "foundation/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/chrono.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/system/System.h"

namespace Vessa {

namespace fs = std::filesystem;

namespace Utility {

std::optional<Pixels> LoadTexture(const fs::path& file) {
    Pixels pixels = Pixels::FromBytes(DirectoryUtils::ReadFile(file));
    if (pixels.data.empty()) return std::nullopt;
    return pixels;
}

const Sprite* LoadNewSprite(const fs::path& file, float pixelsPerUnit) {
    return Assets::DecodeSprite(DirectoryUtils::ReadFile(file), Anchor::bottomLeft, pixelsPerUnit);
}

std::vector<std::string> AssetDatabaseGetSubfolders(std::string_view folder) {
    const fs::path assets = System::AssetDirectory();
    const std::size_t slash = folder.find('/');
    // The first part of the folder is dropped and the real name of the asset directory takes its
    // place in the results: "x/icons/small" lists icons/small below that directory. A folder
    // without a slash means the asset directory itself.
    const fs::path below = slash == std::string_view::npos ? "" : folder.substr(slash + 1);
    std::vector<std::string> subfolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / below)) {
        if (entry.is_directory())
            subfolders.push_back((assets.filename() / below / entry.path().filename()).generic_string());
    }
    // A directory iterator gives its entries in no specified order.
    std::ranges::sort(subfolders);
    return subfolders;
}

bool IsInRootFolder(std::string_view file, std::string_view rootFolder) {
    // The search starts one past the root's length to skip the slash that follows it. With the
    // root "icons", "icons/a.png" passes, while "icons/old/a.png" has a further slash and fails.
    return file.starts_with(rootFolder) && file.find('/', rootFolder.size() + 1) == std::string_view::npos;
}

}  // namespace Utility

namespace DirectoryUtils {

void CreateDirectory(const fs::path& path, bool clear) {
    if (clear) DeleteDirectory(path);
    // Missing parents are created too, and a directory that already exists is no error.
    fs::create_directories(path);
}

void DeleteDirectory(const fs::path& path) {
    // The check keeps a plain file at this path from being removed.
    if (fs::is_directory(path)) fs::remove_all(path);
}

bool IsDirectoryMissingOrEmpty(const fs::path& path) {
    // The order matters, because is_empty throws for a path that does not exist. A plain file at
    // the path counts as a missing directory.
    return !fs::is_directory(path) || fs::is_empty(path);
}

void CopyDirectory(const fs::path& source, const fs::path& dest, bool copySubDirs, bool overwrite) {
    if (!fs::is_directory(source)) {
        throw std::runtime_error("Source directory does not exist or could not be found: " + source.string());
    }
    // Listed first, in case the destination lies inside the source.
    const std::vector<fs::directory_entry> entries{fs::directory_iterator(source), fs::directory_iterator()};
    fs::create_directories(dest);
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = dest / entry.path().filename();
        if (!entry.is_directory()) {
            // With the option none, an existing target makes copy_file throw, which ends the whole
            // copy and leaves the files copied so far in place.
            fs::copy_file(entry, target,
                          overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
        } else if (copySubDirs) {
            CopyDirectory(entry, target, copySubDirs, overwrite);
        }
    }
}

bool FileExists(const fs::path& path) {
    return fs::is_regular_file(path);
}

void CopyFile(const fs::path& source, const fs::path& dest, bool overwrite) {
    if (!FileExists(source)) return;
    fs::copy_file(source, dest,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing);
}

void RenameFile(const fs::path& filename, const fs::path& newFilename) {
    // An existing file under the new name is replaced.
    if (FileExists(filename)) fs::rename(filename, newFilename);
}

void WriteToFile(const fs::path& path, std::string_view content, bool append) {
    std::ofstream file(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    // Flushing inside the condition brings out errors in buffered data, which the stream's
    // destructor would swallow. A file that could not be opened fails the same test. Binary mode
    // keeps line ends as they are given.
    if (!(file << content << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

std::string ReadFile(const fs::path& path) {
    if (!FileExists(path)) return {};
    if (auto content = System::ReadFile(path)) return std::move(*content);
    throw std::runtime_error("Cannot read " + path.string());
}

std::optional<Pixels> LoadPNG(const fs::path& path) {
    // Checked here because LoadTexture gives the same empty result for a missing file as for one
    // that is no picture.
    if (!FileExists(path)) return std::nullopt;
    return Utility::LoadTexture(path).value_or(Pixels{2, 2, std::vector<Pixels::Rgba>(4)});
}

void OpenUrl(const std::string& address) {
    System::OpenLink(address);
}

void OpenInFileBrowser(const fs::path& path) {
    FileBrowser::Open(path);
}

}  // namespace DirectoryUtils

std::vector<fs::path> FileUtils::GetFilesFrom(const fs::path& searchFolder,
                                              const std::vector<std::string>& filters, bool isRecursive) {
    std::vector<fs::path> files;
    // The folder is walked once for each filter, so a file that matches two of them, such as
    // "a.tar.gz" with "gz" and "tar.gz", is listed twice.
    for (const std::string& filter : filters) {
        for (fs::recursive_directory_iterator entry(searchFolder), end; entry != end; ++entry) {
            // Must be repeated for each entry, since moving the iterator on turns recursion back
            // on.
            if (!isRecursive) entry.disable_recursion_pending();
            if (entry->is_regular_file() && entry->path().string().ends_with("." + filter))
                files.push_back(*entry);
        }
    }
    return files;
}

// Taking the desktop as a parameter lets every variant be built on any platform. A path that does
// not exist is handled like a file.
std::vector<std::string> FileBrowser::Command(Desktop desktop, const fs::path& path) {
    // An absolute path cannot be mistaken for an option.
    const fs::path absolute = fs::absolute(path);
    const bool isDirectory = fs::is_directory(absolute);
    std::string text = absolute.string();
    if (desktop == Desktop::windows) {
        std::ranges::replace(text, '/', '\\');
        return {"explorer.exe", (isDirectory ? "/root," : "/select,") + text};
    }
    // xdg-open has no way to select a file, so the folder that holds it is opened instead.
    if (desktop == Desktop::other) return {"xdg-open", isDirectory ? text : absolute.parent_path().string()};
    if (isDirectory) return {"open", text};
    return {"open", "-R", text};
}

void FileBrowser::Open(const fs::path& path) {
#if defined(_WIN32)
    constexpr Desktop desktop = Desktop::windows;
#elif defined(__APPLE__)
    constexpr Desktop desktop = Desktop::mac;
#else
    constexpr Desktop desktop = Desktop::other;
#endif
    if (!path.empty()) System::Launch(Command(desktop, path));
}

void DevUtils::AddToDevLog(std::string_view text, bool newLineAtStart) {
    if (disableDevLog) return;
    // Building the path and formatting the line are inside the try as well, so their exceptions
    // are also logged rather than passed to the caller.
    try {
        const fs::path file =
            System::DataDirectory() / fmt::format("{}_v{}.txt", DevLogFile, System::Version());
        const std::tm now = fmt::localtime(System::UnixTime());
        DirectoryUtils::WriteToFile(
            file, fmt::format("{}{:%F %T}: {}\n", newLineAtStart ? "\n" : "", now, text), true);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace Vessa
