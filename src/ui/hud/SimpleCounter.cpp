/*
 * Shows a number on a plate with an icon. SetCount adds a short punch to what Init does, so Init
 * suits the values set at the start.
 */
#include "ui/hud/SimpleCounter.h"

#include "ui/Widgets.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 SIZE{112, 50};
constexpr Vec2 PUNCH_SCALE{0.4f};
constexpr float PUNCH_DURATION = 0.2f;

Text& AddPlate(Node& counter, std::string_view icon) {
    AddPanel(counter.Sized(SIZE), "plate", SIZE, PanelStyle::pill);
    AddIcon(counter, icon, 48).node.At(-36, 0);
    AddLabel(counter, "Hud_toGo", {.box = {64, 20}, .size = 14, .color = Theme::FADED_IVORY}).node.At(17, -9);
    Text& count = AddText(counter, "count", {.size = 21, .color = Theme::IVORY, .bold = true});
    count.node.At(17, 9);
    return count;
}

}  // namespace

SimpleCounter::SimpleCounter(std::string_view icon) : countText(AddPlate(node, icon)) {}

void SimpleCounter::Init(int count) {
    _count = count;
    countText.text = std::to_string(count);
}

void SimpleCounter::SetCount(int value) {
    // A punch under way is not restarted, so changes within 0.2 seconds share one. The number is
    // updated all the same.
    if (!_punch.IsPlaying()) _punch = Tweens::PunchScale(node, PUNCH_SCALE, PUNCH_DURATION);
    Init(value);
}

}  // namespace Vessa::UI
