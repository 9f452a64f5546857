#pragma once

#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::Engine {
class Button;
}

namespace Vessa::UI {

/// A navigation item that raises an event for each thing done to it.
class SimpleManualNavigationItem : public ManualNavigationItem {
public:
    /// Makes a button navigable: the focus outlines it and a confirm press clicks it.
    static SimpleManualNavigationItem& AddTo(Button& button);

    Node* gamepadSelectionObject = nullptr;
    Event<> onPressed;
    Event<> onBackPressed;
    Event<> onPointerEnter;
    Event<> onPointerExit;

    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;
};

}  // namespace Vessa::UI
