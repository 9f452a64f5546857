#pragma once

#include <string_view>

#include "content/Card.h"
#include "content/Monster.h"

/// What skills are worth, what level-ups cost and what kills pay.
namespace Vessa::Core::GameUtil {

/// 0 without a run.
int GetSkillLevel(std::string_view skillName);

// A modifier of 1 gives the value after one more level of the skill.
int GetHandLimit(int skillLevelModifier = 0);
int GetShieldDuration(int skillLevelModifier = 0);
int GetShieldResistance(int skillLevelModifier = 0);
int GetLeechAmount(int skillLevelModifier = 0);
int GetNerveMonstersAmount(int skillLevelModifier = 0);
int GetCoinSkillLifeGain(int skillLevelModifier = 0);
int GetCoinSkillMoreCristals(int skillLevelModifier = 0);
/// -1 without the skill.
int GetMaxTrickCounter(int skillLevelModifier = 0);

int GetXPToLevelUp(int level);
// At 0 or less a level-up is due.
int GetRemainingXPToLevelUp(int xp, int level);
int GetRemainingCoinToLevelUp(int coins);

/// The experience in hand and the experience spent on skills.
int GetScore();

int GetXPGain(const Monster& monster, Card::DamageType damageTypeForMagicFriend);
int ManageMagicFriend(int normalXpGain, const Monster& monster, Card::DamageType damageType);
int GetCoinGain(const Monster& monster, int greed);

int GetPowerChoiceCount();
int GetSkillChoiceCount();
int GetSelectableFriendsCount();

}  // namespace Vessa::Core::GameUtil
