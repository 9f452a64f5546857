#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Vessa::Renderer {

class WordAnimation;

/// Vessa on the floor: her figure, the marks of her shield, hourglass, stones and silence, and her
/// companions. The rules set the parameters of her `animator` themselves.
class VessaRenderer : public Component {
public:
    /// Its node comes from the template "vessa".
    VessaRenderer();

    /// At the start of a run.
    void Init();

    void UpdateShield(int turnCount, int life, bool allowRemoveShieldGraphic);
    void UpdateHourglass(int value, bool tween);
    void TimeCardPlayed();
    void TimeCardInactive();
    void UpdateTolvarStoneIndicators();
    void UpdateSilencedRenderer();
    void UpdateFriends();

    void SetPetrified(bool petrified);
    void SetMouseOver(bool over);
    void StartWordAnimation();
    void PunchVessa(float hitStrength);
    /// Recoils behind her shield when the blow that has just begun lands.
    void ShieldBlock(float hitStrength);
    Routine InvokeShieldBlockAnimWithDelay(float hitStrength, float delay);

    // Each closes the input; the end of its clip opens it again, and the choice with it.
    void StartLevelUpCoinAnim();
    void StartLevelUpSkillAnim();
    void StartLevelUpPowerAnim();

    void OnEnable() override;

    Animator* animator;
    Node& petrifyEffectContainer;

private:
    void ShieldBlockAnim(float hitStrength);
    void StartLevelUp(const std::string& sound, std::string trigger);
    Routine SetAnimatorTriggerWhenActive(std::string trigger);
    void OnLevelUpCoinAnimFinished();
    void OnLevelUpSkillAnimFinished();
    void OnLevelUpPowerAnimFinished();

    Node& _container;
    SpriteRenderer& _shieldImage;
    Text& _shieldValueText;
    Node& _hourglassObject;
    SpriteRenderer& _hourglassIcon;
    Node& _hourglassValueBackground;
    Text& _hourglassValueText;
    Node& _friends;
    Node& _tolvarStoneIndicators;
    Animator& _silencedRenderer;
    WordAnimation& _wordAnimation;

    Tween _hoverTween;
    Tween _punchTween;
    Tween _hourglassTween;
};

}  // namespace Vessa::Renderer
