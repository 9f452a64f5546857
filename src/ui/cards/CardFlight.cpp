/*
 * Carries card faces across the HUD to the deck counter. A derived flight sets its quantity, adds
 * its items, sends each off with FlyToDeck and reports each landing to AnimationEnd. The landings
 * are counted there, and the last one removes the whole flight. LevelRenderer's instance must
 * exist throughout, since the parent node and the targets are taken from it.
 */
#include "ui/cards/CardFlight.h"

#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/UIManager.h"

namespace Vessa::UI {
namespace {

using Renderer::LevelRenderer;

constexpr float CARD_SCALE = 0.6f;

}  // namespace

Node& CardFlight::AddNode() {
    Node& flight =
        LevelRenderer::Instance->uiManager->node.AddChild("cardFlight").Anchored(Anchor::bottomLeft);
    // Keeps the flight from catching the pointer over the HUD beneath it.
    flight.hittable = false;
    return flight;
}

Node& CardFlight::AddItem(std::string name, Vec2 at, float unfoldDuration) {
    Node& item = node.AddChild(std::move(name)).At(at);
    // Only the width grows, from 0 to 0.6; the height is 0.6 from the start.
    Tweens::Scale(item, CARD_SCALE, unfoldDuration).From(Vec2(0, CARD_SCALE));
    return item;
}

Node& CardFlight::AddFace(const Core::Card& card, Vec2 at, float unfoldDuration) {
    auto& face = AddItem(card.name, at, unfoldDuration).Add<CardRenderer>();
    face.SetDefinition(card);
    face.UpdateRotation();
    return face.node;
}

Tween CardFlight::FlyToDeck(Node& item, float duration) {
    // The target is read once, at the start, so a deck counter that moves later is not followed.
    const Vec2 deck = LevelRenderer::Instance->deckRenderer->node.WorldPosition();
    return Tweens::Move(item, deck, duration).Eased(Ease::inOutCubic);
}

// Call it once for each item. With a quantity of 3 the third landing destroys the flight; with the
// default of 0 the first one does, so quantity must be set before then.
void CardFlight::AnimationEnd(Node& item) {
    item.Destroy();
    LevelRenderer::Instance->deckRenderer->PunchScale();
    if (++_destroyedRenderers >= quantity) node.Destroy();
}

Vec2 CardFlight::VessaPosition() {
    return LevelRenderer::Instance->vessaRenderer->node.ScreenPosition();
}

// Also gives none while there is no run or no current floor.
std::optional<Vec2> CardFlight::CellPosition(Vector2I coords) {
    const Core::Run* run = Core::Game::Instance->run.get();
    const Core::Floor* floor = run ? run->CurrentFloor() : nullptr;
    if (!floor) return std::nullopt;
    const auto* cell = LevelRenderer::Instance->boardRenderer->GetCellAt(coords.x, coords.y, *floor);
    return cell ? std::optional(cell->node.ScreenPosition()) : std::nullopt;
}

}  // namespace Vessa::UI
