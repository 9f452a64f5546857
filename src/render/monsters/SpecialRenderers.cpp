/*
 * Adds one detail each to three single-picture monsters: a number, a head and spoken words. The
 * first two read `specificState` after the base `SetData` has bound the monster, so they change
 * with every refresh. The third is driven by an event of its animation instead.
 */
#include "render/monsters/SpecialRenderers.h"

#include "engine/scene/Require.h"
#include "localization/LocalizationManager.h"
#include "render/effects/WordAnimation.h"

namespace Vessa::Renderer {
namespace {

constexpr int MOUTH_LINES = 9;

constexpr WordAnimation::Style MOUTH_SPEECH{.spaceWidth = 0.1f,
                                            .tweenDuration = 0.22f,
                                            .pauseDuration = 0.6f,
                                            .delayBetweenLetters = 0.008f,
                                            .endPoint = {0.1f, 0.7f},
                                            .vessaDelta = {0.1f, 1.3f},
                                            .vessaDeltaRandomness = {0.3f, 0.3f},
                                            .originalFontSize = 26,
                                            .color = Color::Hex(0xFFD9C9),
                                            .oscillationStrength = 9};

}  // namespace

void CharonRenderer::SetData(Core::MonsterPtr shown, int boardColumn) {
    SimplifiedMonsterRenderer::SetData(std::move(shown), boardColumn);
    Require<Text>(node, "counter").text = std::to_string(monster->specificState);
}

void HopliteRenderer::SetData(Core::MonsterPtr shown, int boardColumn) {
    SimplifiedMonsterRenderer::SetData(std::move(shown), boardColumn);
    // The state is part of the asset's name, so state 2 needs a sprite named hoplite_head_2.
    Require<SpriteRenderer>(node, "head").sprite =
        Assets::Get<Sprite>(fmt::format("hoplite_head_{}", monster->specificState));
}

// Adds the word animation once and keeps a reference to it, so each event reuses the same
// component and style.
MouthMonsterRenderer::MouthMonsterRenderer()
    : _wordAnimation(node.Require("words").Add<WordAnimation>(MOUTH_SPEECH)) {
    animator->On("StartWordAnimation", [this] { StartWordAnimation(); });
}

void MouthMonsterRenderer::StartWordAnimation() {
    // The drawn number completes a translation key: 4 gives Mouth_4. Each line up to `MOUTH_LINES`
    // needs such a key.
    _wordAnimation.StartAnimation(
        Localization::Translate(fmt::format("Mouth_{}", Random::Range(1, MOUTH_LINES + 1))));
}

}  // namespace Vessa::Renderer
