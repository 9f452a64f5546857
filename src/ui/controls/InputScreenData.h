#pragma once

#include <vector>

#include "engine/widgets/Controls.h"

namespace Vessa::UI {

/// The buttons of one screen or popup, as directional navigation needs them.
class InputScreenData : public Component {
public:
    Handle<Button> firstSelectedButton;
    std::vector<Handle<Button>> buttons;
    Handle<Button> lastSelectedButton;
};

}  // namespace Vessa::UI
