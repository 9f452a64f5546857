#pragma once

namespace Vessa::Renderer {

/// Makes the maps of assets/scenes/maps loadable as templates that carry a `MapRenderer`.
void RegisterMaps();

}  // namespace Vessa::Renderer
