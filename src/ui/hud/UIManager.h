#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace Vessa::UI {

class PlusButton;

/// The root of the HUD, which slides its three groups on and off the screen. Each group is as large
/// as the screen and rests at height 0.
class UIManager : public Component {
public:
    UIManager();

    /// Health, experience and coins.
    Node& bottomLeftHUD;
    /// The deck, the hand and the turn buttons.
    Node& handHUD;
    /// The side menu.
    Node& topLeftHUD;
    PlusButton* plusButton = nullptr;

    /// It does not open during a tutorial.
    void SetTopUIOpen(bool open, bool transition);
    /// Returns how long the slide takes.
    float SetBottomUIOpen(bool open, bool transition);

private:
    bool _topUIOpen = true;
    bool _bottomUIOpen = true;
};

}  // namespace Vessa::UI
