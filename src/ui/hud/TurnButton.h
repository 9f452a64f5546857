#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Tween.h"
#include "ui/Widgets.h"

/// What the end-turn and the reroll button share, as they take turns in one place.
namespace Vessa::UI::TurnButton {

/// Adds a large round button with a caption to `widget`, and hides the widget.
Button& Build(Node& widget, std::string_view icon, std::string captionKey, ButtonStyle style, Action onClick);
/// Scales the widget in, or out and then hides it. On its way out it takes no clicks.
Tween Show(Node& widget, bool shown);

}  // namespace Vessa::UI::TurnButton
