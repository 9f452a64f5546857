#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Asks before leaving for the title screen. The run can be continued from there.
class QuitGamePopupContent : public AbstractPopupContent {
public:
    QuitGamePopupContent();

    Buttons buttons;

    void ExitToMainMenu();
};

}  // namespace Vessa::UI
