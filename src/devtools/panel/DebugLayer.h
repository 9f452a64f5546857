#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// The debug panel: a tab for each kind of live state. The tabs write what they are given, unchecked.
class DebugLayer : public Component {
public:
    DebugLayer();

    void OnDisable() override;
};

}  // namespace Vessa::UI
