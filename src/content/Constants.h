#pragma once

#include <string>
#include <vector>

#include "content/GameMode.h"

namespace Vessa::Core {

struct Monster;

/// The tuning numbers that depend on the difficulty.
struct GameModeConstants {
    /// Looked up in the registry at each call; null for a name it does not hold.
    std::vector<const Monster*> PandoraThrownMonsters() const;
    std::vector<const Monster*> BirdThrownMonsters() const;
    /// Points needed for the next memory, by the number already unlocked; the last entry repeats.
    std::vector<int> RequiredBonusPoints() const;
    std::vector<std::string> EligibleBonuses() const;

    std::string mode;  ///< Name of the `GameMode` it serves.
    int initialHealth = 0;
    float damageReduction = 0;  ///< The share of monster damage that is spared.
    bool extraChests = false;
    bool lessChests = false;
    int bossLifeModifier = 0;
    int dogLifeModifier = 0;
    int hydraRegeneration = 0;
    int hydraDamageModifier = 0;
    int throwMonsterCristalIndex = 0;
    int throwMonsterChestIndex = 0;
    std::string pandoraThrownMonsters;
    std::string birdThrownMonsters;
    bool curseMonsterHideAfterAttack = false;
    std::string requiredBonusPoints;
    std::string eligibleBonuses;
};

/// Every number that tunes the game's balance, as read from Constants.xml.
struct Constants {
    /// Owned by the `DataManager`, which sets and clears it.
    static inline Constants* Instance = nullptr;

    /// Null when the content has no entry for that mode.
    const GameModeConstants* GetGameModeConstants(GameMode mode) const;
    /// The entry of the current profile's mode; throws when the content has none.
    /// It reads the running game, so it is defined with the rules, in core/CurrentGame.cpp.
    static const GameModeConstants& GetCurrentGameModeConstants();

    int SMALL_CROSS_SIZE = 0;
    int BIG_CROSS_SIZE = 0;
    int BASE_HAND_LIMIT = 0;
    int INITIAL_HEALTH_EASY = 0;
    int INITIAL_HEALTH_NORMAL = 0;
    int INITIAL_HEALTH_NIGHTMARE = 0;
    int DEFAULT_BURNING_DAMAGE = 0;
    int KILLED_MONSTERS_COUNT_FOR_COMBO = 0;
    int MONSTER_JUMP_FREQUENCY = 0;
    int DAMAGE_MINIMUM_TO_PLAY_OUCH_SOUND = 0;
    int BASE_SKILL_XP_NEEDED = 0;
    int PER_LEVEl_SKILL_XP_NEEDED = 0;
    int COIN_XP_NEEDED = 0;
    int BASE_TRICK_COUNTER = 0;
    int TRICK_COUNTER_REDUCTION_PER_LEVEL = 0;
    int DEFAULT_SIZE = 0;
    int DAMAGED_CHEST_PACKS_COUNT = 0;
    int CHEST_PACKS_COUNT = 0;
    int SKILL_MAX_LEVEL = 0;
    int STRONGER_MONSTER_ATTACK_FACTOR = 0;
    int COIN_AXE_PERIOD = 0;
    int AUTOPOTION_HP_VALUE = 0;
    int BURNING_DAMAGE_WITH_ARMOR_WATER = 0;
    int BOMB_SELF_DAMAGE_WITH_ARMOR_WATER = 0;
    int MEMORY_MOVIE_COUNT = 0;
    int PROFILE_COUNT = 0;
    int POWER_CHOICE_COUNT = 0;
    int SKILL_CHOICE_COUNT = 0;
    int MAX_CARDS_IN_HAND = 0;
    int MAX_TOLVAR_STONE_COUNT = 0;
    int CHRONOS_START_TIME = 0;
    int CHRONOS_TIME_PER_COIN = 0;
    int CHRONOS_TIME_PER_POTION_CARD = 0;
    int CHRONOS_TIME_PER_FLOOR = 0;
    int MAX_SKILL_UPGRADES = 0;
    int PORTAL_MAX_HEALTH = 0;
    int PORTAL_LEVEL_COUNT = 0;
    std::vector<std::string> COIN_NAMES;  ///< Cristal monsters, by value.
    std::vector<std::string> CHEST_NAMES;
    std::vector<std::string> WALL_SECRET_CARD_NAMES;  ///< What a secret wall demands, by its state.
    std::vector<GameModeConstants> gameModeConstants;
};

}  // namespace Vessa::Core
