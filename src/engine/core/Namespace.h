#pragma once

namespace Vessa {
namespace Engine {}

// The engine's vocabulary is used on nearly every line above it.
using namespace Engine;
}  // namespace Vessa
