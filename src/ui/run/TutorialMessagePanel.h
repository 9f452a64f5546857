#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace Vessa::UI {

class SkipTutorial;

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
    Node& overlay;
    Node& mask;
    Node& background;
    Text& text;
    Node& confirmButton;
    SkipTutorial& skip;

    /// While it is up already, only what it shows changes.
    void Show(const TutorialMessage& message);
    void Hide();
    bool IsVisible() const { return _visible; }

    void OnConfirmButtonPressed();
    /// Lets the confirm button end another step.
    void ResetClick() { _click = false; }

    void LateUpdate() override;

private:
    void Unroll();
    void PlaceMask(const TutorialMessage& message);
    void ShadeAroundMask();

    Handle<const Node> _target;
    Vec2 _targetOffset{0};
    Vec2 _glideFrom{0};
    float _glide = 1;
    Tween _transition;
    bool _visible = false;
    bool _showButton = false;
    bool _click = false;
};

}  // namespace Vessa::UI
