#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Service.h"
#include "engine/system/TemporaryFolder.h"

namespace Vessa::Engine {

/// The state behind `System`.
class Host : public Service<Host> {
public:
    /// An empty path makes a temporary folder.
    explicit Host(std::filesystem::path data);
    ~Host();

    std::filesystem::path dataDirectory;
    std::optional<int> quitRequest;
    /// Stands in for the system's clipboard while there is no window.
    std::string clipboard;

    /// Runs what other threads have posted.
    static void RunPosted();

private:
    std::optional<TemporaryFolder> _temporary;
};

/// The state behind `Preferences`.
class PreferenceStore : public Service<PreferenceStore> {
public:
    PreferenceStore();
    /// Leaves the preferences written.
    ~PreferenceStore();

    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    bool changed = false;

    void Save();

private:
    bool Parse(const std::string& text);

    std::filesystem::path _file;
};

}  // namespace Vessa::Engine
