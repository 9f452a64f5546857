#pragma once

#include <string_view>
#include <vector>

#include "content/Card.h"

/// What a card amounts to, and which cards go together.
namespace Vessa::Core::GameUtil {

/// The cards of that name, out of a deck or a hand.
template <class CardPointer>
std::vector<CardPointer> FindCards(const std::vector<CardPointer>& cards, std::string_view name) {
    std::vector<CardPointer> found;
    for (const CardPointer& card : cards) {
        if (card->name == name) found.push_back(card);
    }
    return found;
}

/// Whether `otherCard` may follow the replay card `playedCard` in the same turn.
bool IsReplayable(const Card& playedCard, const Card& otherCard);
std::vector<CardPtr> FindCardsToReplay(const std::vector<CardPtr>& cards, const Card& playedCard);

/// The health that playing a burning card costs.
int GetBurningDamage();
int GetPoisonCardDamage(const Card& card);
int GetMonsterStunDuration(const Card& playedCard);
int GetCardStealAmount(const Card& playedCard);

/// The kind of card that a new secret wall asks for: the one the protagonist has most of.
int ChooseWallSecretType();

}  // namespace Vessa::Core::GameUtil
