#pragma once

#include "engine/Engine.h"

namespace Vessa::Renderer {

/// One letter of a spoken line.
class LetterRenderer : public Component {
public:
    LetterRenderer(float fontSize, Color color);

    /// It trembles by `oscillationStrength` degrees for `oscillationDuration` seconds.
    void SetData(char32_t letter, float oscillationStrength, float oscillationDuration);
    Vec2 Size() const { return _text.PreferredSize(); }

private:
    Text& _text;
};

}  // namespace Vessa::Renderer
