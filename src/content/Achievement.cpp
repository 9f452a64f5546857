/*
 * Builds the description of a challenge from its text number: 6 gives the key `achievements_6`,
 * translated with `killStrongerMonsters`.
 */
#include "content/Achievement.h"

#include "localization/LocalizationManager.h"

namespace Vessa::Core {

std::string Achievement::GetDescription() const {
    using Localization::Translate;
    const std::string key = "achievements_" + std::to_string(text);
    // A number without a case is translated without values, so a new text that shows an amount
    // needs its own case.
    switch (text) {
        case 1: return Translate(key, reachFloor, maxCardTypes);
        case 2: return Translate(key, reachFloor, beforeTurn);
        case 4:
        case 5:
        case 9:
        case 11:
        case 12: return Translate(key, reachFloor);
        case 6: return Translate(key, killStrongerMonsters);
        case 7: return Translate(key, getCards);
        case 10: return Translate(key, getPowers);
        case 13: return Translate(key, discoverCards);
        default: return Translate(key);
    }
}

}  // namespace Vessa::Core
