#pragma once

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Asks before giving up the run, or on a spirit track one life.
class ResignPopupContent : public AbstractPopupContent {
public:
    ResignPopupContent();

    Text& text;
    Buttons buttons;

    void Resign();

    void OnEnable() override;
};

}  // namespace Vessa::UI
