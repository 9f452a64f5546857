/*
 * Throws the faces of one pack out of the chest in random directions, then sends them to the deck
 * one after another. StartAnim stores the quantity before it starts the routine that reads it;
 * with no cards the node is destroyed at once.
 */
#include "ui/cards/OpenChestPackAnim.h"

#include <numbers>

#include "render/LevelRenderer.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr float MIN_BURST_DISTANCE = 50;
constexpr float MAX_BURST_DISTANCE = 110;
constexpr float SPAWN_DURATION = 0.25f;
constexpr float PAUSE_DURATION = 0.25f;
constexpr float DELAY_BETWEEN_CARDS = 0.08f;
constexpr float MOVE_TO_DECK_DURATION = 0.45f;

}  // namespace

void OpenChestPackAnim::StartAnim(const Core::Card& card, int count, float delay) {
    quantity = count;
    if (count > 0) {
        StartTask(Animate(&card, delay));
    } else {
        node.Destroy();
    }
}

Vec2 OpenChestPackAnim::GetT0() {
    return CellPosition(Renderer::LevelRenderer::Instance->nextChestOpeningCoords).value_or(VessaPosition());
}

// The card is held by pointer across the delay, so it must outlive the wait.
Routine OpenChestPackAnim::Animate(const Core::Card* card, float delay) {
    co_await Seconds(delay);
    const Vec2 t0 = GetT0();
    for (int i = 0; i < quantity; ++i) {
        Node& face = AddFace(*card, t0, SPAWN_DURATION);
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float distance = Random::Range(MIN_BURST_DISTANCE, MAX_BURST_DISTANCE);
        // All faces burst out together and only their departure is staggered: the fourth, with i =
        // 3, rests 0.25 + 0.24 = 0.49 seconds.
        Tweens::Sequence(face)
            .AppendCallback([] { PlaySound("card_gain"); })
            .Append(
                Tweens::Move(face, t0 + distance * Vec2(std::cos(angle), std::sin(angle)), SPAWN_DURATION))
            .AppendInterval(PAUSE_DURATION + DELAY_BETWEEN_CARDS * static_cast<float>(i))
            .Append(FlyToDeck(face, MOVE_TO_DECK_DURATION))
            .AppendCallback([this, &face] { AnimationEnd(face); });
    }
}

}  // namespace Vessa::UI
