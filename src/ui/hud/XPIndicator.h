#pragma once

#include "ui/hud/PopupOpener.h"

namespace Vessa::UI {

/// Makes the experience counter open the overview of the skills.
class XPIndicator : public PopupOpener {
public:
    XPIndicator() : PopupOpener("Tuto_stars", "skills") {}

private:
    bool TutorialAllows() const override;
};

}  // namespace Vessa::UI
