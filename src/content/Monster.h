#pragma once

#include <memory>
#include <string>

#include "content/EnumNames.h"

namespace Vessa::Core {

/// Anything that stands on a board cell, walls and pickups included: either a definition of the
/// registry (`const Monster*`) or a copy of one in play (`MonsterPtr`).
struct Monster {
    enum class Shield { none, weapon, magic, magicPlus };
    enum class Family {
        none,
        deadBody,
        coin,
        chest,
        bomb,
        trap,
        amphora,
        bonus,
        diamond,
        wall,
        stairs,
        mirror,
        skelet,
        cat,
        bull,
        snake,
        cyclop,
        eye,
        dog,
        hound,
        knight,
        mouth,
        bat,
        pig,
        sheep,
        bird,
        mouse,
        tear,
        tolvar,
        stuff,
        lion,
        bear,
        hoplite,
        elephant,
        charon
    };
    enum class Action {
        none,
        attack,
        poison,
        burnDeck,
        necromancer,
        attackKriss,
        auto_,
        gaze,
        stuff,
        throwTrap,
        fire,
        water,
        transformMimic,
        transformPandora,
        throwMonster,
        protect,
        armor,
        tear,
        tolvar,
        petrify,
        silence,
        increaseDamage,
        silenceAndRemoveHand,
        increaseDamageAnvil
    };
    enum class Range { none, close, high, medium };
    enum class Crown { noCrown, blueStar, hourglass };

    bool Stronger() const { return crown == Crown::blueStar; }
    bool Extraturn() const { return crown == Crown::hourglass; }

    std::string name;
    int img = 0;
    int value = 0;  ///< An amount whose meaning depends on the monster.
    int life = 0;
    Shield shield = Shield::none;
    Family family = Family::none;
    Action action = Action::none;  ///< What it does in the monsters' turn.
    Range range = Range::none;
    int damage = 0;
    std::string steal;        ///< The card that can be stolen from it.
    bool notInFront = false;  ///< Never moved to the front row when a floor is set up.
    bool jump = false;
    int attackDelay = 0;
    int attackPerTurn = 0;
    int king = 0;  ///< Number of attack waves while it is the king of the turn.
    bool boss = false;
    bool demon = false;
    std::string variantOf;  ///< Views and statistics use this name in place of its own.
    bool cannotBeTargeted = false;
    int weaponImage = 0;
    std::string specialRenderer;
    std::string transformsInto;  ///< What it becomes when it dies.
    bool stats = false;          ///< Counts in the kill statistics.
    std::string changeWithSign;  ///< Under this sign the monster is replaced by `changeTo`.
    std::string changeTo;
    int specialXPGain = 0;
    std::string thrownTrapName;
    bool metamorph = false;
    bool breakShield = false;
    int changeXPOnCardPlayed = 0;
    int specificState = 0;  ///< A state number that each kind of monster reads in its own way.
    std::string attackSound;
    std::string deathSound;
    std::string kingSound;
    int shieldLife = 0;  ///< Hits the shield still absorbs.

    // State of a monster in play.
    int stunned = 0;
    Crown crown = Crown::noCrown;
    bool batShield = false;
    int jumpCounter = 0;
    bool petrified = false;
    int damageMultiplier = 0;
};

using MonsterPtr = std::shared_ptr<Monster>;

EnumNames NamesOf(Monster::Shield);
EnumNames NamesOf(Monster::Family);
EnumNames NamesOf(Monster::Action);
EnumNames NamesOf(Monster::Range);
EnumNames NamesOf(Monster::Crown);

}  // namespace Vessa::Core
