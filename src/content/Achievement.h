#pragma once

#include <string>

#include "content/Card.h"

namespace Vessa::Core {

/// A companion's challenge. A field left at zero, false, `none` or empty sets no condition.
struct Achievement {
    // These two judge the run in progress, so they are defined with the rules, in core/Achievement.cpp.
    bool IsFailed() const;
    bool IsCompleted() const;

    /// The challenge in the current language.
    std::string GetDescription() const;

    int reachFloor = 0;
    int killStrongerMonsters = 0;
    int getCards = 0;
    int getPowers = 0;
    int discoverCards = 0;
    int beforeTurn = 0;
    int maxCardTypes = 0;
    Card::DamageType forbiddenCardType = Card::DamageType::none;
    std::string forbiddenCard;
    bool noMemory = false;
    bool noFriend = false;
    bool noLevelUp = false;
    int text = 0;  ///< Number of the description text.
};

}  // namespace Vessa::Core
