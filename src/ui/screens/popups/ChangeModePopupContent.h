#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Explains that the difficulty belongs to the profile, and leads to the profile list.
class ChangeModePopupContent : public AbstractPopupContent {
public:
    ChangeModePopupContent();

    Buttons buttons;

    void ChangeMode();
};

}  // namespace Vessa::UI
