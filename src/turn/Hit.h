#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Card.h"
#include "content/Monster.h"

namespace Vessa::Core {

/// The bombs that dying monsters leave during one card or wave, to explode when it is over. Bombs that
/// appear while there is no such list stay on the board.
using DroppedBombs = std::shared_ptr<std::vector<MonsterPtr>>;

inline DroppedBombs NewBombList() {
    return std::make_shared<std::vector<MonsterPtr>>();
}

/// One blow on a monster.
struct Hit {
    Card::DamageType damageType = Card::DamageType::unstoppable;
    /// What the blow counts as for experience and for melting an anvil.
    Card::DamageType damageTypeForMagicFriend = Card::DamageType::magic;
    int damage = 0;
    int stealAmount = 0;  ///< Copies of the monster's card gained by a kill.
    int leech = 0;        ///< Health gained by killing a demon.
    int greed = 0;        ///< Coins gained by a kill.
    Card::KillEffect killEffect = Card::KillEffect::cut;
    bool strongStealPowerApplicable = false;
    DroppedBombs droppedBombs = nullptr;
    std::string cardName = {};  ///< Empty for a blow that comes from no card.
    bool mirroredAttack = false;
    bool allowEarnXP = true;
    bool allowBombAndTransform = true;
    bool breakShield = false;
};

/// Fatal to anything that is meant to be killed.
inline constexpr int CRUSHING_DAMAGE = 999;
/// For what has to go whatever its life.
inline constexpr int OBLITERATING_DAMAGE = 9999;

}  // namespace Vessa::Core
