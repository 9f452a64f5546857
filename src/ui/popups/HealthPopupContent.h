/*
 * Declares a popup that rewrites its health text at each showing and reports its closing.
 */
#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Tells Vessa's health.
class HealthPopupContent : public AbstractPopupContent {
public:
    HealthPopupContent();

    Text& text;
    Button& confirmButton;

    void OnEnable() override;
    void OnPopupClose() override;
};

}  // namespace Vessa::UI
