#pragma once

/// The drawing layers of the world, back to front. Templates under assets/scenes use the same numbers.
namespace Vessa::Renderer::Layer {

inline constexpr int BACKGROUND = -30;
inline constexpr int CELLS = -20;
inline constexpr int FIGURES = 0;
/// Life, shields and crowns, which no neighbour may cover.
inline constexpr int INDICATORS = 10;
inline constexpr int DEAD_SPRITES = 20;
inline constexpr int FOREGROUND = 30;
/// Coins, stars and words on their way across the screen.
inline constexpr int FLYING = 40;
/// The map of the chapter, which covers all the rest.
inline constexpr int MAP = 100;

}  // namespace Vessa::Renderer::Layer
