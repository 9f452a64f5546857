/*
 * Computes what skill levels are worth, what the next level costs and what a kill pays. The skill
 * functions share `GetSkillLevel` and add a modifier to the level it returns, so the same formula
 * serves the present value and a preview. Kill rewards go from `GetXPGain` through
 * `ManageMagicFriend`, which can turn them negative. Numbers come from the tuning tables or the
 * constants below, and companions and memories shift some of them by one.
 */
#include "core/rules/Progression.h"

#include "core/InPlay.h"
#include "flow/Game.h"

namespace Vessa::Core::GameUtil {
namespace {

constexpr int BASE_SHIELD_TURNS = 2;
constexpr int SHIELD_LIFE_PER_LEVEL = 30;
constexpr int CROWNS_PER_NERVE_LEVEL = 2;

int ExtraUpgradeChoices() {
    return HasFriend("choiceUpgrade") ? 1 : 0;
}

}  // namespace

int GetSkillLevel(std::string_view skillName) {
    const auto& run = Game::Instance->run;
    const int skill = Content().FindSkillIndexByName(skillName);
    // The index is tested before the lookup, so an unknown skill name counts as level 0, just as a
    // missing run does.
    return run && skill >= 0 ? run->GetSkillLevel(skill) : 0;
}

int GetHandLimit(int skillLevelModifier) {
    return Tuning().BASE_HAND_LIMIT + GetSkillLevel("HAND") + skillLevelModifier -
           (HasFriend("fire") ? 1 : 0);
}

int GetShieldDuration(int skillLevelModifier) {
    return BASE_SHIELD_TURNS + GetSkillLevel("SHIELD") + skillLevelModifier;
}

int GetShieldResistance(int skillLevelModifier) {
    // Even at level 0 the shield has one portion of 30. Level 2 gives 30 x 3 = 90.
    return SHIELD_LIFE_PER_LEVEL * (1 + GetSkillLevel("SHIELD") + skillLevelModifier);
}

int GetLeechAmount(int skillLevelModifier) {
    return GetSkillLevel("LEECH") + skillLevelModifier;
}

int GetNerveMonstersAmount(int skillLevelModifier) {
    return CROWNS_PER_NERVE_LEVEL * (GetSkillLevel("NERVE") + skillLevelModifier);
}

int GetCoinSkillLifeGain(int skillLevelModifier) {
    return GetSkillLevel("COIN") + skillLevelModifier;
}

int GetCoinSkillMoreCristals(int skillLevelModifier) {
    return GetSkillLevel("COIN") + skillLevelModifier;
}

int GetMaxTrickCounter(int skillLevelModifier) {
    const int level = GetSkillLevel("TRICK") + skillLevelModifier;
    // The counter has no meaning without the skill, and the formula below would give more than the
    // base at level 0.
    if (level <= 0) return -1;
    // The first level gives the full base and each later one shortens it, so level 3 takes off two
    // reductions.
    return Tuning().BASE_TRICK_COUNTER - (level - 1) * Tuning().TRICK_COUNTER_REDUCTION_PER_LEVEL;
}

int GetXPToLevelUp(int level) {
    // The level is the one already reached, so the first level-up, from 0, costs just the base.
    return Tuning().BASE_SKILL_XP_NEEDED + level * Tuning().PER_LEVEl_SKILL_XP_NEEDED;
}

int GetRemainingXPToLevelUp(int xp, int level) {
    return GetXPToLevelUp(level) - xp;
}

int GetRemainingCoinToLevelUp(int coins) {
    return Tuning().COIN_XP_NEEDED - coins;
}

int GetScore() {
    const Run& run = CurrentRun();
    int score = run.XP();
    // Adds back the price of each level already bought: at skill level 2 these are the costs from
    // 0 and from 1.
    for (int level = 0; level < run.SkillLevel(); ++level) score += GetXPToLevelUp(level);
    return score;
}

int GetXPGain(const Monster& monster, Card::DamageType damageTypeForMagicFriend) {
    // The order of these tests matters: a petrified monster pays nothing even if it has a special
    // gain, and a special gain is paid as it stands, without the magic companion's rule.
    if (monster.petrified) return 0;
    if (monster.specialXPGain != 0) return monster.specialXPGain;
    const int base = monster.Stronger() ? Tuning().STRONGER_MONSTER_ATTACK_FACTOR : 1;
    return ManageMagicFriend(base, monster, damageTypeForMagicFriend);
}

int ManageMagicFriend(int normalXpGain, const Monster& monster, Card::DamageType damageType) {
    if (!HasFriend("magic") || monster.family != Monster::Family::skelet) return normalXpGain;
    // With this companion a skeleton killed by magic pays double, and one killed in another way
    // takes a point of experience, whatever its normal gain was.
    return damageType == Card::DamageType::magic ? 2 * normalXpGain : -1;
}

int GetCoinGain(const Monster& monster, int greed) {
    // While the time card is active, demons pay one coin more. Other monsters yield only the greed
    // amount.
    return greed + (monster.demon && CurrentRun().timeCardActive ? 1 : 0);
}

int GetPowerChoiceCount() {
    return Tuning().POWER_CHOICE_COUNT + ExtraUpgradeChoices();
}

int GetSkillChoiceCount() {
    return Tuning().SKILL_CHOICE_COUNT + ExtraUpgradeChoices();
}

int GetSelectableFriendsCount() {
    // Each memory counts by itself, so the result runs from 1 to 3.
    return 1 + (HasMemory("friend") ? 1 : 0) + (HasMemory("friend_2") ? 1 : 0);
}

}  // namespace Vessa::Core::GameUtil
