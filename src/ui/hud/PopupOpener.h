#pragma once

#include <string>

#include "engine/input/Input.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

/// The base of the HUD widgets that explain themselves under the pointer and open a popup on a click.
class PopupOpener : public ManualNavigationItem, public PointerHandler {
public:
    Node& gamepadSelectionObject;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;

protected:
    PopupOpener(std::string infoKey, std::string popupName);

    virtual bool TutorialAllows() const = 0;

private:
    bool CanInteract() const;

    std::string _infoKey;
    std::string _popupName;
};

}  // namespace Vessa::UI
