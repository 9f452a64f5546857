/*
 * Turns the running game into the Position and Situation that the plans are forecast from. Rules
 * and prices are filled in first, because reading the board needs the riddle flag and the prices
 * of health and coins, and dealing cards needs the hand limit. The board and the cards then write
 * into the same two objects. The position keeps a pointer to the situation, which must therefore
 * outlive it.
 */
#include "autoplay/skilled/Observation.h"

#include "autoplay/skilled/Worth.h"
#include "core/InPlay.h"
#include "core/rules/GameUtil.h"

namespace Vessa::Autoplay::Observation {
namespace {

using namespace Core;

constexpr float HIT_PRICE = 1.15f;
/// What the red chest is worth that a purse of coins buys.
constexpr float RED_CHEST = 5.5f;
constexpr float FIRST_HOPE = 0.85f;
/// Prizes that are still out of reach after so many turns on a floor are given up, little by little.
constexpr float PATIENT_TURNS = 12;
constexpr float HOPE_LOST_PER_TURN = 0.05f;

void ObserveRules(Situation& situation) {
    situation.lanes = static_cast<int>(CurrentLevel().columns.size());
    situation.actingRows = CurrentFloor().action;
    situation.handLimit = GameUtil::GetHandLimit();
    situation.jumpPeriod = GameUtil::GetMonsterJumpFrequency();
    situation.hydraRegrowth = ModeTuning().hydraRegeneration;
    situation.burningDamage = GameUtil::GetBurningDamage();
    situation.riddle = CurrentRun().portalMode;
    situation.tolvarFloor = GameUtil::IsTolvarFloor();
    situation.freeHand = HasFriend("tactic");
    situation.shieldHeals = HasFriend("shield");
    situation.stunKills = HasPower("stunKill");
    situation.cursesHideAtOnce = ModeTuning().curseMonsterHideAfterAttack;
}

void SetPrices(Situation& situation) {
    // Zero up to turn 12. On turn 20 it is 8, so hope falls from 0.85 to 0.45 and a hit costs 0.4
    // more; from turn 29 on no hope is left.
    const float overdue =
        std::max(0.0f, static_cast<float>(CurrentRun().turnNumberForThisLevel) - PATIENT_TURNS);
    situation.healthPrice = Worth::OfHealth();
    situation.movePrice = Worth::OfMove();
    // Each coin is its share of the chest: if 10 were needed, one would be worth 0.55.
    situation.coinPrice = RED_CHEST / static_cast<float>(Tuning().COIN_XP_NEEDED);
    situation.hitPrice = HIT_PRICE + situation.movePrice * 1.5f + overdue * HOPE_LOST_PER_TURN;
    situation.hope = std::max(0.0f, FIRST_HOPE - overdue * HOPE_LOST_PER_TURN);
}

}  // namespace

Position Observe(Situation& situation, Dice& dice, const Notes& notes) {
    ObserveRules(situation);
    SetPrices(situation);

    const Run& run = CurrentRun();
    // Health starts at 1 at the least, even if the run shows none.
    Position position{.situation = &situation,
                      .timeStopped = run.timeCardActive,
                      .hourglasses = run.HourglassCount(),
                      .health = std::max(run.currentHealth, 1),
                      .maxHealth = run.maxHealth,
                      .shield = run.Shield(),
                      .mirror = run.Mirror()};
    ObserveBoard(situation, position, notes);
    ObserveCards(situation, position, dice);
    return position;
}

}  // namespace Vessa::Autoplay::Observation
