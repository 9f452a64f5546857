#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "ui/Widgets.h"

namespace Vessa::UI {

class InfoPanel;

/// The layout of the popups in which the player picks from a row: a prompt, the row, and under it the
/// description of what the pointer is on.
namespace Offer {

/// Of a popup that holds packs of cards, and of one that holds icons only.
inline constexpr Vec2 WIDE{1040, 548};
inline constexpr Vec2 NARROW{860, 520};

Text& AddPrompt(Node& content, std::string key = {});
Node& AddRow(Node& content, float spacing);
/// Shrinks a row whose items are too many for its popup, and enlarges a short one a little.
void FitRow(Node& row);
/// The panel comes with a hint that shows in its place while it is hidden.
InfoPanel& AddInfoPanel(Node& content);

/// Puts a greyed double under the confirm button, which shows while that is hidden.
Button& WithPlaceholder(Button& confirm);

/// Takes one of the candidates out at random.
template <class T>
T Draw(std::vector<T>& candidates) {
    const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    T taken = std::move(*drawn);
    candidates.erase(drawn);
    return taken;
}

}  // namespace Offer
}  // namespace Vessa::UI
