#pragma once

#include "engine/core/Math.h"

/// The look that every screen shares. Lengths are layout pixels.
namespace Vessa::UI::Theme {

inline constexpr Color UMBER = Color::Hex(0x2B1B17);       ///< Outlines; text on light panels.
inline constexpr Color IVORY = Color::Hex(0xF4E7CE);       ///< Light panels; text on dark ones.
inline constexpr Color TERRACOTTA = Color::Hex(0xC8623A);  ///< Clay and weapons.
inline constexpr Color OCHRE = Color::Hex(0xE0A93B);       ///< Coins, focus, confirming.
inline constexpr Color LAPIS = Color::Hex(0x3563A8);       ///< Magic and experience.
inline constexpr Color VERDIGRIS = Color::Hex(0x4E9C87);   ///< Healing and companions.
inline constexpr Color MADDER = Color::Hex(0xA32F35);      ///< Damage and warnings.
inline constexpr Color MUREX = Color::Hex(0x6B4A7D);       ///< Sadness and curses.

// Shades that stay readable as text.
inline constexpr Color FADED_UMBER = Color::Hex(0x6E5546);  ///< Secondary text on light panels.
inline constexpr Color FADED_IVORY = Color::Hex(0xCDB995);  ///< Secondary text on dark panels.
inline constexpr Color PALE_LAPIS = Color::Hex(0x9CC3F5);   ///< Information on dark panels.
inline constexpr Color PALE_MADDER = Color::Hex(0xFF8F80);  ///< Warnings on dark panels.
inline constexpr Color PALE_VERDIGRIS = Color::Hex(0x8FDCC0);

/// Laid over whatever a modal window covers.
inline constexpr Color VEIL = Color::Hex(0x140C0A, 0.72f);

namespace FontSize {
inline constexpr float SMALL = 16;
inline constexpr float BODY = 20;
inline constexpr float BUTTON = 22;
inline constexpr float HEADING = 26;
inline constexpr float TITLE = 44;
}  // namespace FontSize

namespace Space {
inline constexpr float SMALL = 8;
inline constexpr float MEDIUM = 16;
inline constexpr float LARGE = 32;
/// Between the edge of the screen and what stands near it.
inline constexpr float SCREEN_MARGIN = 12;
}  // namespace Space

inline constexpr Vec2 BUTTON_SIZE{240, 56};
inline constexpr float ICON_BUTTON_SIZE = 60;
inline constexpr Vec2 CARD_SIZE{120, 168};

/// Drawing orders of the canvases, lowest first. Add a little to one for a layer of its own.
namespace Order {
inline constexpr int HUD = 100;
inline constexpr int GAME_OVER = 200;
inline constexpr int MAP = 300;
inline constexpr int SCREENS = 400;
inline constexpr int REWARDS = 500;
inline constexpr int CINEMATICS = 600;
inline constexpr int POPUPS = 700;
inline constexpr int TUTORIAL = 800;
inline constexpr int PLATFORM = 900;
inline constexpr int DEBUG_TOOLS = 1000;
inline constexpr int START_UP = 1100;
}  // namespace Order

}  // namespace Vessa::UI::Theme
