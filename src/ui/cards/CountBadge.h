#pragma once

#include "ui/Widgets.h"

namespace Vessa::UI {

/// A small number on a dark disc. The disc is the parent of the text's node.
inline Text& AddCountBadge(Node& parent, Vec2 position, float size = 40) {
    Node& disc = AddIcon(parent, "ui_badge", size).node.At(position);
    Text& count = AddText(disc, "count",
                          {.box = Vec2(size - 6), .size = size / 2, .color = Theme::IVORY, .bold = true});
    count.wrap = false;
    return count;
}

}  // namespace Vessa::UI
