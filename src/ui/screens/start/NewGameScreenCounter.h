#pragma once

#include "engine/Engine.h"

namespace Vessa::UI {

/// The badge that tells how many memories or companions can still be chosen.
class NewGameScreenCounter : public Component {
public:
    NewGameScreenCounter();

    Node& anim;
    Image& backgroundImage;
    Text& text;
    bool activeIfZero = false;

    int Count() const { return _count; }
    void SetCount(int count);
    void UpdateUI();

    void OnEnable() override { _backgroundAnimator.SetBool("play", _count > 0); }

private:
    Animator& _backgroundAnimator;
    int _count = 0;
};

}  // namespace Vessa::UI
