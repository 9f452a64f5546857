/*
 * Makes a fixed row of hearts and swaps their pictures as lives are lost.
 */
#include "ui/hud/PortalHealthBar.h"

#include "ui/Widgets.h"

namespace Vessa::UI {

PortalHealthBar::PortalHealthBar(int lives) {
    Node& plate = AddPanel(node.Sized(196, 68), "plate", node.size, PanelStyle::tooltip);
    plate.Add<RowLayout>();
    // Fewer than three lives are sized like three: 168 / 3 = 56, while five get 33.6 each.
    const float size = (node.size.x - 28) / static_cast<float>(std::max(lives, 3));
    for (int i = 0; i < lives; ++i) lifeImages.push_back(&AddIcon(plate, "ui_heart", size));
}

void PortalHealthBar::SetHealth(int health) {
    int i = 0;
    for (Image* life : lifeImages)
        life->sprite = Assets::Get<Sprite>(i++ < health ? "ui_heart" : "ui_heart_empty");
}

}  // namespace Vessa::UI
