#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Card.h"
#include "content/Items.h"
#include "engine/scene/Component.h"

namespace Vessa::UI {
class CardRenderer;
}

namespace Vessa::Core {

struct Run;

/// What else happens when a card joins the hand or the deck.
struct CardGain {
    /// It is a new card: the statistics count it and "deckLife" heals for it.
    bool gainHealthWithDeckLifePower = false;
    /// It may change the variants of the cards in hand.
    bool handleSpecialCardInBagChange = false;
    /// Its view appears at once instead of being dealt by the next hand update.
    bool updateHandRenderer = false;
};

inline constexpr CardGain NEW_CARD{.gainHealthWithDeckLifePower = true, .handleSpecialCardInBagChange = true};

/// Every change of the run's cards goes through here. It also keeps the selection and knows where a card
/// can be played. There is no discard pile: a played card is gone.
class PlayerCardsController : public Component {
public:
    // Drawing and gaining.
    static void InitHand(Run& run);
    /// Draws the card at `index` of the deck, if the deck is not empty.
    void Draw(bool updateHandRenderer, int index = 0);
    /// The job is the deal on the screen.
    Job DrawTo(int value);
    Job DrawToHandLimit();
    /// Deals the cards of the hand that have no view yet.
    Job UpdateHandView();
    CardPtr AddCardToHand(const Card& cardTemplate, CardGain gain = {}, int index = -1);
    /// Reshuffles the deck.
    void AddCardToDeck(const std::string& name, CardGain gain = {}, int quantity = 1);
    /// Into the hand while there is room, else into the deck. True when it went to the hand.
    bool GrantCard(const std::string& name, CardGain gain);
    /// The same, and the hand's view deals it.
    void GrantAndDeal(const std::string& name, CardGain gain);
    void ShuffleDeck();

    // Losing and exchanging.
    void RemoveCardFromHand(CardPtr card);
    void RemoveCardFromDeck(const Card* card);
    void DestroyHand();
    void RemoveBurningOnHandCards();
    /// None gives the regular hand back.
    void SetTemporaryHand(std::optional<std::vector<CardPtr>> cards);
    Routine ReplaceHandCard(CardPtr card, std::string newCardName);
    Routine ReturnHandToDeck();
    /// Keeps input closed until the new hand is dealt.
    Routine RerollIfAllowed();
    void StealCardsFromDeck(int amount);
    /// An empty name stands for a theft that failed.
    void PlayStolenCardAnim(std::vector<std::string> stolenCardNames);

    // Searches. "Hand" is the regular hand, but for the cards to replay.
    static int CountCardsWithName(const std::vector<const Card*>& cards, std::string_view name);
    static std::vector<CardPtr> FindCardsInHand(std::string_view name);
    static std::vector<const Card*> FindCardsInHandAndDeck(std::string_view name);
    static std::vector<CardPtr> FindCardsInHandToReplay(const Card& card);
    static bool OwnsCard(std::string_view name) { return !FindCardsInHandAndDeck(name).empty(); }

    // Variants: what powers, companions, the sign and other cards make of a card.
    static void HandlePowersAndFriends(Card& card);
    static void HandleSpecialCards(Card& card);
    static void UpdateHandCards(bool updateRenderer);
    /// The name of its picture; with `stats`, that of the plain card.
    static std::string GetCardImageName(const std::string& cardName, bool stats);

    // Selection and targets.
    void OnCardSelected(UI::CardRenderer* cardRenderer);
    UI::CardRenderer* SelectedCardRenderer() const;
    CardPtr SelectedCard() const;
    static bool CanPlayCardOnPlayerCell(const Card* card);
    static bool CanPlayCardOnRow(Card::Row row, int cellIndex);
    static bool CanPlayCardOnMonsterCell(const Card* card, int columnIndex, int cellIndex);

    // Chest offers.
    /// Distinct packs; fewer than asked for when fewer are eligible.
    static std::vector<const IChestPack*> GetChestPacks(bool redChest, int chestLife, int forceQty = 0);
    static std::vector<const IChestPack*> FilterChestPacks(bool redChest);
    /// -1 when no offer gives that card.
    static int GetIndex(const std::vector<const IChestPack*>& chestPacks, std::string_view cardName);

private:
    Routine StartDrawAnim();

    Handle<UI::CardRenderer> _selectedCardRenderer;
};

}  // namespace Vessa::Core
