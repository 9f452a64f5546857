/*
 * Holds the throw behind dereferencing an empty Handle.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace Vessa::Engine {

void ThrowEmptyHandle() {
    throw std::logic_error("used a handle whose target is gone");
}

}  // namespace Vessa::Engine
