/*
 * Builds a line of text out of single letters, flies them to their places and later sends them
 * off. StartAnimation lays out and starts the letters, then leaves a task waiting that picks one
 * of the two second parts by style.usedByMonster. Both parts work on the same list of letters, and
 * each letter starts a little after the one before it.
 */
#include "render/effects/WordAnimation.h"

#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "render/effects/LetterRenderer.h"
#include "render/vessa/VessaRenderer.h"

namespace Vessa::Renderer {

void WordAnimation::StartAnimation(std::string_view text) {
    // A finish still pending from an earlier line would otherwise send off the new letters too
    // early.
    _finish.Cancel();
    node.DestroyChildren();
    _letters.clear();

    const float fontSize =
        style.originalFontSize * Localization::LocalizationManager::Instance->CurrentLanguageFontSizeFactor();
    // Covers flying in, the pause and the two shrinking steps of a monster's line: 3 * 1 + 2 = 5
    // seconds with the default style. The stagger is not included.
    const float lifetime = 3 * style.tweenDuration + style.pauseDuration;
    std::vector<float> advances;
    float width = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character == U' ') {
            // A space gets no node and takes no turn in the stagger; it just widens the line.
            width += style.spaceWidth;
            continue;
        }
        auto& letter = node.AddChild("letter").Add<LetterRenderer>(fontSize, style.color);
        letter.SetData(character, style.oscillationStrength, lifetime);
        _letters.emplace_back(letter);
        advances.push_back(width);
        width += letter.Size().x;
    }

    for (std::size_t i = 0; i < _letters.size(); ++i) {
        Node& letter = _letters[i]->node;
        // The full width is known only now, which is why placing needs a second loop. For letters
        // 0.5 and 0.3 wide, the offsets are -0.8 and -0.3, so the line ends at endPoint.
        const Vec2 place = style.endPoint + Vec2(advances[i] - width, 0);
        Tweens::Scale(letter, 1, style.tweenDuration).From(Vec2(0)).Delay(Stagger(i));
        Tweens::Move(letter, place, style.tweenDuration).Delay(Stagger(i));
    }
    _finish = StartTask(FinishAfterPause());
}

Routine WordAnimation::FinishAfterPause() {
    co_await Seconds(style.pauseDuration + style.tweenDuration);
    if (style.usedByMonster) {
        MonsterAnimationPart2();
    } else {
        VessaAnimationPart2();
    }
}

void WordAnimation::MonsterAnimationPart2() {
    // Vessa's position is read once, so the letters do not follow her if she moves.
    const Vec2 target = LevelRenderer::Instance->vessaRenderer->node.WorldPosition() + style.vessaDelta;
    const auto miss = [this] {
        return Random::Range(-style.vessaDeltaRandomness.x, style.vessaDeltaRandomness.y);
    };
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        Node& letter = _letters[i]->node;
        Tweens::Sequence(letter)
            .Append(Tweens::Scale(letter, 0.5f, style.tweenDuration).Delay(Stagger(i)))
            .Append(Tweens::Scale(letter, 0, style.tweenDuration).Delay(Stagger(i)));
        // The flight runs beside the first shrinking step, so a letter arrives at half size and
        // vanishes around its landing point.
        Tweens::MoveWorld(letter, target + Vec2{miss(), miss()}, style.tweenDuration).Delay(Stagger(i));
    }
}

void WordAnimation::VessaAnimationPart2() {
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        Tweens::Scale(_letters[i]->node, 0, style.tweenDuration).Delay(Stagger(i));
    }
}

}  // namespace Vessa::Renderer
