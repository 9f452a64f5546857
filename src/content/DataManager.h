#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "content/Constants.h"
#include "content/Database.h"
#include "engine/graphics/Sprite.h"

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

    // Icons by content name (the cards by address), filled at start-up. A missing picture is null.
    using Icons = std::map<std::string, const Sprite*, std::less<>>;
    Icons preloadedMonstersDict;
    Icons preloadedPowersDict;
    Icons preloadedFriendsDict;
    Icons preloadedCardsDict;

private:
    Constants _constants;
};

inline const Database& Content() {
    return DataManager::Instance->database;
}

}  // namespace Vessa::Core
