#pragma once

#include <vector>

#include "engine/graphics/Graphic.h"

namespace Vessa::UI {

/// The lives left on a spirit track, shown in place of the health.
class PortalHealthBar : public Component {
public:
    explicit PortalHealthBar(int lives);

    std::vector<Image*> lifeImages;

    void SetHealth(int health);
};

}  // namespace Vessa::UI
