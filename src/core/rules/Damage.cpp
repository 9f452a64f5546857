/*
 * Turns a monster's stored damage into the points that one attack costs, and spends the
 * protagonist's shield on blocked blows. `GetMonsterDamage` is the way in: it goes through
 * `GetFullDamage`, which starts from `GetBaseDamage`, applies the factors, then the protagonist's
 * armour and shield powers, then the board's multiplier. The order of these steps changes the
 * result, because some subtract and others multiply. The values are read afresh from the run, the
 * hand and the level on each call, so a result holds only until one of them changes.
 */
#include "core/rules/Damage.h"

#include <algorithm>
#include <cmath>

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/MonsterKinds.h"
#include "core/rules/PowerUtil.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "render/vessa/VessaRenderer.h"

namespace Vessa::Core::GameUtil {
namespace {

using Action = Monster::Action;
using Family = Monster::Family;
using Utility::IsAnyOf;

/// A monster with this damage hits for as many points as the protagonist has cards.
constexpr int DAMAGE_PER_CARD = -1;
constexpr int LION_DAMAGE_FACTOR = 3;
constexpr float SHIELD_BLOCK_DELAY = 0.25f;
/// Keeps an exact product, such as 0.6 x 5, from being rounded up for the error of its factors.
constexpr float ROUNDING_SLACK = 1e-4f;

int GetBaseDamage(const Monster& monster) {
    const Run& run = CurrentRun();
    // This return skips the mode's reduction and the trap and hydra adjustments. The factors in
    // `GetFullDamage` still apply.
    if (monster.damage == DAMAGE_PER_CARD) return static_cast<int>(run.deck.size() + run.hand.size());

    // Fractions round up in the monster's favour: with a reduction of 0.25, a damage of 3 becomes
    // 2.25 and then 3.
    const float reduced = (1 - ModeTuning().damageReduction) * static_cast<float>(monster.damage);
    int damage = static_cast<int>(std::ceil(reduced - ROUNDING_SLACK));
    // Integer division rounds down, so a trap of 5 deals 2 and a trap of 1 deals nothing.
    if (IsAnyOf(monster.name, "trap", "trapRed") && HasPowerDespiteSilence("stealTrap")) damage /= 2;
    if (IsHydra(monster)) damage += ModeTuning().hydraDamageModifier;
    return damage;
}

int GetFullDamage(const Monster& monster, bool isArmorOrShieldBlockPowerApplicable) {
    int damage = GetBaseDamage(monster);
    if (HasFriend("shield") && IsAnyOf(monster.family, Family::snake, Family::skelet)) damage *= 2;
    if (monster.Stronger()) damage *= Tuning().STRONGER_MONSTER_ATTACK_FACTOR;
    if (isArmorOrShieldBlockPowerApplicable) {
        // Armour and shields subtract after the doubling but before the board's multiplier, so
        // each point they take off counts several times. A snake of 4 doubled to 8, less 1 for
        // armour and 1 for a shield in hand, is 6, and a multiplier of 3 makes it 18.
        damage = PowerUtil::HandleShieldBlockPower(PowerUtil::HandleArmorPower(damage));
    }
    return damage * GetIncreaseDamageMultiplier(monster, CurrentLevel().FindMonsterPosition(&monster));
}

}  // namespace

// The golden fleece brings an attack down to 1 in place of the whole calculation, but the price of
// "tactic" is applied afterwards, so such an attack then costs 9.
int GetMonsterDamage(const Monster& monster, bool isArmorOrShieldBlockPowerApplicable) {
    const bool attacks = IsAnyOf(monster.action, Action::attack, Action::attackKriss);
    const bool softened = attacks && !PlayerCardsController::FindCardsInHand("goldenFleece").empty();
    const int damage = softened ? 1 : GetFullDamage(monster, isArmorOrShieldBlockPowerApplicable);
    const bool tactic = HasFriend("tactic") && (attacks || monster.action == Action::stuff);
    return tactic ? damage * TACTIC_DAMAGE_FACTOR : damage;
}

int GetIncreaseDamageMultiplier(const Monster& monster, Vector2I monsterPos) {
    if (monsterPos == NO_CELL || !CanHaveDamageIncreased(monster)) return 1;
    const bool lionLeads = !CurrentLevel().FindMonsters("lionBoss", CurrentFloor().action).empty();
    // The largest bonus wins and they do not add up: a own multiplier of 2 beside a leading lion
    // gives 3, not 6.
    return std::max({monster.damageMultiplier, GetIncreasingDamageNeighbourDamageMultiplier(monsterPos),
                     lionLeads ? LION_DAMAGE_FACTOR : 1});
}

bool CanHaveDamageIncreased(const Monster& monster) {
    return IsAnyOf(monster.action, Action::attack, Action::attackKriss, Action::poison, Action::burnDeck);
}

int GetMonsterAttackCount(const Monster& monster) {
    return monster.family == Family::cat && HasFriend("thief") ? 2 : 1;
}

int GetMonsterJumpFrequency() {
    return Tuning().MONSTER_JUMP_FREQUENCY - (HasFriend("jump") ? 1 : 0);
}

// The companion's effect gets the full blocked amount, before the shield itself loses that much
// life.
void ShieldBlocksDamage(int damage) {
    ManageShieldFriend(damage);
    Player().ReduceShieldLife(damage);
    Game::Instance->StartOnFloor(
        VessaView().InvokeShieldBlockAnimWithDelay(static_cast<float>(damage), SHIELD_BLOCK_DELAY));
}

void ManageShieldFriend(int damage) {
    if (HasFriend("shield")) Player().ChangeHealth(damage);
}

}  // namespace Vessa::Core::GameUtil
