/*
 * Draws the deck with a card count and a badge for the trick counter, both read from the current
 * run when the update methods are called. Code that changes the cards or the counter therefore has
 * to call them; enabling the node refreshes just the trick part.
 */
#include "ui/hud/DeckRenderer.h"

#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "ui/Widgets.h"
#include "ui/cards/CountBadge.h"

namespace Vessa::UI {
namespace {

using Core::Game;

constexpr Vec2 PUNCH_SCALE{0.6f};
constexpr float PUNCH_DURATION = 0.2f;

Text& AddPile(Node& deck) {
    AddIcon(deck.Sized(84, 112), "ui_deck", 92).node.At(0, 12);
    Node& plate = AddPanel(deck, "plate", {64, 38}, PanelStyle::pill).At(0, -37);
    return AddText(plate, "count", {.size = 21, .color = Theme::IVORY, .bold = true});
}

Node& AddTrickIndicator(Node& deck) {
    Node& effects = deck.AddChild("trickEffects");
    AddIcon(effects, "ui_reroll", 52, Theme::OCHRE).node.At(28, 48).Hidden().name = "ready";
    Node& indicator = effects.AddChild("trick").At(28, 48).Hidden();
    AddIcon(indicator, "ui_reroll", 52).node.name = "arrows";
    return indicator;
}

}  // namespace

// trickValueText and animator are built from trickIndicator, so it has to stay declared before
// them in the class.
DeckRenderer::DeckRenderer()
    : PopupOpener("Tuto_deck", "deck"),
      cardCountValueText(AddPile(node)),
      trickIndicator(AddTrickIndicator(node)),
      trickValueText(AddCountBadge(trickIndicator, Vec2(0), 32)),
      animator(trickIndicator.Parent()->Add<Animator>("deckCounter")) {}

void DeckRenderer::Init() {
    UpdateCardCount();
    UpdateTrickIndicator();
}

void DeckRenderer::UpdateCardCount() {
    const Core::Run& run = *Game::Instance->run;
    // The hand counts too, so moving a card there from the deck leaves the number alone.
    cardCountValueText.text = std::to_string(run.deck.size() + run.hand.size());
}

void DeckRenderer::UpdateTrickIndicator() {
    // OnEnable also leads here, possibly before a run exists; UpdateCardCount, in contrast, needs
    // one.
    if (!Game::Instance || !Game::Instance->run) return;
    const int counter = Game::Instance->run->TrickCounter();
    animator.SetInteger("trickCounter", counter);
    // The badge reads one less than the counter: 2 at a counter of 3, and nothing at 1 or below.
    trickIndicator.SetActive(counter > 1);
    trickValueText.text = std::to_string(counter - 1);
}

void DeckRenderer::PunchScale() {
    // Calls during a punch are dropped, so that a quick series does not stack them.
    if (!_punch.IsPlaying()) _punch = Tweens::PunchScale(node, PUNCH_SCALE, PUNCH_DURATION);
}

bool DeckRenderer::TutorialAllows() const {
    return Game::Instance->tutorialController->CanInteractWithDeckRenderer();
}

}  // namespace Vessa::UI
