/*
 * Adapts cards to the player's powers, companions, sign and other cards, and names the picture
 * that shows the result. UpdateHandCards runs two passes over the shown hand:
 * HandlePowersAndFriends, then HandleSpecialCards for effects that depend on owning another card.
 * GetCardImageName tests the same kinds of conditions afresh instead of reading a card instance,
 * so a new variant has to be entered in both places.
 */
#include "core/InPlay.h"
#include "core/PlayerCardsController.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"

namespace Vessa::Core {
namespace {

using Range = Card::Range;
using Row = Card::Row;
using Utility::IsAnyOf;

constexpr int POWER_STUN_TURNS = 2;

bool IsAxe(const Card& card) {
    return IsAnyOf(card.name, "axe", "axeTolvar");
}

bool IsTrap(const Card& card) {
    return IsAnyOf(card.name, "trap", "trapCard", "trapRed");
}

// With both powers held, "arrowDouble" wins and the triple range is not used.
Range GetArrowRange() {
    if (HasPower("arrowDouble")) return Range::arrowDouble;
    return HasPower("arrowDouble-2") ? Range::arrowTriple : Range::single;
}

/// Sets every value a power can change, with or without the power, so that silence takes it back.
void ApplyPowers(Card& card) {
    if (card.replayFamily == "arrow") {
        card.replay = HasPower("magicBow");
        card.range = GetArrowRange();
    }
    if (card.name == "steal") card.replay = HasPower("strongSteal");
    if (IsAnyOf(card.name, "kriss", "tolvarKriss"))
        card.row = HasPower("flyingDagger") ? Row::medium : Row::first;
    if (card.name == "bomb") {
        card.replay = HasPower("biggerBomb");
        // Follows the replay value just set, so both change together with "biggerBomb".
        card.range = card.replay ? Range::crossBig : Range::cross;
    }
    if (card.name == "whip") card.damage = HasPower("tacticWhip") ? 1 : 0;
    if (card.replayFamily == "fire") {
        card.replay = HasPower("magicFire");
        card.damage = HasPower("firePower") ? 2 : 1;
    }
    if (card.name == "thunder") card.stun = HasPower("stunThunder") ? POWER_STUN_TURNS : 0;
    if (IsAxe(card)) card.stun = HasPower("stunAxe") ? POWER_STUN_TURNS : 0;
    // Range and row must change together: a bouncing shield can be aimed at monsters as well as
    // the player, a plain one only at the player's cell.
    if (card.replayFamily == "shield") {
        const bool bounces = HasPower("bounceShield");
        card.replay = bounces;
        card.range = bounces ? Range::damier : Range::self;
        card.row = bounces ? Row::both : Row::self;
    }
}

}  // namespace

// Companions and sign come after the powers and so have the last word. If a kriss is in the sword
// family, "jump" turns the first row it was just given into medium.
void PlayerCardsController::HandlePowersAndFriends(Card& card) {
    ApplyPowers(card);
    // Row both passes the check for the player's cell as well as the row check for every monster
    // cell.
    if (card.replayFamily == "fire" && HasFriend("fireBat")) card.row = Row::both;
    if ((IsAxe(card) || card.replayFamily == "sword") && HasFriend("jump")) card.row = Row::medium;
    if (card.replayFamily == "arrow" && HasSign("snake")) card.damage = 2;
}

void PlayerCardsController::HandleSpecialCards(Card& card) {
    if (IsTrap(card) && OwnsCard("tacticTrap")) card.extraTurn = true;
    // Set both ways, so thunder drops from 2 back to 1 at the next update after "rage" is lost.
    if (card.name == "thunder") card.damage = OwnsCard("rage") ? 2 : 1;
}

// Call this after anything that changes powers or owned cards, since the values are stored in the
// instances and do not follow by themselves.
void PlayerCardsController::UpdateHandCards(bool updateRenderer) {
    for (const CardPtr& card : CurrentRun().CurrentHand()) {
        HandlePowersAndFriends(*card);
        HandleSpecialCards(*card);
    }
    if (updateRenderer) Views().handRenderer->UpdateCardRenderers();
}

// Builds the name by adding suffixes in a fixed order, which is part of the name: "arrow" with
// "magicBow", "arrowDouble" and the snake sign gives "arrow_fast_2_snake". With stats set, or for
// a card the content does not know, the name comes back unchanged.
std::string PlayerCardsController::GetCardImageName(const std::string& cardName, bool stats) {
    const Card* card = Content().FindCardByName(cardName);
    if (stats || !card) return cardName;

    std::string image = cardName;
    // Tests the name, not the family, so other arrow cards get the range and sign suffixes but not
    // this one.
    if (cardName == "arrow" && HasPower("magicBow")) image += "_fast";
    if (card->replayFamily == "arrow") {
        if (GetArrowRange() == Range::arrowDouble) image += "_2";
        if (GetArrowRange() == Range::arrowTriple) image += "_3";
        if (HasSign("snake")) image += "_snake";
    }
    if (cardName == "whip") {
        if (HasPower("thiefWhip")) image += "_thief";
        if (HasPower("tacticWhip")) image += "_tactic";
    }
    if (card->replayFamily == "fire") {
        if (HasPower("firePower")) image += "_power";
        if (HasPower("magicFire")) image += "_magic";
    }
    if (cardName == "thunder") {
        if (HasPower("stunThunder")) image += "_stun";
        if (OwnsCard("rage")) image += "_rage";
    }
    if (IsAxe(*card) && HasPower("stunAxe")) image += "_stun";
    if (card->replayFamily == "shield" && HasPower("bounceShield")) image += "_bounce";
    if (IsTrap(*card) && OwnsCard("tacticTrap")) image += "_tactic";
    if (cardName == "potion" && HasPower("potionFire")) image += "_fire";
    return image;
}

}  // namespace Vessa::Core
