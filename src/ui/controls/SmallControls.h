#pragma once

#include <vector>

#include "engine/text/Text.h"

namespace Vessa {

/// Arranges its node's layout once more shortly after it starts, when late content has arrived.
class RebuildLayout : public Component {
public:
    void OnStart() override;
    void UpdateLayout();
};

namespace UI {

/// Gives a text one of a list of colours.
class TextColorSetter : public Component {
public:
    TextColorSetter(Text& target, std::vector<Color> choices) : text(target), colors(std::move(choices)) {}

    Text& text;
    std::vector<Color> colors;

    void SetColor(int colorIndex) { text.color = colors.at(static_cast<std::size_t>(colorIndex)); }
};

/// Mirrors its node on both axes every frame.
class SimpleButton : public Component {
public:
    void Update() override { node.scale = -node.scale; }
};

}  // namespace UI
}  // namespace Vessa
