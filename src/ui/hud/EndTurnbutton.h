#pragma once

#include "engine/animation/Tween.h"
#include "engine/widgets/Controls.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

/// Passes the rest of the turn.
class EndTurnbutton : public ManualNavigationItem {
public:
    EndTurnbutton();

    Button& button;

    /// Scales it in or out; the last request wins. It does not show during a tutorial.
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

    void OnNavigationItemPressed(bool) override {}
    void SetNavigationItemSelected(bool) override {}

private:
    void OnClick();

    bool _visible = false;
    Tween _tween;
};

}  // namespace Vessa::UI
