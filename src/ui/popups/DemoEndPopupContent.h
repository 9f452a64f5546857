#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Thanks the player of the demo edition; closing it ends the run.
class DemoEndPopupContent : public AbstractPopupContent {
public:
    DemoEndPopupContent();

    Button& confirmButton;

    void OnPopupClose() override;
};

}  // namespace Vessa::UI
