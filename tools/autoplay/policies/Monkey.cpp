#include "autoplay/policies/Monkey.h"

#include "engine/Engine.h"

namespace Vessa::Autoplay {
namespace {

// Chances in a frame.
constexpr float ACTS = 0.2f;
constexpr float HITCHES = 0.02f;
// Chances in an action.
constexpr float CLICKS_AGAIN = 0.3f;
constexpr float AIMS_AT_A_BUTTON = 0.05f;
constexpr float ONLY_HOVERS = 0.15f;
constexpr float DOUBLE_CLICKS = 0.25f;

constexpr float SHORTEST_FRAME = 0.005f;
constexpr float LONGEST_FRAME = 0.08f;
constexpr float LONGEST_HITCH = 0.6f;

Vec2 ChoosePoint(Dice& dice) {
    if (dice.Chance(CLICKS_AGAIN)) return Input::PointerPosition();
    if (dice.Chance(AIMS_AT_A_BUTTON)) {
        const std::vector<Button*> buttons = Scene::FindAll<Button>();
        if (!buttons.empty()) return dice.Pick(buttons)->node.WorldRect().Center();
    }
    return {dice.Between(0, SCREEN_SIZE.x), dice.Between(0, SCREEN_SIZE.y)};
}

}  // namespace

bool Monkey::Act() {
    if (!_dice.Chance(ACTS)) return false;
    const Vec2 point = ChoosePoint(_dice);
    Input::MovePointer(point);
    if (_dice.Chance(ONLY_HOVERS)) return true;
    Input::Click(point);
    if (_dice.Chance(DOUBLE_CLICKS)) Input::Click(point);
    return true;
}

float Monkey::FrameTime() {
    return _dice.Between(SHORTEST_FRAME, _dice.Chance(HITCHES) ? LONGEST_HITCH : LONGEST_FRAME);
}

}  // namespace Vessa::Autoplay
