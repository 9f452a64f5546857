/*
 * Turns the cards in hand, in the borrowed hand and in the deck into CardFacts, all in the one
 * list situation.cards. Study judges a single card, and Add appends it and ties it to earlier
 * cards of its chain and kind. A hand is a CardSet whose bits are indices into that list, so
 * entries must not be moved or removed, and each index in a hand must be below the number of bits.
 * The real hand goes in first, the imagined deals last.
 */
#include "autoplay/driver/Moves.h"
#include "autoplay/skilled/Observation.h"
#include "autoplay/skilled/Worth.h"
#include "core/InPlay.h"
#include "core/ObjectPooler.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "core/rules/PowerUtil.h"
#include "foundation/Collections.h"
#include "turn/Hit.h"

namespace Vessa::Autoplay::Observation {
namespace {

using namespace Core;
using Utility::IsAnyOf;

constexpr int DANCE_SWORDS = 6;
/// Playing a card that only gives something is a little better than keeping it.
constexpr float EAGERNESS = 0.3f;

const std::string& ChainOf(const Card& card) {
    return card.replayFamily.empty() ? card.name : card.replayFamily;
}

// A boulder's damage is read as turns of shelter, which is why Damage gives it CRUSHING_DAMAGE
// instead.
int ShieldTurns(const Card& card) {
    if (card.type == Card::Type::shield) return GameUtil::GetShieldDuration();
    if (card.name.starts_with("boulder")) return card.damage;
    return card.replayFamily == "fire" ? 1 : 0;
}

int Damage(const Card& card) {
    if (card.name.starts_with("boulder")) return CRUSHING_DAMAGE;
    return card.name == "axe" && PlayerCardsController::OwnsCard("axeTolvar") ? 2 * card.damage : card.damage;
}

CardFacts Study(const Card& held) {
    using enum Card::Type;
    // Worth is judged on the card as held, while its effects come from the effective card; burning
    // is carried over by hand.
    CardFacts facts{.held = nullptr, .card = EffectiveCard(held), .worth = Worth::OfCard(held)};
    Card& card = facts.card;
    card.burning = held.burning;
    card.selfDamage = PowerUtil::GetBombSelfDamage(card);
    // A wet card is lost with this turn anyway, and a boomerang comes back.
    if (held.wet) facts.worth = Worth::OfCard(CardNamed("poison"));
    // Comes after the wet case, so a wet boomerang is free as well.
    if (card.boomerang) facts.worth = 0;

    facts.damage = Damage(card);
    facts.stun = card.stun > 0 || card.stunLongRangeMonsters ? GameUtil::GetMonsterStunDuration(card) : 0;
    facts.steal = card.name == "whip" && HasPower("thiefWhip") ? 1 : GameUtil::GetCardStealAmount(card);
    facts.leech = card.leech + (card.applyLeechSkill ? GameUtil::GetLeechAmount() : 0);
    facts.shieldTurns = ShieldTurns(card);
    // Cards that give something are credited with their own worth and a little more, so that
    // playing one outweighs the loss of it.
    if (IsAnyOf(card.type, chest, anvil, anvilMagic, cristal, coin, joker) && card.name != "goldenFleece")
        facts.benefit = Worth::OfCard(card) + EAGERNESS;
    facts.hurtsPandora = card.name == "jaw";
    facts.reachesCyclop = IsAnyOf(card.name, "kriss", "tolvarKriss");
    facts.sweeps = IsAnyOf(card.name, "tsunami", "tornado");
    for (const MonsterPtr& wall : CurrentLevel().FindMonsters("wallSecret"))
        facts.opensMarkedWall = MonsterUtil::CardMatchesWallSecretType(*wall, card.name);
    return facts;
}

/// Returns its index.
int Add(Situation& situation, CardFacts facts) {
    std::vector<CardFacts>& cards = situation.cards;
    const auto firstThat = [&cards](auto test) {
        return static_cast<int>(std::ranges::find_if(cards, test) - cards.begin());
    };
    // If nothing matches, the search ends at cards.size(), the very index this card is about to
    // get, so it begins its own group.
    facts.chain =
        firstThat([&](const CardFacts& other) { return ChainOf(other.card) == ChainOf(facts.card); });
    // Worth and burning count as well as the name: a borrowed sword, worth 0, is not like one of
    // her own that has a worth.
    facts.likeness = firstThat([&](const CardFacts& other) {
        return other.card.name == facts.card.name && other.worth == facts.worth &&
               other.card.burning == facts.card.burning;
    });
    cards.push_back(std::move(facts));
    return static_cast<int>(cards.size()) - 1;
}

/// She knows what the deck holds, but not its order.
void ImagineDeals(Situation& situation, Dice& dice) {
    std::vector<const Card*> deck = CurrentRun().deck;
    // Sorting a copy wipes out the real order, so the deals depend on the dice alone and nothing
    // of the coming cards leaks into her plans.
    std::ranges::sort(deck, {}, &Card::name);
    for (std::vector<int>& deal : situation.deals) {
        // Each deal is drawn from the whole deck, as one possible future among several; a small
        // deck gives a deal shorter than the hand limit.
        dice.Shuffle(deck);
        for (const Card* card : deck) {
            if (std::ssize(deal) == situation.handLimit) break;
            deal.push_back(Add(situation, Study(*ObjectPooler::GetCardInstance(*card))));
        }
    }
}

CardSet AddHand(Situation& situation, const std::vector<CardPtr>& hand, bool borrowed) {
    CardSet set = 0;
    for (const CardPtr& card : hand) {
        CardFacts facts = Study(*card);
        facts.held = card;
        // Set before Add, which compares worth to find the likeness. Giving up a borrowed card
        // costs her nothing.
        if (borrowed) facts.worth = 0;
        set |= CardSet{1} << Add(situation, std::move(facts));
    }
    return set;
}

}  // namespace

void ObserveCards(Situation& situation, Position& position, Dice& dice) {
    const Run& run = CurrentRun();
    position.deckSize = static_cast<int>(run.deck.size());
    position.hand = AddHand(situation, run.hand, false);
    if (run.temporaryHand) {
        position.dancing = true;
        // The borrowed hand takes the place of her own, which waits in shelvedHand until EndTurn
        // puts it back.
        position.shelvedHand = std::exchange(position.hand, AddHand(situation, *run.temporaryHand, true));
    }
    // Six entries for one and the same instance. They share a likeness, so Steps offers the plays
    // of just one at a time.
    const std::vector<CardPtr> swords(DANCE_SWORDS, ObjectPooler::GetCardInstance(CardNamed("sword")));
    situation.danceSwords = AddHand(situation, swords, true);
    // This card joins the list only to learn its chain number and is in no hand. As the hands are
    // already in, it finds the number that their cards of the same chain bear.
    if (!run.replayCardPlayedThisTurn.empty())
        position.chain =
            situation.cards[Add(situation, Study(CardNamed(run.replayCardPlayedThisTurn)))].chain;
    ImagineDeals(situation, dice);
}

}  // namespace Vessa::Autoplay::Observation
