/*
 * Edits the hand and the deck of the current run through two grids of numbered slots beside a
 * catalogue of card names. A click goes from the slot through its pile's event to the handler for
 * that pile, which inserts the chosen card or, with no name chosen, deletes the one there. The
 * handler then updates the game's own view and rereads both piles, so the slots follow the run.
 */
#include "devtools/panel/DebugCardsContent.h"

#include "core/InPlay.h"
#include "devtools/ToolWidgets.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "ui/hud/DeckRenderer.h"

namespace Vessa::UI {
namespace {

using namespace Core;
using namespace Tools;

constexpr int SLOTS_ACROSS = 5;
constexpr float SLOT_HEIGHT = 56;
constexpr float HAND_HEIGHT = 160;

}  // namespace

void DebugHand::SetData(std::vector<std::string> cardNames) {
    node.DestroyChildren();
    // The empty name makes the end slot: three cards give slots 0 to 3, and a card put on 3 goes
    // last.
    cardNames.emplace_back();
    for (int i = 0; std::string & name : cardNames) {
        AddSlot(node, std::to_string(i), std::move(name), CellSize(node),
                [this, i] { cardClickedListeners(i); });
        ++i;
    }
}

// The piles can be built in the initialiser list because the base class has already made `body`.
// The catalogue has to wait for the constructor's body, as it keeps a reference to
// `_selectedCardName`, which is initialised after the piles.
DebugCardsContent::DebugCardsContent()
    : DebugTab(Need::turn),
      _hand(AddPile("Hand", 0, HAND_HEIGHT)),
      _deck(AddPile("Deck", HAND_HEIGHT + GAP, body.size.y - HAND_HEIGHT - GAP)) {
    AddCatalogue(Content().GetCardNames(), _selectedCardName);
    _hand.cardClickedListeners.Add([this](int i) { OnHandCardClicked(i); });
    _deck.cardClickedListeners.Add([this](int i) { OnDeckCardClicked(i); });
}

DebugHand& DebugCardsContent::AddPile(const std::string& label, float down, float height) {
    constexpr float LEFT = CATALOGUE_WIDTH + 2 * GAP;
    const float width = body.size.x - LEFT;
    Put(AddCaption(body, label, {width, CAPTION_HEIGHT}, true).node, LEFT, down);
    // The caption's height comes out of the pile's: the hand's 160 leaves 132 for its slots.
    Node& slots = AddGrid(body, label, {width, height - CAPTION_HEIGHT}, SLOTS_ACROSS, SLOT_HEIGHT);
    Put(FrameOf(slots), LEFT, down + CAPTION_HEIGHT);
    return slots.Add<DebugHand>();
}

void DebugCardsContent::Refresh() {
    _hand.SetData(Utility::ListNames(CurrentRun().hand));
    _deck.SetData(Utility::ListNames(CurrentRun().deck));
}

void DebugCardsContent::OnHandCardClicked(int i) {
    const std::vector<CardPtr>& hand = CurrentRun().hand;
    if (!_selectedCardName.empty()) {
        PlayerCards().AddCardToHand(CardNamed(_selectedCardName), {.handleSpecialCardInBagChange = true}, i);
    } else if (i < std::ssize(hand)) {
        PlayerCards().RemoveCardFromHand(hand[static_cast<std::size_t>(i)]);
    }
    PlayerCards().UpdateHandView();
    Refresh();
}

void DebugCardsContent::OnDeckCardClicked(int i) {
    std::vector<const Card*>& deck = CurrentRun().deck;
    // An index past the last card becomes `end()`. With four cards, slot 4 appends on an insert
    // and does nothing on a delete.
    const auto slot = deck.begin() + std::min<std::ptrdiff_t>(i, std::ssize(deck));
    if (!_selectedCardName.empty()) {
        deck.insert(slot, &CardNamed(_selectedCardName));
    } else if (slot != deck.end()) {
        deck.erase(slot);
    }
    Views().deckRenderer->UpdateCardCount();
    Refresh();
}

DebugGiveCard::DebugGiveCard(std::string cardName) {
    // The name is copied into the listener before the parameter is moved into the label below. The
    // need is tested at the click, so outside a turn the button does nothing.
    const auto give = [cardName] {
        if (IsMet(Need::turn)) Player().GetCard(cardName);
    };
    AddAction(node, std::move(cardName), node.size.x, give, ButtonStyle::primary);
}

}  // namespace Vessa::UI
