/*
 * Lays out copies of one card as a fan, with a rim behind each face and a single area for the
 * pointer. SetData throws the old faces away and builds all of them anew, and the pointer handlers
 * pass what they receive to the listeners with the pack itself.
 */
#include "ui/cards/CardPackRenderer.h"

#include <glm/trigonometric.hpp>

#include "flow/GlobalControl.h"
#include "ui/Widgets.h"
#include "ui/cards/InPackCardRenderer.h"

namespace Vessa::UI {
namespace {

constexpr float RIM = 10;
/// How many faces the developer key spreads, to judge the look of a large fan.
constexpr int TRIAL_QUANTITY = 10;

/// Where face `i` stands, counted from the foremost.
Vec2 OffsetOf(int i, const FanStyle& style) {
    const auto index = static_cast<float>(i);
    // Each face swings further round a circle: with 4 degrees and a radius of 130, face 1 stands
    // at about (-9.1, -0.3) and face 4 at (-35.8, -5.0).
    const float angle = glm::radians(style.zRotationBetweenCards * index);
    return style.step * index + style.radius * Vec2(-std::sin(angle), std::cos(angle) - 1);
}

}  // namespace

CardPackRenderer::CardPackRenderer(const FanStyle& style)
    : highlight(node.AddChild("highlight").Hidden()), faces(node.AddChild("faces")), _style(style) {}

void CardPackRenderer::SetData(const Core::Card& card, int quantity) {
    // Only the address is kept, so the definition must outlive this component.
    _card = &card;
    _quantity = quantity;
    // Shifting every face by this puts the rearmost at x 0: five faces in the example above give
    // 35.8, where the foremost then stands. An empty pack has no last face to measure.
    _overallDx = quantity > 0 ? -OffsetOf(quantity - 1, _style).x : 0;
    highlight.DestroyChildren();
    faces.DestroyChildren();

    const auto shown = std::make_shared<Core::Card>(card);
    // Runs from the rearmost face to the foremost, so that nearer faces are added later and cover
    // those behind.
    for (int i = quantity - 1; i >= 0; --i) {
        Node& face = faces.AddChild("card");
        face.Add<InPackCardRenderer>().SetData(shown);
        Node& rim = AddPicture(highlight, "ui_panel_white", Theme::CARD_SIZE + RIM, Theme::OCHRE).node;
        rim.position = face.position = OffsetOf(i, _style) + Vec2(_overallDx, 0);
        rim.rotation = face.rotation =
            _style.zRotationBetweenCards * static_cast<float>(i) * _style.tiltFactor;
    }
    // Spans from the left edge of the rearmost card to the right edge of the foremost: centred at
    // half the spread and wider by all of it.
    faces.AddChild("hitArea")
        .At(_overallDx / 2, 0)
        .Sized(Theme::CARD_SIZE + Vec2(_overallDx, 0))
        .Add<HitArea>();
}

void CardPackRenderer::Update() {
    if (_card && GlobalControl::DeveloperKeyDown(Key{'a'})) SetData(*_card, TRIAL_QUANTITY);
}

}  // namespace Vessa::UI
