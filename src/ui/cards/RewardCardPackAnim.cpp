/*
 * Flies a number of cards from a base position up into a fan and on to the deck. Animate fixes the
 * order of the steps, while derived classes replace the start, the items and the last leg through
 * GetBasePos, CreateItem and GetT2Tween. Whatever those overrides read should be set before
 * StartAnim is called.
 */
#include "ui/cards/RewardCardPackAnim.h"

#include "content/DataManager.h"
#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 START_OFFSET{0, 80};
constexpr Vec2 FAN_OFFSET{50, 250};
constexpr float SPACE_BETWEEN_CARDS = 46;
constexpr float DELAY_BETWEEN_CARD_SPAWNS = 0.1f;
constexpr float SPAWN_DURATION = 0.25f;
constexpr float PAUSE_DURATION = 0.5f;
constexpr float MOVE_TO_DECK_DURATION = 0.45f;

}  // namespace

void RewardCardPackAnim::StartAnim(std::string cardName, int count, float delay) {
    // The name is kept in the object because the routine still needs it after the delay.
    _cardName = std::move(cardName);
    quantity = count;
    if (count > 0) {
        StartTask(Animate(delay));
    } else {
        node.Destroy();
    }
}

Routine RewardCardPackAnim::Animate(float delay) {
    co_await Seconds(delay);
    const Vec2 base = GetBasePos();
    Vec2 t1Center = base + FAN_OFFSET;
    // Above the farthest lane there is no room for a card.
    t1Center.y = std::min(t1Center.y, SCREEN_SIZE.y - Theme::CARD_SIZE.y / 3);
    for (int i = 0; i < quantity; ++i) {
        Node& item = CreateItem(i, base + START_OFFSET);
        // The items are all created at once, but each waits its turn to rise: the third, with i =
        // 2, starts 0.2 seconds after the first.
        Tweens::Sequence(item)
            .AppendInterval(DELAY_BETWEEN_CARD_SPAWNS * static_cast<float>(i))
            .AppendCallback([] { PlaySound("card_gain"); })
            .Append(Tweens::Move(item, GetT1(i, t1Center), SPAWN_DURATION))
            .AppendInterval(PAUSE_DURATION)
            .Append(GetT2Tween(item))
            .AppendCallback([this, &item] { AnimationEnd(item); });
    }
}

Vec2 RewardCardPackAnim::GetT1(int i, Vec2 t1Center) const {
    return t1Center + Vec2(SPACE_BETWEEN_CARDS * Centred(i, quantity), 0);
}

Node& RewardCardPackAnim::CreateItem(int, Vec2 t0) {
    return CreateCard(_cardName, t0);
}

// A name without a card in the content still yields an item, a bare marker, so the flight keeps
// its full number.
Node& RewardCardPackAnim::CreateCard(const std::string& cardName, Vec2 t0) {
    const Core::Card* card = Core::Content().FindCardByName(cardName);
    return card ? AddFace(*card, t0, SPAWN_DURATION) : CreateMarker(cardName, t0);
}

Node& RewardCardPackAnim::CreateMarker(std::string name, Vec2 t0) {
    return AddItem(std::move(name), t0, SPAWN_DURATION);
}

Tween RewardCardPackAnim::GetT2Tween(Node& item) {
    return FlyToDeck(item, MOVE_TO_DECK_DURATION);
}

}  // namespace Vessa::UI
