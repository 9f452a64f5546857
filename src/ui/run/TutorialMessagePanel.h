#pragma once

#include <string>

#include "engine/Engine.h"

namespace Vessa::UI {

class SkipTutorial;
class Spotlight;

struct TutorialMessage {
    std::string textKey;
    bool showOverlay = true;
    bool showButton = false;
    /// What the spotlight rests on; null for no spotlight.
    const Node* maskOverObject = nullptr;
    Vec2 maskPosDelta{0};
    float maskSize = 0;
};

/// The tutorial's voice: a message that unrolls, a dark overlay and a spotlight that glides through it.
class TutorialMessagePanel : public Component {
public:
    TutorialMessagePanel();

    Node& mainSceneObject;
    Spotlight& spotlight;
    Node& background;
    Text& text;
    Node& confirmButton;
    SkipTutorial& skip;

    /// While it is up already, only what it shows changes.
    void Show(const TutorialMessage& message);
    void Hide();
    bool IsVisible() const { return _visible; }
    /// Draws the eye to the message, if one is up, after a click that the lesson did not ask for.
    void Nudge();

    void OnConfirmButtonPressed();
    /// Lets the confirm button end another step.
    void ResetClick() { _click = false; }

    void Update() override;

private:
    void Unroll();

    Tween _transition;
    bool _visible = false;
    bool _unrolled = false;
    bool _showButton = false;
    bool _click = false;
};

}  // namespace Vessa::UI
