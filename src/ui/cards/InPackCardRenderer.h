#pragma once

#include "ui/cards/AbstractCardRenderer.h"

namespace Vessa::UI {

/// One face of a fan. The pointer passes through it to the fan, which reacts as a whole.
class InPackCardRenderer : public AbstractCardRenderer {
public:
    InPackCardRenderer() { node.hittable = false; }
};

}  // namespace Vessa::UI
