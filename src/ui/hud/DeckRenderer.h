#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/text/Text.h"
#include "ui/hud/PopupOpener.h"

namespace Vessa::UI {

/// The pile of cards beside the hand: how many Vessa holds, and the countdown of the TRICK skill.
class DeckRenderer : public PopupOpener {
public:
    DeckRenderer();

    Text& cardCountValueText;
    Node& trickIndicator;
    Text& trickValueText;
    Animator& animator;

    void Init();
    void UpdateCardCount();
    void UpdateTrickIndicator();
    void PunchScale();

    void OnEnable() override { UpdateTrickIndicator(); }

private:
    bool TutorialAllows() const override;

    Tween _punch;
};

}  // namespace Vessa::UI
