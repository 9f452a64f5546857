#pragma once

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "ui/hud/PopupOpener.h"

namespace Vessa::UI {

/// Vessa's health as the level in a jar. The number counts towards a new value while the level glides
/// there, and a paler level stays behind to show what was lost.
class HealthBar : public PopupOpener {
public:
    HealthBar();

    Node& well;
    Image& ghostFillImage;
    Image& fillImage;
    Node& waveObject;
    Text& currentHealthText;
    Text& maxHealthText;

    /// Shows the values at once.
    void Init(int maxHealth, int currentHealth);
    /// Takes the numbers from the run.
    void InitLevel();
    void SetCurrentHealth(int value);
    void SetMaxHealth(int value);

    void DoGhostFillSyncToFill();
    void SyncGhostFillToFill();
    void UpdateFillAmount(bool ghostToo);
    void UpdateWavePosition();
    float GetFillAmount(int health) const;
    Vec2 GetWavePosition(int health) const;

private:
    bool TutorialAllows() const override;
    float Share(int health) const;
    void GlideTo(int health);
    void ShowNumbers(int maxHealth);
    Routine StepNumber();

    int _maxHealth = 0;
    /// The number shown, on its way to the goal.
    int _currentHealth = 0;
    int _currentHealthGoal = 0;
    Job _stepper;
    Tween _fillTween;
    Tween _waveTween;
    Tween _ghostTween;
};

}  // namespace Vessa::UI
