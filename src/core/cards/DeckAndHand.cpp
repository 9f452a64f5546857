/*
 * Moves cards between deck, hand and temporary hand, and keeps the views in step. The deck holds
 * pointers to shared definitions, while a hand holds instances of its own, so a card entering the
 * hand gets an instance and one going back is reduced to its name. Changes to what the player
 * holds are mostly followed by UpdateHandCards, because some cards depend on which others are
 * owned. Longer sequences are routines that change the run's data and wait for animations or
 * frames in between.
 */
#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "core/PlayerCardsController.h"
#include "core/rules/Cards.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "turn/TurnController.h"
#include "ui/cards/CardRenderer.h"
#include "ui/cards/StolenCardAnim.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/hud/EndTurnbutton.h"

namespace Vessa::Core {
namespace {

constexpr int REROLL_LIFE_GAIN = 10;
constexpr float DODGE_STEAL_THRESHOLD = 0.5f;
/// A thief is this much likelier to take an ordinary card than a rare one.
constexpr int ORDINARY_CARD_WEIGHT = 3;
constexpr float STOLEN_CARD_ANIM_DELAY = 0.1f;

Renderer::HandRenderer& HandView() {
    return *Views().handRenderer;
}

// Counts every copy separately, and with "deckLife" heals one point per copy: three copies give 3
// health.
void CountNewCards(const std::string& name, int quantity) {
    for (int i = 0; i < quantity; ++i) CurrentProfile().statistics.CardPlayed(name);
    if (HasPower("deckLife")) Player().ChangeHealth(quantity);
}

// Weights by repetition. A deck of one rare and two ordinary cards gives 1 + 3 + 3 = 7 entries, so
// the rare card is taken one time in seven. Null when the deck is empty.
const Card* ChooseCardToSteal() {
    std::vector<const Card*> weighted;
    for (const Card* card : CurrentRun().deck) {
        weighted.insert(weighted.end(), card->rare ? 1 : ORDINARY_CARD_WEIGHT, card);
    }
    return weighted.empty() ? nullptr : Utility::PickRandom(weighted);
}

}  // namespace

void PlayerCardsController::InitHand(Run& run) {
    run.hand.clear();
}

void PlayerCardsController::Draw(bool updateHandRenderer, int index) {
    auto& deck = CurrentRun().deck;
    if (deck.empty()) return;
    // Refers to the definition, not to the deck's slot, so it stays usable after the erase below.
    const Card& card = *deck.at(index);
    deck.erase(deck.begin() + index);
    AddCardToHand(card, {.updateHandRenderer = updateHandRenderer});
    if (updateHandRenderer) UpdateHandView();
    Views().deckRenderer->UpdateCardCount();
}

// Draws without touching the hand view and refreshes it once at the end. It stops early when the
// deck runs out: from 3 cards towards 5 with one card in the deck, the hand ends at 4. A hand
// already at the value draws nothing.
Job PlayerCardsController::DrawTo(int value) {
    const Run& run = CurrentRun();
    while (std::ssize(run.hand) < value && !run.deck.empty()) Draw(false);
    return UpdateHandView();
}

Job PlayerCardsController::DrawToHandLimit() {
    return DrawTo(GameUtil::GetHandLimit());
}

Job PlayerCardsController::UpdateHandView() {
    return Game::Instance->StartOnFloor(HandView().UpdateHand(false));
}

CardPtr PlayerCardsController::AddCardToHand(const Card& cardTemplate, CardGain gain, int index) {
    CardPtr card = ObjectPooler::GetCardInstance(cardTemplate);
    auto& hand = CurrentRun().hand;
    // The index is clamped to the hand: with 3 cards, -1 inserts at the front and 10 at the end.
    hand.insert(hand.begin() + std::clamp(index, 0, static_cast<int>(hand.size())), card);
    if (gain.updateHandRenderer) HandView().AddCard(card, index);
    if (gain.gainHealthWithDeckLifePower) CountNewCards(cardTemplate.name, 1);
    // Runs after the insertion, so that the new card is adjusted too and the others can react to
    // it.
    if (gain.handleSpecialCardInBagChange) UpdateHandCards(true);
    return card;
}

// The copies go in at the end and the whole deck is then shuffled, so any order set up beforehand
// is lost. A quantity of 0 or less does nothing.
void PlayerCardsController::AddCardToDeck(const std::string& name, CardGain gain, int quantity) {
    if (quantity <= 0) return;
    auto& deck = CurrentRun().deck;
    deck.insert(deck.end(), quantity, &CardNamed(name));
    if (gain.gainHealthWithDeckLifePower) CountNewCards(name, quantity);
    if (gain.handleSpecialCardInBagChange) UpdateHandCards(true);
    ShuffleDeck();
}

// A full hand sends the card to the deck, except in portal mode, where the hand limit is ignored.
// The result tells the caller whether the hand got it.
bool PlayerCardsController::GrantCard(const std::string& name, CardGain gain) {
    const Run& run = CurrentRun();
    const bool toHand = std::ssize(run.hand) < Tuning().MAX_CARDS_IN_HAND || run.portalMode;
    if (toHand) {
        AddCardToHand(CardNamed(name), gain);
    } else {
        AddCardToDeck(name, gain);
    }
    Views().deckRenderer->UpdateCardCount();
    return toHand;
}

void PlayerCardsController::GrantAndDeal(const std::string& name, CardGain gain) {
    if (GrantCard(name, gain)) UpdateHandView();
}

void PlayerCardsController::ShuffleDeck() {
    Utility::Shuffle(CurrentRun().deck);
}

// Takes the card by value because DestroyHand passes the hand's own front element, which the
// removal erases. The regular hand is searched first, the temporary one only if the card was not
// there.
void PlayerCardsController::RemoveCardFromHand(CardPtr card) {
    Run& run = CurrentRun();
    if (!Utility::RemoveFirst(run.hand, card) && run.temporaryHand)
        Utility::RemoveFirst(*run.temporaryHand, card);
    HandView().RemoveCard(card);
    OnCardSelected(nullptr);
    UpdateHandCards(true);
}

void PlayerCardsController::RemoveCardFromDeck(const Card* card) {
    Utility::RemoveFirst(CurrentRun().deck, card);
}

// Empties the hand being shown, so a regular hand behind a temporary one stays. The loop relies on
// RemoveCardFromHand shrinking the list at each pass.
void PlayerCardsController::DestroyHand() {
    const auto& hand = CurrentRun().CurrentHand();
    while (!hand.empty()) RemoveCardFromHand(hand.front());
    Views().deckRenderer->UpdateCardCount();
}

void PlayerCardsController::RemoveBurningOnHandCards() {
    for (const CardPtr& card : CurrentRun().hand) {
        if (!card->burning) continue;
        card->burning = false;
        // A card may have no view, for instance while a temporary hand is shown.
        if (auto* view = HandView().FindCardRenderer(card)) view->UpdateRenderer();
    }
}

void PlayerCardsController::SetTemporaryHand(std::optional<std::vector<CardPtr>> cards) {
    // Must come before the views are rebuilt, so that they are made for the new hand.
    CurrentRun().temporaryHand = std::move(cards);
    HandView().Clean();
    HandView().Init();
}

// The parameters are taken by value, as a routine can outlive the caller's arguments while it
// waits.
Routine PlayerCardsController::ReplaceHandCard(CardPtr card, std::string newCardName) {
    const CardPtr newCard = ObjectPooler::GetCardInstance(CardNamed(newCardName));
    std::ranges::replace(CurrentRun().hand, card, newCard);
    // The regular hand has no views while a temporary one is shown.
    if (!CurrentRun().temporaryHand) co_await HandView().AnimateReplaceCard(card, newCard);
}

Routine PlayerCardsController::ReturnHandToDeck() {
    auto& hand = CurrentRun().hand;
    // Each card changes sides in one step, so that a save in between neither loses nor doubles it.
    while (!hand.empty()) {
        // A copy, because the view still needs the card after it is erased from the hand.
        const CardPtr card = hand.front();
        hand.erase(hand.begin());
        // Only the name goes back, so burning and other changes to this instance are dropped.
        AddCardToDeck(card->name);
        HandView().MoveCardToDeck(card);
        co_await NextFrame();
    }
    ShuffleDeck();
}

Routine PlayerCardsController::RerollIfAllowed() {
    const Run& run = CurrentRun();
    // Rerolls() reads 0 in portal mode, so no reroll starts there.
    if (run.Rerolls() <= 0 || !Turns().IsPlayerTurn()) co_return;
    OnCardSelected(nullptr);
    // The turn is suspended before the first wait and resumed as the last step, so it stays
    // suspended while the hand is empty or half drawn.
    Turns().SuspendPlayerTurn();
    Player().ChangeRerolls(-1);
    if (run.Rerolls() == 0) Views().endTurnButton->SetVisible(true);

    // The old hand is back in the deck before the new one is drawn, so the same cards can come up
    // again.
    co_await ReturnHandToDeck();
    if (HasPowerDespiteSilence("rerollLife")) Player().ChangeHealth(REROLL_LIFE_GAIN);
    co_await DrawToHandLimit();
    co_await Turns().ResumePlayerTurn();
}

// Each theft is rolled separately. With "dodgeSteal", a roll of 0.7 is dodged and leaves an empty
// name for the animation, while 0.3 takes a card. Once the deck is empty, an undodged theft adds
// no name, so the list can be shorter than the amount.
void PlayerCardsController::StealCardsFromDeck(int amount) {
    std::vector<std::string> stolenNames;
    for (int i = 0; i < amount; ++i) {
        if (HasPower("dodgeSteal") && Random::Value() >= DODGE_STEAL_THRESHOLD) {
            stolenNames.emplace_back();
        } else if (const Card* card = ChooseCardToSteal()) {
            RemoveCardFromDeck(card);
            stolenNames.push_back(card->name);
        }
    }
    UpdateHandCards(true);
    PlayStolenCardAnim(std::move(stolenNames));
}

void PlayerCardsController::PlayStolenCardAnim(std::vector<std::string> stolenCardNames) {
    // Read before the move below, after which the size of the vector is unspecified.
    const int count = static_cast<int>(stolenCardNames.size());
    auto& anim = UI::CardFlight::Create<UI::StolenCardAnim>();
    anim.cardNames = std::move(stolenCardNames);
    anim.StartAnim({}, count, STOLEN_CARD_ANIM_DELAY);
}

int PlayerCardsController::CountCardsWithName(const std::vector<const Card*>& cards, std::string_view name) {
    return static_cast<int>(GameUtil::FindCards(cards, name).size());
}

std::vector<CardPtr> PlayerCardsController::FindCardsInHand(std::string_view name) {
    return GameUtil::FindCards(CurrentRun().hand, name);
}

// Mixes instances from the regular hand with definitions from the deck, as pointers that own
// nothing. Without a run the result is empty.
std::vector<const Card*> PlayerCardsController::FindCardsInHandAndDeck(std::string_view name) {
    std::vector<const Card*> found;
    if (!Game::Instance->run) return found;
    for (const CardPtr& card : FindCardsInHand(name)) found.push_back(card.get());
    Utility::Merge(found, GameUtil::FindCards(CurrentRun().deck, name));
    return found;
}

// Searches the hand being shown, unlike FindCardsInHand, which looks only at the regular one.
std::vector<CardPtr> PlayerCardsController::FindCardsInHandToReplay(const Card& card) {
    return GameUtil::FindCardsToReplay(CurrentRun().CurrentHand(), card);
}

}  // namespace Vessa::Core
