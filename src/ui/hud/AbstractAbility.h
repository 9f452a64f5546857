#pragma once

#include <string>

#include "engine/input/Input.h"
#include "ui/controls/AsyncImage.h"
#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

/// The base of the square cells that show a skill, a power, a memory or a sign.
class AbstractAbility : public ManualNavigationItem, public PointerHandler {
public:
    /// Raised as the pointer comes onto the cell; its leaving is not reported.
    Event<> mouseOverListeners;
    Event<> mouseClickListeners;

    Image& slot;
    AsyncImage& icon;
    Node& gamepadSelectionObject;

    /// Its description, which may have a second line in braces.
    virtual std::string GetInfoText() const = 0;
    /// Dresses it as the one picked from an offer.
    void SetChosen(bool chosen);

    void OnPointerEnter(const PointerEvent&) override { mouseOverListeners(); }
    void OnPointerClick(const PointerEvent&) override { mouseClickListeners(); }
    void OnNavigationItemPressed(bool confirmButton) override;
    void SetNavigationItemSelected(bool selected) override;

protected:
    explicit AbstractAbility(float size);

    /// Greys the picture of what has no effect.
    static Material MaterialFor(bool inEffect);

private:
    Node& _tick;
};

}  // namespace Vessa::UI
