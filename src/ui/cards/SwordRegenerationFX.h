#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// The leaf-green shimmer on a sword that heals. It plays when its node is activated, then hides it.
class SwordRegenerationFX : public Component {
public:
    SwordRegenerationFX();

    void OnAnimationEnd() { node.SetActive(false); }
};

}  // namespace Vessa::UI
