/*
 * Carries out an attack card. `HandleAttackCard` first settles what the card does to Vessa, then
 * lets `StrikeCells` hit the affected cells one after another, and finally sets off the bombs
 * dropped on the way. Stuns are only collected in the play's `monstersToStun` here, not applied.
 * All hits of a card share one list of dropped bombs, which is why the explosions wait until the
 * strikes are over.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "core/rules/PowerUtil.h"
#include "foundation/Collections.h"
#include "render/board/BoardRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"

namespace Vessa::Core {
namespace {

using DamageType = Card::DamageType;
using Family = Monster::Family;
using KillEffect = Card::KillEffect;
using Utility::IsAnyOf;

// In seconds, and waited after each struck monster, the last included; empty cells cost no time.
constexpr float DELAY_BETWEEN_ATTACKS = 0.2f;
constexpr int GOLD_SWORD_STUN_TURNS = 2;
constexpr int SWORDS_PER_SHIELD_TURN = 3;

bool IsBoulder(const Card& card) {
    return IsAnyOf(card.name, "boulder", "boulderBig");
}

/// Boulders and flames shelter her; a bomb does what bombs do.
void ApplyToVessa(const Card& card) {
    // The card's damage is the number of turns: a boulder with damage 2 adds two.
    if (IsBoulder(card)) Player().IncreaseShieldTurnCount(card.damage);
    if (IsAnyOf(card.name, "firebullet", "fireball")) Player().IncreaseShieldTurnCount(1);
    if (card.selfDamage <= 0) return;
    // Asked after the increases above, so shelter gained from this very card can count.
    if (Player().IsShieldBlocking()) {
        VessaView().ShieldBlock(static_cast<float>(card.selfDamage));
    } else {
        Player().ChangeHealth(-PowerUtil::GetBombSelfDamage(card));
    }
}

int GetLeech(const Card& card) {
    const int leech = card.leech + (card.applyLeechSkill ? GameUtil::GetLeechAmount() : 0);
    // Never more than the health that is missing: with 28 of 30 and a leech of 5 the result is 2,
    // and at full health 0.
    return std::min(leech, CurrentRun().maxHealth - CurrentRun().currentHealth);
}

Hit GetCardHit(const Card& card, const Monster& target, bool stunKill) {
    Hit hit{.stealAmount = GameUtil::GetCardStealAmount(card),
            .leech = GetLeech(card),
            .greed = card.greed,
            .strongStealPowerApplicable = card.name == "steal",
            .cardName = card.name,
            .breakShield = card.type == Card::Type::breakShield};
    const auto deal = [&hit](int damage, DamageType type, KillEffect effect) {
        hit.damage = damage;
        hit.damageType = hit.damageTypeForMagicFriend = type;
        hit.killEffect = effect;
    };

    const bool sweeps = IsAnyOf(card.name, "tsunami", "tornado");
    // The first match wins. A stun kill thus overrides everything the card would do otherwise, and
    // a burning trap counts as fire.
    if (stunKill) {
        deal(1, DamageType::unstoppable, KillEffect::stun);
    } else if (sweeps && GameUtil::IsFireMonster(target)) {
        deal(CRUSHING_DAMAGE, DamageType::magic, KillEffect::burn);
    } else if (sweeps && target.family == Family::trap) {
        deal(CRUSHING_DAMAGE, DamageType::weapon, KillEffect::cut);
    } else if (IsBoulder(card)) {
        deal(CRUSHING_DAMAGE, card.damageType, card.killEffect);
    } else {
        // An axe with damage 3 deals 6 while its owner also has "axeTolvar".
        const bool doubled = card.name == "axe" && PlayerCardsController::OwnsCard("axeTolvar");
        deal(doubled ? 2 * card.damage : card.damage, card.damageType, card.killEffect);
    }
    return hit;
}

void StripDefences(const Card& card, const MonsterPtr& monster) {
    if (card.removeArmor && monster->demon && !GameUtil::IsHydra(*monster))
        MonsterUtil::SetLife(monster, 1, card.name);
    if (card.removeShield) MonsterUtil::SetShield(monster, Monster::Shield::none);
}

// Tells only that the card stuns this monster; the duration is worked out separately and may still
// come to nothing in `StunMonster`.
bool Stuns(const Card& card, const Monster& monster) {
    return card.stun > 0 || (card.stunLongRangeMonsters && monster.range == Monster::Range::high);
}

void CountSwordBlow() {
    // Counts monsters hit, not cards played. If two blows were counted before, a sword that hits
    // four monsters makes it 3 to 6 and earns two shield turns, at 3 and at 6.
    const int blows = ++CurrentRun().swordsPlayedThisTurn;
    if (blows % SWORDS_PER_SHIELD_TURN == 0 && HasPower("swordShield")) Player().IncreaseShieldTurnCount(1);
}

}  // namespace

// `play` is taken by value so that the coroutine keeps it, and the card referred to below, alive
// across its waits.
Routine TurnController::HandleAttackCard(PlayPtr play) {
    const Card& card = *play->card;
    // Applied once, however many of the affected cells are hers.
    if (std::ranges::any_of(play->affectedCells, GameUtil::ArePlayerCoords)) ApplyToVessa(card);
    if (card.name == "swordGold") {
        // Reaches beyond the affected cells: the stun is not tied to being struck.
        for (const MonsterPtr& monster : GameUtil::AllMonsters(CurrentFloor().action)) {
            if (monster->family != Family::tolvar)
                play->monstersToStun.push_back({monster, GOLD_SWORD_STUN_TURNS});
        }
    }
    if (card.damageType == DamageType::magic && HasFriend("sad")) {
        // One health for each poison card, so three of them heal 3.
        Player().ChangeHealth(
            static_cast<int>(PlayerCardsController::FindCardsInHandAndDeck("poison").size()));
    }

    // As a pending effect, so that no upkeep moves the targets between two blows.
    const DroppedBombs droppedBombs = NewBombList();
    co_await AddPendingEffect(StartTask(StrikeCells(play, droppedBombs)));
    co_await WaitForAnimators();
    co_await MakeBombsExplode(droppedBombs);
}

Routine TurnController::StrikeCells(PlayPtr play, DroppedBombs droppedBombs) {
    const Card& card = *play->card;
    for (const Vector2I cell : play->affectedCells) {
        // Looked up when the cell's turn comes, because an earlier blow may have changed the
        // board.
        const MonsterPtr monster = GameUtil::MonsterAt(cell);
        if (!monster) continue;

        const bool tolvar = monster->family == Family::tolvar;
        // Such a monster is only punched, and takes neither damage nor stun from the blow.
        // Unstoppable damage gets past a bat shield, but not past this family.
        if (tolvar || (monster->batShield && card.damageType != DamageType::unstoppable)) {
            BoardView().PunchMonster(tolvar ? MonsterUtil::FindTolvarCoords() : cell);
            AddAttackAnimation(card.killEffect, cell, card.name);
        } else {
            // Defences go first, so that the stun check and the hit meet the monster without them.
            StripDefences(card, monster);
            const bool stunKill =
                Stuns(card, *monster) && StunMonster(monster, GameUtil::GetMonsterStunDuration(card), *play);
            Hit hit = GetCardHit(card, *monster, stunKill);
            hit.droppedBombs = droppedBombs;
            co_await DamageMonster(monster, std::move(hit));
            if (card.replayFamily == "sword") CountSwordBlow();
        }
        co_await Seconds(DELAY_BETWEEN_ATTACKS);
    }
}

// Queues the stun and returns whether it kills instead. The queue leaves `stunned` as it is, so
// the test at the end sees only an earlier stun: with "stunKill", a monster at 0 is merely
// stunned, one at 1 is killed.
bool TurnController::StunMonster(const MonsterPtr& monster, int stunDuration, Play& play) {
    if (stunDuration <= 0) return false;
    play.monstersToStun.push_back({monster, stunDuration});
    if (monster->jump) {
        // A stunned jumper starts its countdown afresh and drops its readiness to jump.
        monster->jumpCounter = GameUtil::GetMonsterJumpFrequency();
        MonsterUtil::SetBeforeJump(monster, false);
    }
    return monster->stunned > 0 && HasPower("stunKill");
}

}  // namespace Vessa::Core
