/*
 * Draws a single character as bold, outlined world text on a child node, so that the letter can
 * tremble there while its own node is moved and scaled by others.
 */
#include "render/effects/LetterRenderer.h"

#include "render/Layers.h"
#include "ui/Theme.h"

namespace Vessa::Renderer {

LetterRenderer::LetterRenderer(float fontSize, Color color)
    : _text(node.AddChild("text").Add<WorldText>("", fontSize, color)) {
    _text.bold = true;
    _text.outlineWidth = 3;
    _text.outlineColor = UI::Theme::UMBER;
    _text.layer = Layer::FLYING;
}

void LetterRenderer::SetData(char32_t letter, float oscillationStrength, float oscillationDuration) {
    constexpr int VIBRATO = 8;
    // The text must be set before Size() is read, because the offset below is half the width of
    // this very letter.
    _text.text = Utf8::Encode({&letter, 1});
    // A letter is placed by its left edge, but trembles around its middle.
    _text.node.position.x = Size().x / 2;
    if (oscillationStrength > 0) {
        Tweens::ShakeRotation(_text.node, oscillationStrength, oscillationDuration, VIBRATO, false);
    }
}

}  // namespace Vessa::Renderer
