#pragma once

namespace Vessa::Renderer {

/// Teaches the XML templates the components of the world's views; docs/board.md lists them.
void RegisterViewElements();

}  // namespace Vessa::Renderer
