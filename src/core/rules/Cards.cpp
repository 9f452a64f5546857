/*
 * Works out the effects of a card, such as what it replays, burns, stuns or steals, from its own
 * values and from the powers, friends and cards the player has.
 */
#include "core/rules/Cards.h"

#include "core/InPlay.h"
#include "core/rules/Damage.h"

namespace Vessa::Core::GameUtil {
namespace {

constexpr int LONG_RANGE_STUN_TURNS = 2;

}  // namespace

bool IsReplayable(const Card& playedCard, const Card& otherCard) {
    // A reflecting card counts as the card it reflects; if that name is unknown, it cannot be
    // replayed.
    const Card* other =
        otherCard.name == "reflect" ? Content().FindCardByName(otherCard.reflectedCardName) : &otherCard;
    if (!other) return false;
    // The played card's family decides if it has one, otherwise only cards of the same name match.
    return playedCard.replayFamily.empty() ? other->name == playedCard.name
                                           : other->replayFamily == playedCard.replayFamily;
}

std::vector<CardPtr> FindCardsToReplay(const std::vector<CardPtr>& cards, const Card& playedCard) {
    std::vector<CardPtr> found = cards;
    std::erase_if(found, [&](const CardPtr& card) { return !IsReplayable(playedCard, *card); });
    return found;
}

int GetBurningDamage() {
    const int damage =
        HasPower("armorWater") ? Tuning().BURNING_DAMAGE_WITH_ARMOR_WATER : Tuning().DEFAULT_BURNING_DAMAGE;
    return HasFriend("tactic") ? damage * TACTIC_DAMAGE_FACTOR : damage;
}

int GetPoisonCardDamage(const Card& card) {
    return card.damage;
}

int GetMonsterStunDuration(const Card& playedCard) {
    // The long-range value replaces the card's own `stun`; the friend then adds one turn, 2 + 1 =
    // 3.
    const int turns = playedCard.stunLongRangeMonsters ? LONG_RANGE_STUN_TURNS : playedCard.stun;
    return turns + (HasFriend("stun") ? 1 : 0);
}

int GetCardStealAmount(const Card& playedCard) {
    if (playedCard.name == "steal" && HasFriend("thief")) return playedCard.steal + 1;
    if (playedCard.name == "kriss" && PlayerCardsController::OwnsCard("tolvarKriss")) return 1;
    return playedCard.steal;
}

int ChooseWallSecretType() {
    const auto& kinds = Tuning().WALL_SECRET_CARD_NAMES;
    int chosen = 0;
    std::size_t most = 0;
    for (int kind = 0; kind < std::ssize(kinds); ++kind) {
        const std::size_t owned = PlayerCardsController::FindCardsInHandAndDeck(kinds[kind]).size();
        // The strict comparison keeps the earlier kind on a tie, and kind 0 when none is owned.
        if (owned > most) {
            most = owned;
            chosen = kind;
        }
    }
    return chosen;
}

}  // namespace Vessa::Core::GameUtil
