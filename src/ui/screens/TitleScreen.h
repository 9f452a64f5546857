#pragma once

#include "engine/Engine.h"

namespace Vessa::UI {

/// The first screen after the intro, from which a run is started or continued.
class TitleScreen : public Component {
public:
    TitleScreen();

    /// Brings it up to date with the current profile and run.
    void UpdateContent();

private:
    Button& _continueButton;
};

}  // namespace Vessa::UI
