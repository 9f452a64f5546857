#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Vessa::Core {

/// How a change of health is shown.
struct HealthFeedback {
    bool startTextAnim = true;  ///< The amount falls from the health bar.
    bool playSFX = false;       ///< Healing is heard; a loss always is.
    bool calledByChangeMaxHealth = false;
    bool allowSurviveSFX = true;
};

/// Every change of the protagonist's values goes through here, so that the screen follows at once.
/// It also lines up her level-ups, one animation and popup at a time.
class PlayerController : public Component {
public:
    enum class LevelUpType { Skill = 1, Coin = 2, Power = 4 };

    static constexpr int INFINITE_SHIELD_LIFE = -1;

    /// On a spirit track health stays as it is, and a loss counts as a hit.
    void ChangeHealth(int delta, HealthFeedback feedback = {});
    void ChangeMaxHealth(int delta, bool changeHealthToo, bool playSFX);
    void SetFullHealth();
    void ChangePortalHealth(int delta);
    void InitTakenDamageCounter() { _takenDamageCounter = 0; }

    void ChangeCoin(int delta);
    void ChangeXP(int delta);
    void UpdateXPCounter();

    /// Also mends the shield.
    void IncreaseShieldTurnCount(int amount);
    void SetInfiniteShieldLife();
    void ReduceShieldLife(int amount);
    void BreakShield();
    void IncreaseMirrorTurnCount(int amount);
    void ReduceShieldOrMirrorTurnCount(int amount);
    bool IsMirrorReflecting() const;
    bool IsShieldBlocking() const;
    bool IsDefended() const { return IsMirrorReflecting() || IsShieldBlocking(); }

    void SetHourglassCount(int count);
    void ChangeHourglassCount(int delta);
    void SetRerolls(int rerolls);
    void ChangeRerolls(int delta);
    void SetSilenced(int silenced);
    void SetTolvarStoneCount(int count);
    void ChangeTolvarStoneCount(int delta);

    /// False without a run, while she is silenced and on a spirit track.
    bool HasActivePower(std::string_view name) const;
    void AddActivePower(const std::string& powerName);

    bool LevelUpOngoing() const { return _levelUpOngoing; }
    /// Does nothing for a kind that is waiting or ongoing.
    void QueueLevelUpAnim(LevelUpType type);
    void LevelUpFinished(LevelUpType type);
    /// Forgets the level-ups of a floor that was abandoned in the middle of one.
    void ClearLevelUps();

    // For developer tools.
    void GetCard(std::string_view name);
    /// "null" clears the sign.
    void GetSign(std::string_view sign);

private:
    void ShowHurt(int damage, bool calledByChangeMaxHealth);
    void UpdateShieldView();
    void StartLevelUpIfPossible();

    std::vector<LevelUpType> _queuedLevelUps;
    bool _levelUpOngoing = false;
    LevelUpType _ongoingLevelUpType = LevelUpType::Skill;
    int _hitCount = 0;
    int _takenDamageCounter = 0;  ///< Damage since she last cried out.
};

}  // namespace Vessa::Core
