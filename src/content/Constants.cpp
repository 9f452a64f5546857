/*
 * Turns the list strings of a difficulty's constants into monsters, numbers or names, and finds
 * the entry that serves a mode. Lists are parsed anew at each call, so a caller in a loop should
 * keep the result.
 */
#include "content/Constants.h"

#include <algorithm>
#include <stdexcept>

#include "content/DataManager.h"
#include "foundation/Text.h"

namespace Vessa::Core {
namespace {

std::vector<const Monster*> StringToMonsterArray(const std::string& names) {
    std::vector<const Monster*> monsters;
    for (const std::string& name : Utility::SplitList(names)) {
        monsters.push_back(Content().FindMonsterByName(name));
    }
    return monsters;
}

}  // namespace

std::vector<const Monster*> GameModeConstants::PandoraThrownMonsters() const {
    return StringToMonsterArray(pandoraThrownMonsters);
}

std::vector<const Monster*> GameModeConstants::BirdThrownMonsters() const {
    return StringToMonsterArray(birdThrownMonsters);
}

std::vector<int> GameModeConstants::RequiredBonusPoints() const {
    std::vector<int> points;
    for (const std::string& piece : Utility::SplitList(requiredBonusPoints)) {
        const std::optional<int> number = Utility::ParseInt(piece);
        // One bad piece fails the whole list. Skipping it would shift the later entries, whose
        // position is the number of memories already unlocked.
        if (!number) throw std::invalid_argument('"' + piece + "\" is not a whole number");
        points.push_back(*number);
    }
    return points;
}

std::vector<std::string> GameModeConstants::EligibleBonuses() const {
    return Utility::Split(eligibleBonuses, ',');
}

const GameModeConstants* Constants::GetGameModeConstants(GameMode mode) const {
    // Entries store their mode as text, so the enum value is compared by its name.
    const auto entry = std::ranges::find(gameModeConstants, NameOf(mode), &GameModeConstants::mode);
    return entry == gameModeConstants.end() ? nullptr : &*entry;
}

}  // namespace Vessa::Core
