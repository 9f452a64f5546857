/*
 * Fills a profile with its starting unlocks from the content database and answers small lookups
 * about its sign, game mode and floors reached.
 */
#include "core/Profile.h"

#include <algorithm>

#include "content/DataManager.h"

namespace Vessa::Core {

// The reset comes first, so a second call does not append the unlocks twice. A reward of 0 or less
// means available from the start.
void Profile::Init() {
    *this = {};
    const Database& database = Content();
    for (const Power& power : database.powersByName) {
        if (power.reward <= 0) unlockedPowers.push_back(power.name);
    }
    for (const Friend& companion : database.friends) {
        if (companion.reward <= 0) unlockedFriends.push_back(companion.name);
    }
}

std::string_view Profile::SignName() const {
    return sign ? std::string_view(sign->name) : std::string_view();
}

std::string Profile::GetGameModeTextKey() const {
    switch (gameMode) {
        case GameMode::Easy: return "Mode_1";
        case GameMode::Normal: return "Mode_2";
        case GameMode::Nightmare: return "Mode_3";
    }
    return "Mode_null";
}

// A floor not seen before gets a new entry, so even a plain lookup can change the profile.
Profile::FloorReachedData& Profile::GetFloorReachedData(std::string_view floorName) {
    const auto known = std::ranges::find(floorReachedDatas, floorName, &FloorReachedData::floorName);
    if (known != floorReachedDatas.end()) return *known;
    return floorReachedDatas.emplace_back(FloorReachedData{.floorName = std::string(floorName)});
}

}  // namespace Vessa::Core
