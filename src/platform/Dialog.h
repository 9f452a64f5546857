#pragma once

#include "ui/Widgets.h"

/// The platform's questions all look alike: a titled window over a veil, "no" at the left, "yes" at the
/// right.
namespace Vessa {

/// Returns the window.
Node& AddDialog(Node& canvas, std::string titleKey, Vec2 size);
/// A dialog with a picture at the left, and room for a text in `OFFER_TEXT` at `OFFER_TEXT_POSITION`.
Node& AddOffer(Node& canvas, std::string titleKey, std::string_view picture);
inline const UI::TextStyle OFFER_TEXT{.box = {410, 160}, .size = 22, .alignment = Anchor::left};
inline constexpr Vec2 OFFER_TEXT_POSITION{85, 26};

Button& AddRefusal(Node& window, std::string key, Action onClick);
Button& AddAcceptance(Node& window, std::string key, Action onClick, std::string_view icon = {});

}  // namespace Vessa
