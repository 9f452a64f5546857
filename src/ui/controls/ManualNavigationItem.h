#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// A widget that can hold the focus of directional navigation, with links to its neighbours.
/// The screens keep the links up to date; nothing walks them yet.
class ManualNavigationItem : public Component {
public:
    Handle<ManualNavigationItem> leftItem;
    Handle<ManualNavigationItem> rightItem;
    Handle<ManualNavigationItem> upItem;
    Handle<ManualNavigationItem> downItem;

    /// A press while it has the focus: confirm, or else back.
    virtual void OnNavigationItemPressed(bool confirmButton) = 0;
    virtual void SetNavigationItemSelected(bool selected) = 0;
};

using NavigationRow = std::vector<ManualNavigationItem*>;

/// Links neighbours left and right, and every item down to `below`.
void LinkRow(const NavigationRow& row, ManualNavigationItem* below);

}  // namespace Vessa::UI
