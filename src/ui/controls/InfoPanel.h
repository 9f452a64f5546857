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
    /// A popup's `box` keeps its place and its width. The HUD's `strip` slides in, and is as low and as
    /// narrow as its lines allow, so that it hides little of the board.
    enum class Style { box, strip };

    /// Adds a hidden panel.
    static InfoPanel& Create(Node& parent, float width, Style style = Style::box);
    InfoPanel(float width, Style style);

    /// Fills and shows it. The third line is information in blue, or else a warning in red.
    void SetData(std::string text1, std::optional<std::string> text2 = std::nullopt,
                 std::optional<std::string> text3 = std::nullopt, bool line3Blue = true);
    /// Answers a click that did nothing: in place of the second line, or alone if the panel is hidden.
    void AddRemark(std::string remark);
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

    float _maxWidth;
    Style _style;
    Tween _slide;
};

}  // namespace Vessa::UI
