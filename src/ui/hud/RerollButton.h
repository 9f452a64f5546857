#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Controls.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

/// Exchanges the hand for a new one: the first click arms it and the second rerolls. While it shows,
/// it takes the place of the end-turn button.
class RerollButton : public ManualNavigationItem {
public:
    RerollButton();

    Button& button;
    Text& countText;
    Node& gamepadSelectionObject;
    Animator& animator;
    bool visible = false;

    // It shows while rerolls are left, the turn allows one and the input gate is open.
    void SetCount(int count);
    void AllowVisible(bool allowVisible);
    void SetInteractionPermitted(bool interactionPermitted);
    bool IsVisible() const { return visible; }

    /// Arms or disarms it.
    void SetOpen(bool open);
    bool IsOpen() const { return _open; }

    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;

private:
    void UpdateVisibility();
    void SetVisible(bool shown);
    void OnClick();

    int _count = 0;
    bool _allowVisible = false;
    bool _interactionPermitted = false;
    bool _open = false;
    Tween _tween;
};

}  // namespace Vessa::UI
