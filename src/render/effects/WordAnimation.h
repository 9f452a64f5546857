#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Vessa::Renderer {

class LetterRenderer;

/// Speaks a line letter by letter from its node. A monster's letters then fly at Vessa; her own shrink away.
class WordAnimation : public Component {
public:
    struct Style {
        bool usedByMonster = true;
        float spaceWidth = 0.2f;
        float tweenDuration = 1;
        float pauseDuration = 2;
        float delayBetweenLetters = 0.02f;
        /// The right end of the written line, in the node's space.
        Vec2 endPoint{0};
        /// Where on Vessa the letters land.
        Vec2 vessaDelta{0};
        /// They miss that point by -x to +y on both axes.
        Vec2 vessaDeltaRandomness{0};
        float originalFontSize = 30;
        Color color = WHITE;
        /// Degrees by which the letters tremble.
        float oscillationStrength = 0;
    };

    explicit WordAnimation(const Style& settings) : style(settings) {}

    void StartAnimation(std::string_view text);
    void MonsterAnimationPart2();
    void VessaAnimationPart2();

    Style style;

private:
    Routine FinishAfterPause();
    float Stagger(std::size_t letter) const { return style.delayBetweenLetters * static_cast<float>(letter); }

    std::vector<Handle<LetterRenderer>> _letters;
    Job _finish;
};

}  // namespace Vessa::Renderer
