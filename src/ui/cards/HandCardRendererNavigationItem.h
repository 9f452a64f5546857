#pragma once

#include "ui/controls/ManualNavigationItem.h"

namespace Vessa::UI {

class CardRenderer;

/// The focus on a hand card, which behaves like hovering over it.
class HandCardRendererNavigationItem : public ManualNavigationItem {
public:
    explicit HandCardRendererNavigationItem(CardRenderer& view);

    CardRenderer& cardRenderer;
    Node& gamepadSelectionObject;

    void OnNavigationItemPressed(bool) override {}
    void SetNavigationItemSelected(bool selected) override;
};

}  // namespace Vessa::UI
