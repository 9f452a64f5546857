#pragma once

#include <filesystem>
#include <string_view>

#include "save/SaveConversion.h"

namespace Vessa::Core::DataManagement {

/// One save on disk, with the companions that stand beside it: ".tmp" while it is being written,
/// ".backup" for the last sound save before it, and ".damaged" for one that could not be loaded.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// The stored message, unchecked. Throws `SaveError`.
    vessa::SaveData Parse() const;
    /// The stored game or, with a logged warning, that of the backup. Throws `SaveError`, and never writes.
    SavedGame Load() const;
    /// Wherever this stops, by an exception or with the process, the old save or the new one is in place.
    void Replace(const vessa::SaveData& data) const;

private:
    std::filesystem::path Companion(std::string_view suffix) const;
    /// Warns when it is not.
    bool IsSound() const;
    void KeepAs(std::string_view suffix) const;

    std::filesystem::path _path;
};

}  // namespace Vessa::Core::DataManagement
