#pragma once

#include "engine/Engine.h"

namespace Vessa::UI {

/// What the profile has achieved and found. It sits on the node `LevelRenderer::statsScreen`.
class StatsScreen : public Component {
public:
    void SelectMemoriesTabItem() {}
};

}  // namespace Vessa::UI
