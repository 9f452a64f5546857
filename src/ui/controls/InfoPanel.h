#pragma once

#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/text/Text.h"

namespace Vessa::UI {

/// Up to three lines that explain what the pointer rests on. Its plate hangs from the node's position
/// and is as tall as the lines need.
class InfoPanel : public Component {
public:
    /// The HUD's panel slides in each time it is shown; a popup's stays in place.
    enum class Entrance { slide, still };

    /// Adds a hidden panel.
    static InfoPanel& Create(Node& parent, float width, Entrance entrance = Entrance::still);
    InfoPanel(float width, Entrance entrance);

    /// Fills and shows it. The third line is information in blue, or else a warning in red.
    void SetData(std::string text1, std::optional<std::string> text2 = std::nullopt,
                 std::optional<std::string> text3 = std::nullopt, bool line3Blue = true);
    /// Shows or hides the panel.
    void SetEnabled(bool enabled);

    Node& plate;
    Text& textLine1;
    Text& textLine2;
    Text& textLine3;
    /// A plate taller than its lines centres them.
    float minHeight = 0;

private:
    void FitPlate();

    Entrance _entrance;
    Tween _slide;
};

}  // namespace Vessa::UI
