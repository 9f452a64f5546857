/*
 * Shows a pack that can be taken several times as a stack of fans that reacts to choice and focus.
 * SetData fills in the card and asks SetCopies for the first fan; SetCopies then adds or removes
 * fans until their number fits, and UpdateTransforms moves them into place. The copy punch runs on
 * the outer node and the selection tweens on the pose inside it, so neither cancels the other.
 * Clicks and focus only reach the listeners: SetSelected must be called from outside.
 */
#include "ui/cards/CardPackRendererList.h"

#include "engine/animation/Tween.h"
#include "ui/Widgets.h"
#include "ui/cards/CountBadge.h"

namespace Vessa::UI {
namespace {

constexpr FanStyle FAN{.zRotationBetweenCards = 4, .tiltFactor = 0.8f, .radius = 130};
constexpr Vec2 SIZE{152, 224};
constexpr float DEFAULT_Y = 16;
constexpr float SELECTED_Y = 26;
constexpr float SELECTED_SCALE = 1.06f;
constexpr float SELECTION_ANIM_DURATION = 0.15f;

/// From one copy of the pack to the one behind it.
constexpr float COPY_TILT = -4;
constexpr Vec2 COPY_STEP{-16, 10};
constexpr float PUNCH_AMOUNT = 0.1f;
constexpr float PUNCH_DURATION = 0.2f;

}  // namespace

// The pose is initialised first because the fans, the count and the tick are built under it.
CardPackRendererList::CardPackRendererList()
    : _pose(node.Sized(SIZE).AddChild("pose").At(0, DEFAULT_Y)),
      _fans(_pose.AddChild("fans")),
      _count(AddCountBadge(_pose, Vec2(0), 46)),
      _tick(AddIcon(_pose, "ui_tick", 52).node.Hidden()),
      _name(AddLabel(node, "", {.box = {SIZE.x, 40}, .size = 18, .bold = true})),
      _arrow(AddIcon(node, "ui_arrow_down", 32).node.Anchored(Anchor::top).At(0, 24).Hidden()) {
    // The pack takes the pointer as one steady rectangle, however its fans move.
    _pose.hittable = false;
    _name.node.Anchored(Anchor::bottom);
    node.Add<Control>().hoverScale = 1.04f;
}

void CardPackRendererList::SetData(const Core::Card& card, int quantity) {
    _card = &card;
    _quantity = quantity;
    SetLabelKey(_name, "Card_" + card.name + "_name");
    // Must come before the layout below, which measures the front fan.
    SetCopies(1);

    const float spread = _renderers.front()->OverallDx();
    node.size.x = SIZE.x + spread;
    // A fan grows to the right of its node, so half the spread is taken back to centre it: a
    // spread of 35.8 moves it left by 17.9.
    _fans.position.x = -spread / 2;
    const Vec2 corner = (Theme::CARD_SIZE + Vec2(spread, 0)) / 2.0f - Vec2(8);
    // The text's parent is moved, so that the whole badge goes to the corner.
    _count.node.Parent()->At(corner.x, -corner.y + 6);
    _tick.At(corner.x - 6, corner.y - 10);
}

// Needs a count of 0 or more, and the card set beforehand, since new fans are built from it.
void CardPackRendererList::SetCopies(int copies) {
    if (copies != Copies()) {
        // Ends a punch still running and restores the scale to 1, so that quick changes do not add
        // up.
        Tweens::KillAll(node);
        Tweens::PunchScale(node.Scaled(1), Vec2(PUNCH_AMOUNT), PUNCH_DURATION);
    }
    while (Copies() > copies) {
        // Hidden at once, then destroyed; the newest copy goes first.
        _renderers.front()->node.Hidden().Destroy();
        _renderers.erase(_renderers.begin());
    }
    while (Copies() < copies) AddFan();
    _count.text = fmt::format("×{}", copies * _quantity);
    UpdateTransforms();
}

void CardPackRendererList::AddFan() {
    auto& fan = _fans.AddChild("fan").Add<CardPackRenderer>(FAN);
    fan.SetData(*_card, _quantity);
    // A copy added to a chosen pack must light up at once, as SetSelected will not run for it.
    fan.highlight.SetActive(_selected);
    _renderers.insert(_renderers.begin(), &fan);
}

void CardPackRendererList::UpdateTransforms() {
    const int count = Copies();
    int i = 0;
    for (CardPackRenderer* fan : _renderers) {
        Tweens::KillAll(fan->node);
        Tweens::Move(fan->node, COPY_STEP * static_cast<float>(i), PUNCH_DURATION);
        // A single copy stands straight. With three, the newest is tilted by -12, the next by -8
        // and the oldest by -4.
        Tweens::Rotate(fan->node, count == 1 ? 0 : COPY_TILT * static_cast<float>(count - i), PUNCH_DURATION);
        ++i;
    }
}

void CardPackRendererList::SetSelected(bool selected) {
    if (selected) PlaySound("card_select");
    _selected = selected;
    _tick.SetActive(selected);
    for (CardPackRenderer* fan : _renderers) fan->highlight.SetActive(selected);
    Tweens::KillAll(_pose);
    Tweens::Scale(_pose, selected ? SELECTED_SCALE : 1, SELECTION_ANIM_DURATION);
    Tweens::MoveY(_pose, selected ? SELECTED_Y : DEFAULT_Y, SELECTION_ANIM_DURATION);
}

void CardPackRendererList::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) mouseClickListeners(*this);
}

// Focus by keys or gamepad reports through the same listeners as the pointer's hover.
void CardPackRendererList::SetNavigationItemSelected(bool selected) {
    _arrow.SetActive(selected);
    mouseOverListeners(*this, selected);
}

}  // namespace Vessa::UI
