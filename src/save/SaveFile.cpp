#include "save/SaveFile.h"

#include <google/protobuf/stubs/logging.h>

#include "engine/core/Log.h"
#include "engine/system/System.h"
#include "save/SaveValidation.h"

namespace Vessa::Core::DataManagement {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY = ".tmp";
constexpr std::string_view BACKUP = ".backup";
constexpr std::string_view DAMAGED = ".damaged";

}  // namespace

vessa::SaveData SaveFile::Parse() const {
    const std::optional<std::string> bytes = System::ReadFile(_path);
    Require(bytes.has_value(), "the file cannot be read");
    const google::protobuf::LogSilencer silencer;
    vessa::SaveData data;
    Require(data.ParseFromString(*bytes), "the file is not a save");
    return data;
}

SavedGame SaveFile::Load() const {
    const std::string name = _path.filename().string();
    // Checked first, since the backup of a deleted save must stay where it is.
    std::error_code unreachable;
    if (!fs::exists(_path, unreachable)) throw SaveError("The save " + name + " does not exist");

    std::string problem;
    try {
        return ApplySaveData(Parse());
    } catch (const SaveError& error) {
        problem = fmt::format("The save {} is damaged: {}", name, error.what());
    }
    try {
        SavedGame backup = ApplySaveData(SaveFile(Companion(BACKUP)).Parse());
        Log::Warning("{}. Its backup is loaded instead.", problem);
        return backup;
    } catch (const SaveError&) {
        throw SaveError(problem);
    }
}

void SaveFile::Replace(const vessa::SaveData& data) const {
    // The new save is whole on the disk before anything else is touched, so a full disk costs nothing.
    fs::create_directories(_path.parent_path());
    System::WriteFileSynced(Companion(TEMPORARY), data.SerializeAsString());

    if (fs::exists(_path)) {
        KeepAs(IsSound() ? BACKUP : DAMAGED);
    } else {
        fs::remove(Companion(BACKUP));  // Left by a deleted save, which must not come back through this one.
    }
    fs::rename(Companion(TEMPORARY), _path);
    System::SyncFolder(_path.parent_path());
}

fs::path SaveFile::Companion(std::string_view suffix) const {
    return fs::path(_path).concat(suffix);
}

bool SaveFile::IsSound() const {
    try {
        ApplySaveData(Parse());
        return true;
    } catch (const SaveError& error) {
        Log::Warning("The save {} is set aside: {}", _path.filename().string(), error.what());
        return false;
    }
}

// The file gets a second name rather than a new one, so that there is no moment without a save.
void SaveFile::KeepAs(std::string_view suffix) const {
    const fs::path staged = Companion(suffix).concat(TEMPORARY);
    fs::remove(staged);
    std::error_code noLinks;
    fs::create_hard_link(_path, staged, noLinks);
    if (noLinks) fs::copy_file(_path, staged);
    fs::rename(staged, Companion(suffix));
}

}  // namespace Vessa::Core::DataManagement
