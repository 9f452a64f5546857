#pragma once

#include <string>
#include <vector>

namespace Vessa::Core {

struct Card;
struct Monster;

/// One board to clear: its shape, the monsters it is generated from, its exits and its dressing.
struct Floor {
    struct MonsterRef {
        std::vector<const Monster*> monsters;  ///< Null for a name the registry does not hold.
        int quantity = 1;
        bool locked = false;  ///< Placed in `column`, in order, instead of being dealt at random.
        int column = 0;
        std::string onlyWithBonus;  ///< A memory that must be active.
    };

    /// One of several alternative groups of monsters, drawn with the weight `chance`.
    struct SecondaryMonsterList {
        std::vector<MonsterRef> monsterRefs;
        int chance = 0;
    };

    /// Whether this is the floor that ends a spirit track.
    bool IsPortalModeReward() const { return name.ends_with('P'); }

    /// The name of the floor that takes this one's place once its spirit track is solved.
    std::string PortalRewardName() const { return std::to_string(portal) + 'P'; }

    std::string name;
    std::string id;
    int size = 0;    ///< Number of columns.
    int action = 0;  ///< Number of rows that act and can be targeted.
    int lvl = 0;
    std::vector<const Card*> cards;  ///< Null for a name the registry does not hold.
    std::string wall;
    bool noChest = false;
    bool noCoin = false;
    bool noTolvarHelp = false;
    int cinematic = 0;
    std::vector<std::string> altern;  ///< The floors behind the alternative stairs.
    int portal = 0;
    std::string secret;  ///< The secret floor reached from here.
    std::string effect;
    std::string memory;  ///< The memory offered on this floor.
    bool inside = false;
    bool dontMoveBosses = false;
    std::vector<MonsterRef> mainMonsterList;
    std::vector<SecondaryMonsterList> secondaryMonsterLists;
    std::string background;
    std::string background2;
    std::string background3;
    bool monstersInFront = false;
    std::string music;
    int musicStage = 0;
    std::string ambientLoop;
    int ambientVolume = 0;
};

}  // namespace Vessa::Core
