/*
 * Changes the values of the current run and profile and passes each result on to the view that
 * shows it. Gains and losses of health meet in ChangeHealth, which coins, maximum health and full
 * healing also use, and losses go on to ShowHurt. Shield and mirror changes end in
 * UpdateShieldView. Level-ups wait in a queue, and the next one starts only after LevelUpFinished
 * has been called with the type that is ongoing.
 */
#include "core/PlayerController.h"

#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/Progression.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/AnimatedTextManager.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/PortalHealthBar.h"
#include "ui/hud/RerollButton.h"
#include "ui/hud/SimpleCounter.h"

namespace Vessa::Core {
namespace {

constexpr int HIT_ANIMATIONS = 3;
// Summed damage at which she cries out, and at which she screams.
constexpr int HURT_VOICE_DAMAGE = 6;
constexpr int HARD_HURT_VOICE_DAMAGE = 10;

std::string_view NameOf(PlayerController::LevelUpType type) {
    switch (type) {
        case PlayerController::LevelUpType::Skill: return "Skill";
        case PlayerController::LevelUpType::Coin: return "Coin";
        case PlayerController::LevelUpType::Power: return "Power";
    }
    return {};
}

void Recoil(int damage) {
    VessaView().PunchVessa(static_cast<float>(damage));
    PlaySFX("player_hit");
}

}  // namespace

// The result is kept between 0 and the maximum: at 5 of 8, a delta of 10 gives 8 and one of -7
// gives 0. The text and the hurt reaction still use the full delta, not the part that took effect.
void PlayerController::ChangeHealth(int delta, HealthFeedback feedback) {
    Run& run = CurrentRun();
    if (delta == 0) return;
    // Portal mode leaves before any health is written. Healing is dropped, and a loss is only
    // recorded with the turn controller and shown as a recoil.
    if (run.portalMode) {
        if (delta > 0) return;
        Turns().SetDamageTakenInPortalMode(true);
        Recoil(-delta);
        return;
    }

    run.currentHealth = std::max(0, std::min(run.currentHealth + delta, run.maxHealth));
    Views().healthBar->SetCurrentHealth(run.currentHealth);
    if (feedback.startTextAnim) UI::AnimatedTextManager::Instance->AddHealthAnimation(delta, false);
    // Looks at the health just stored, so this must come after the clamp. It affects animation and
    // sound only; health stays where it is.
    if (feedback.allowSurviveSFX && run.currentHealth <= 0 && HasMemory("survive")) {
        VessaView().animator->SetBool("Survive", true);
        PlaySFX("vessa_survive");
    }
    if (delta < 0) {
        ShowHurt(-delta, feedback.calledByChangeMaxHealth);
    } else if (feedback.playSFX) {
        PlaySFX("player_heal_small");
    }
}

// Expects the damage as a positive number.
void PlayerController::ShowHurt(int damage, bool calledByChangeMaxHealth) {
    if (!Turns().IsVessaPetrified()) {
        // The count modulo 3 cycles through Hit0, Hit1 and Hit2. A petrified Vessa skips the
        // animation, though the count still moves on.
        VessaView().animator->SetTrigger("Hit" + std::to_string(_hitCount % HIT_ANIMATIONS));
    }
    ++_hitCount;
    Recoil(damage);

    // Small hits add up: 2, 3 and 1 stay silent until the third makes 6, which plays "vessa_hit"
    // and clears the sum. Hits of 5 and 5 reach 10 and play "vessa_hit_hard". A loss caused by a
    // lower maximum has its own sound and leaves the sum standing for the next hit.
    _takenDamageCounter += damage;
    if (calledByChangeMaxHealth) {
        PlaySFX("vessa_hit_dagger");
    } else if (_takenDamageCounter >= HURT_VOICE_DAMAGE) {
        PlaySFX(_takenDamageCounter >= HARD_HURT_VOICE_DAMAGE ? "vessa_hit_hard" : "vessa_hit");
        _takenDamageCounter = 0;
    }
}

// The new maximum has to be stored before ChangeHealth clamps against it. Going from 10 of 10 by
// +2 gives 12 of 12; in the other order health would stay at 10. The health text is switched off
// because the maximum shows its own at the end.
void PlayerController::ChangeMaxHealth(int delta, bool changeHealthToo, bool playSFX) {
    Run& run = CurrentRun();
    run.maxHealth = std::max(0, run.maxHealth + delta);
    Views().healthBar->SetMaxHealth(run.maxHealth);
    if (changeHealthToo) {
        ChangeHealth(delta, {.startTextAnim = false, .playSFX = playSFX, .calledByChangeMaxHealth = true});
    }
    UI::AnimatedTextManager::Instance->AddHealthAnimation(delta, true);
}

// At full health the delta is 0 and nothing is shown.
void PlayerController::SetFullHealth() {
    ChangeHealth(CurrentRun().maxHealth - CurrentRun().currentHealth);
}

void PlayerController::ChangePortalHealth(int delta) {
    CurrentRun().portalHealth += delta;
    Views().portalHealthBar->SetHealth(CurrentRun().portalHealth);
}

void PlayerController::ChangeCoin(int delta) {
    Run& run = CurrentRun();
    if (delta == 0 || run.portalMode) return;
    run.coins += delta;
    Views().coinCounter->SetCount(GameUtil::GetRemainingCoinToLevelUp(run.coins));
    // Spending stops here, after the counter is updated; what follows rewards gains only.
    if (delta < 0) return;

    // A gain per coin of 0 makes this a delta of 0, which ChangeHealth ignores.
    ChangeHealth(delta * GameUtil::GetCoinSkillLifeGain());
    if (HasActivePower("coinAxe")) {
        run.coinAxeCounter += delta;
        if (run.coinAxeCounter % Tuning().COIN_AXE_PERIOD == 0) PlayerCards().GrantAndDeal("axe", NEW_CARD);
    }
    if (IsTimedRun()) run.remainingTime += static_cast<float>(Tuning().CHRONOS_TIME_PER_COIN);
}

void PlayerController::ChangeXP(int delta) {
    Run& run = CurrentRun();
    if (delta == 0 || run.portalMode) return;
    run.SetXP(run.XP() + delta);
    UpdateXPCounter();
}

void PlayerController::UpdateXPCounter() {
    const Run& run = CurrentRun();
    // Experience beyond the next level would give a negative remainder, so the counter stops at 0.
    Views().xpCounter->SetCount(std::max(0, GameUtil::GetRemainingXPToLevelUp(run.XP(), run.SkillLevel())));
}

// A finite shield gets its full life back along with the turns. The infinite marker is left alone,
// as overwriting it would make the shield breakable.
void PlayerController::IncreaseShieldTurnCount(int amount) {
    Run& run = CurrentRun();
    run.shield = std::max(0, run.shield + amount);
    if (run.shieldLife != INFINITE_SHIELD_LIFE)
        run.shieldLife = run.shieldMaxLife = GameUtil::GetShieldResistance();
    UpdateShieldView();
}

void PlayerController::SetInfiniteShieldLife() {
    CurrentRun().shieldLife = CurrentRun().shieldMaxLife = INFINITE_SHIELD_LIFE;
    UpdateShieldView();
}

// Without the test, an infinite life of -1 would be clamped to 0 and the shield would count as
// used up.
void PlayerController::ReduceShieldLife(int amount) {
    Run& run = CurrentRun();
    if (run.shieldLife != INFINITE_SHIELD_LIFE) run.shieldLife = std::max(0, run.shieldLife - amount);
    UpdateShieldView();
}

void PlayerController::BreakShield() {
    ReduceShieldLife(CurrentRun().shieldLife);
    PlaySFX("armor_break");
}

void PlayerController::IncreaseMirrorTurnCount(int amount) {
    CurrentRun().SetMirror(CurrentRun().Mirror() + amount);
    UpdateShieldView();
}

void PlayerController::ReduceShieldOrMirrorTurnCount(int amount) {
    Run& run = CurrentRun();
    if (run.Mirror() > 0) run.SetMirror(std::max(0, run.Mirror() - amount));
    run.shield = std::max(0, run.shield - amount);
    // Turns and life end together: with 3 turns left but life 0, a reduction by 1 clears all three
    // values instead of leaving 2 turns. Infinite life is cleared as well once the turns reach 0.
    if (run.shield == 0 || run.shieldLife == 0) run.shield = run.shieldLife = run.shieldMaxLife = 0;
    UpdateShieldView();
}

bool PlayerController::IsMirrorReflecting() const {
    return CurrentRun().Mirror() > 0;
}

// Compares with 0 for inequality because infinite life is negative and must count as blocking.
bool PlayerController::IsShieldBlocking() const {
    return CurrentRun().shieldLife != 0 || CurrentRun().shield != 0;
}

void PlayerController::UpdateShieldView() {
    VessaView().UpdateShield(CurrentRun().shield, CurrentRun().shieldLife, true);
}

void PlayerController::SetHourglassCount(int count) {
    CurrentRun().SetHourglassCount(count);
    // The count is read back from the run, so the view shows what was actually stored.
    VessaView().UpdateHourglass(CurrentRun().HourglassCount(), true);
}

// A delta of 2 grants two "steal" cards; a negative one skips the loop. The power is asked for
// despite silence, so it keeps working then.
void PlayerController::ChangeHourglassCount(int delta) {
    if (HasPowerDespiteSilence("extraBallCard")) {
        for (int i = 0; i < delta; ++i)
            PlayerCards().GrantAndDeal("steal", {.gainHealthWithDeckLifePower = true});
    }
    SetHourglassCount(CurrentRun().HourglassCount() + delta);
}

void PlayerController::SetRerolls(int rerolls) {
    CurrentRun().SetRerolls(rerolls);
    Views().rerollButton->SetCount(rerolls);
}

void PlayerController::ChangeRerolls(int delta) {
    SetRerolls(CurrentRun().Rerolls() + delta);
}

// The value must be stored first, since the hand's variants and the abilities list depend on which
// powers count as active.
void PlayerController::SetSilenced(int silenced) {
    CurrentRun().SetSilenced(silenced);
    VessaView().UpdateSilencedRenderer();
    PlayerCardsController::UpdateHandCards(true);
    Views().abilitiesList->UpdateContent();
}

void PlayerController::SetTolvarStoneCount(int count) {
    CurrentProfile().currentTolvarStoneCount = count;
    VessaView().UpdateTolvarStoneIndicators();
}

void PlayerController::ChangeTolvarStoneCount(int delta) {
    SetTolvarStoneCount(CurrentProfile().currentTolvarStoneCount + delta);
}

// The order matters: the first test is false without a run, so CurrentRun is not reached and
// cannot throw.
bool PlayerController::HasActivePower(std::string_view name) const {
    return HasPowerDespiteSilence(name) && CurrentRun().Silenced() == 0;
}

// In portal mode the run does not get the power, but the profile still records it. The profile
// holds each name once, whereas the run's list can repeat it.
void PlayerController::AddActivePower(const std::string& powerName) {
    if (!CurrentRun().portalMode) CurrentRun().activePowers.push_back(powerName);
    Utility::AddIfAbsent(CurrentProfile().acquiredPowers, powerName);
}

// The ongoing type stays in the queue until it is finished, which is why a repeat of it is dropped
// too.
void PlayerController::QueueLevelUpAnim(LevelUpType type) {
    Utility::AddIfAbsent(_queuedLevelUps, type);
    StartLevelUpIfPossible();
}

// A Power level-up starts no animation here but still occupies the slot until it is reported
// finished.
void PlayerController::StartLevelUpIfPossible() {
    if (_levelUpOngoing || _queuedLevelUps.empty()) return;
    _levelUpOngoing = true;
    _ongoingLevelUpType = _queuedLevelUps.front();
    if (_ongoingLevelUpType == LevelUpType::Skill) VessaView().StartLevelUpSkillAnim();
    if (_ongoingLevelUpType == LevelUpType::Coin) VessaView().StartLevelUpCoinAnim();
}

// With Skill and Coin queued, finishing Skill removes it and starts Coin. A report of the wrong
// type, or one with nothing ongoing, is logged and changes nothing.
void PlayerController::LevelUpFinished(LevelUpType type) {
    if (!_levelUpOngoing || type != _ongoingLevelUpType) {
        Log::Error(
            "LevelUpFinished called with parameter {} but levelUpOngoing = {} and ongoingLevelUpType = {}",
            NameOf(type), _levelUpOngoing ? "True" : "False", NameOf(_ongoingLevelUpType));
        return;
    }
    std::erase(_queuedLevelUps, type);
    // Must be cleared before the next call, which returns at once while a level-up is ongoing.
    _levelUpOngoing = false;
    StartLevelUpIfPossible();
}

void PlayerController::ClearLevelUps() {
    _queuedLevelUps.clear();
    _levelUpOngoing = false;
}

// The card is added without a view, so the hand update afterwards is what deals it on screen. An
// unknown name throws.
void PlayerController::GetCard(std::string_view name) {
    PlayerCards().AddCardToHand(CardNamed(name), {.handleSpecialCardInBagChange = true});
    PlayerCards().UpdateHandView();
}

void PlayerController::GetSign(std::string_view sign) {
    CurrentProfile().sign = sign == "null" ? nullptr : Content().FindSignByName(sign);
}

}  // namespace Vessa::Core
