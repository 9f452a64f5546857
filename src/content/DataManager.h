#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/Constants.h"
#include "content/Database.h"

namespace Vessa::Core {

/// Loads the content catalogue and owns it for the life of the game.
class DataManager {
public:
    /// Gives the XML text of "Constants", "Cards", "Monsters", "Items" or "Floors"; throws when it cannot.
    using ContentSource = std::function<std::string(std::string_view key)>;

    static inline DataManager* Instance = nullptr;

    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    /// Reads the game's own content files. Bad content throws `XML::ContentError`, whose message says
    /// where the fault is, and leaves the catalogue as it was.
    void LoadGameData();
    void LoadGameData(const ContentSource& source);

    Database database;

private:
    Constants constants_;
};

}  // namespace Vessa::Core
