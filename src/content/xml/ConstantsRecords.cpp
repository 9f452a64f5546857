/*
 * Reads the game's tuning numbers from one XML element into a Constants value: whole numbers from
 * its attributes, name lists and per-mode settings from its child elements. GetConstants drives
 * the work and hands the wrapper children to the helpers above it. A missing attribute or wrapper
 * is not an error but gives 0, an empty string or an empty list. Text that does not parse as its
 * type throws a ContentError, and then no Constants is returned.
 */
#include <stdexcept>

#include "content/xml/Records.h"

namespace Vessa::XML::Data {

using namespace Core;

namespace {

// Takes the text of each name child of the wrapper, in document order and with duplicates kept.
// Two such children holding a and b give a list of a, then b.
std::vector<std::string> GetNames(const Element& wrapper) {
    return wrapper.Map("name", [](const Element& e) { return e.Text(); });
}

GameModeConstants GetGameModeConstants(const Element& e) {
    GameModeConstants mode;
    mode.mode = e.String("mode");
    mode.initialHealth = e.Int("initialHealth");
    mode.damageReduction = e.Float("damageReduction");
    mode.extraChests = e.Bool("extraChests");
    mode.lessChests = e.Bool("lessChests");
    mode.bossLifeModifier = e.Int("bossLifeModifier");
    mode.dogLifeModifier = e.Int("dogLifeModifier");
    mode.hydraRegeneration = e.Int("hydraRegeneration");
    mode.hydraDamageModifier = e.Int("hydraDamageModifier");
    mode.throwMonsterCristalIndex = e.Int("throwMonsterCristalIndex");
    mode.throwMonsterChestIndex = e.Int("throwMonsterChestIndex");
    mode.pandoraThrownMonsters = e.String("pandoraThrownMonsters");
    mode.birdThrownMonsters = e.String("birdThrownMonsters");
    mode.curseMonsterHideAfterAttack = e.Bool("curseMonsterHideAfterAttack");
    mode.requiredBonusPoints = e.String("requiredBonusPoints");
    mode.eligibleBonuses = e.String("eligibleBonuses");
    // The result of the call is dropped. It runs here so that a malformed list is reported while
    // its place in the file is still known, not when the points are first needed.
    try {
        mode.RequiredBonusPoints();
    } catch (const std::invalid_argument&) {
        // Fail throws in its turn, so the caller gets a ContentError with the attribute's line in
        // place of the invalid_argument, and the return below is reached only when the list was
        // accepted.
        e.Fail("requiredBonusPoints", "is not a list of whole numbers");
    }
    return mode;
}

}  // namespace

Constants GetConstants(const Element& e) {
    Constants constants;
    constants.SMALL_CROSS_SIZE = e.Int("SMALL_CROSS_SIZE");
    constants.BIG_CROSS_SIZE = e.Int("BIG_CROSS_SIZE");
    constants.BASE_HAND_LIMIT = e.Int("BASE_HAND_LIMIT");
    constants.INITIAL_HEALTH_EASY = e.Int("INITIAL_HEALTH_EASY");
    constants.INITIAL_HEALTH_NORMAL = e.Int("INITIAL_HEALTH_NORMAL");
    constants.INITIAL_HEALTH_NIGHTMARE = e.Int("INITIAL_HEALTH_NIGHTMARE");
    constants.DEFAULT_BURNING_DAMAGE = e.Int("DEFAULT_BURNING_DAMAGE");
    constants.KILLED_MONSTERS_COUNT_FOR_COMBO = e.Int("KILLED_MONSTERS_COUNT_FOR_COMBO");
    constants.MONSTER_JUMP_FREQUENCY = e.Int("MONSTER_JUMP_FREQUENCY");
    constants.DAMAGE_MINIMUM_TO_PLAY_OUCH_SOUND = e.Int("DAMAGE_MINIMUM_TO_PLAY_OUCH_SOUND");
    constants.BASE_SKILL_XP_NEEDED = e.Int("BASE_SKILL_XP_NEEDED");
    // The lower-case l in LEVEl is part of the attribute's name. Lookup is case-sensitive, so
    // changing it on this side alone would make the constant read 0.
    constants.PER_LEVEl_SKILL_XP_NEEDED = e.Int("PER_LEVEl_SKILL_XP_NEEDED");
    constants.COIN_XP_NEEDED = e.Int("COIN_XP_NEEDED");
    constants.BASE_TRICK_COUNTER = e.Int("BASE_TRICK_COUNTER");
    constants.TRICK_COUNTER_REDUCTION_PER_LEVEL = e.Int("TRICK_COUNTER_REDUCTION_PER_LEVEL");
    constants.DEFAULT_SIZE = e.Int("DEFAULT_SIZE");
    constants.DAMAGED_CHEST_PACKS_COUNT = e.Int("DAMAGED_CHEST_PACKS_COUNT");
    constants.CHEST_PACKS_COUNT = e.Int("CHEST_PACKS_COUNT");
    constants.SKILL_MAX_LEVEL = e.Int("SKILL_MAX_LEVEL");
    constants.STRONGER_MONSTER_ATTACK_FACTOR = e.Int("STRONGER_MONSTER_ATTACK_FACTOR");
    constants.COIN_AXE_PERIOD = e.Int("COIN_AXE_PERIOD");
    constants.AUTOPOTION_HP_VALUE = e.Int("AUTOPOTION_HP_VALUE");
    constants.BURNING_DAMAGE_WITH_ARMOR_WATER = e.Int("BURNING_DAMAGE_WITH_ARMOR_WATER");
    constants.BOMB_SELF_DAMAGE_WITH_ARMOR_WATER = e.Int("BOMB_SELF_DAMAGE_WITH_ARMOR_WATER");
    constants.MEMORY_MOVIE_COUNT = e.Int("MEMORY_MOVIE_COUNT");
    constants.PROFILE_COUNT = e.Int("PROFILE_COUNT");
    constants.POWER_CHOICE_COUNT = e.Int("POWER_CHOICE_COUNT");
    constants.SKILL_CHOICE_COUNT = e.Int("SKILL_CHOICE_COUNT");
    constants.MAX_CARDS_IN_HAND = e.Int("MAX_CARDS_IN_HAND");
    constants.MAX_TOLVAR_STONE_COUNT = e.Int("MAX_TOLVAR_STONE_COUNT");
    constants.CHRONOS_START_TIME = e.Int("CHRONOS_START_TIME");
    constants.CHRONOS_TIME_PER_COIN = e.Int("CHRONOS_TIME_PER_COIN");
    constants.CHRONOS_TIME_PER_POTION_CARD = e.Int("CHRONOS_TIME_PER_POTION_CARD");
    constants.CHRONOS_TIME_PER_FLOOR = e.Int("CHRONOS_TIME_PER_FLOOR");
    constants.MAX_SKILL_UPGRADES = e.Int("MAX_SKILL_UPGRADES");
    constants.PORTAL_MAX_HEALTH = e.Int("PORTAL_MAX_HEALTH");
    constants.PORTAL_LEVEL_COUNT = e.Int("PORTAL_LEVEL_COUNT");
    constants.COIN_NAMES = GetNames(e.Child("COIN_NAMES"));
    constants.CHEST_NAMES = GetNames(e.Child("CHEST_NAMES"));
    constants.WALL_SECRET_CARD_NAMES = GetNames(e.Child("WALL_SECRET_CARD_NAMES"));
    // Entries keep the document order of the gameMode children. Map looks one level below the
    // wrapper, so a gameMode placed beside the wrapper is not read.
    constants.gameModeConstants = e.Child("gameModeConstants").Map("gameMode", GetGameModeConstants);
    return constants;
}

}  // namespace Vessa::XML::Data
