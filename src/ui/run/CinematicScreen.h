#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

namespace Vessa::UI {

/// The stage of the cinematics. It covers everything beneath it, and shows the lines and the skip button.
class CinematicScreen : public Component {
public:
    static constexpr int LINE_SLOTS = 3;

    CinematicScreen(Action onBackgroundClicked, Action onSkip);

    Image& background;
    Node& cinematicContainer;
    Node& strip;
    std::array<Text*, LINE_SLOTS> texts{};
    Node& skipButtonObject;

    /// Shows the empty stage.
    void Open(bool whiteBackground);
    void ClearLines(Color textColor);
    /// Fades in one of `lineCount` lines; one without a translation stays invisible.
    void ShowLine(int slot, int lineCount, const std::string& key);
    void FadeOutLines(float duration);
    Tween FadeSkipButton(bool visible);
};

}  // namespace Vessa::UI
