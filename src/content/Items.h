#pragma once

#include <string>

#include "content/Achievement.h"

namespace Vessa::Core {

/// Conditions on the profile and the run under which an entry is available. Each field names one
/// thing; an empty one sets no condition. `GameUtil::AreRunConstraintsSatisfied` tests them.
struct RunConstraints {
    std::string notWithSign;
    std::string onlyWithSign;
    std::string notWithFriend;
    std::string onlyWithFriend;
    std::string notWithMemory;
    std::string onlyWithMemory;
    std::string notWithPower;
    std::string onlyWithPower;
    std::string notWithGameMode;
    std::string onlyWithGameMode;
    std::string notWithRunType;
    std::string onlyWithRunType;
};

/// The copies of the card `name` that a new run starts with.
struct Deck : RunConstraints {
    std::string name;
    int start = 0;
};

/// Something a chest can offer.
class IChestPack {
public:
    virtual ~IChestPack() = default;
    virtual std::string GetCardName() const = 0;
};

/// A chest's offer of the card `name`.
struct ChestPack : RunConstraints, IChestPack {
    std::string GetCardName() const override { return name; }

    std::string name;
    int shop = 0;   ///< 1: regular chests, 2: red chests.
    int floor = 0;  ///< Lowest floor index at which it is offered.
    int tuto = 0;
};

/// A lasting effect gained during a run.
struct Power : RunConstraints {
    std::string name;
    int image = 0;
    int reward = 0;  ///< Above 0 it has to be earned; otherwise every new profile has it.
};

/// A talent levelled up within a run. Its place in `Database::skills` is its index in runs and saves.
struct Skill : RunConstraints {
    std::string name;
    int image = 0;
    std::string title;
    int max = 0;
};

/// A perk that a profile unlocks and switches on before a run.
struct Memory {
    std::string name;
    int image = 0;
    bool showInBar = false;
    std::string tmp_twin_name;  ///< Only while loading; resolved into `twin`.
    const Memory* twin = nullptr;
};

/// A companion, with the challenge that goes with it.
struct Friend {
    std::string name;
    int image = 0;
    Achievement achievement;
    int reward = 0;  ///< Above 0 it has to be earned; otherwise every new profile has it.
};

/// A tip shown on the map.
struct Hint {
    std::string name;
    int image = 0;
    int floor = 0;  ///< Shown from this floor number on.
};

}  // namespace Vessa::Core
