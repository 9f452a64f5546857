#pragma once

#include "engine/text/Text.h"

namespace Vessa::UI {

/// The countdown of a timed run. The run's time passes only while it is on the screen.
class ChronosTimer : public Component {
public:
    ChronosTimer();

    Text& timeText;

    void Init();
    /// Freezes the display.
    void OnGameWon();

    void Update() override;

private:
    void UpdateTimeText(float remainingTime);

    bool _gameWon = false;
    int _shownSeconds = -1;
};

}  // namespace Vessa::UI
