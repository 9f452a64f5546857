#pragma once

#include "ui/Widgets.h"

/// The platform's questions all look alike: a titled window over a veil, "no" at the left, "yes" at the
/// right.
namespace Vessa {

/// Returns the window.
Node& AddDialog(Node& canvas, std::string titleKey, Vec2 size);
Button& AddRefusal(Node& window, std::string key, Action onClick);
Button& AddAcceptance(Node& window, std::string key, Action onClick, std::string_view icon = {});

}  // namespace Vessa
