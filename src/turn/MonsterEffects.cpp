/*
 * Carries out the side effects of a monster's attack on the player's cards and on fellow monsters.
 * Poison and StealCardsFromDeck ask about the mirror first, then the shield, and harm the cards
 * when neither holds. Burning and wetting go through one helper that marks a random hand card, and
 * the two forging effects share another that picks a random monster. Nothing is kept here between
 * calls: the hand, the deck and the monsters hold the results, and TurnWetCardsIntoSadnessCards
 * later acts on the wet marks.
 */
#include "turn/MonsterEffects.h"

#include <array>

#include "core/InPlay.h"
#include "core/rules/Board.h"
#include "core/rules/Damage.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "render/vessa/VessaRenderer.h"
#include "turn/TurnController.h"
#include "ui/cards/CardRenderer.h"
#include "ui/hud/DeckRenderer.h"

namespace Vessa::Core::MonsterEffects {
namespace {

using Family = Monster::Family;
using Renderer::MonsterRendererConstants;

constexpr std::array ARMOR_CREATION_FAMILIES{
    Family::skelet,  Family::cat,   Family::snake, Family::mouth,  Family::knight, Family::bat,
    Family::cyclop,  Family::bull,  Family::hound, Family::lion,   Family::pig,    Family::elephant,
    Family::hoplite, Family::mouse, Family::bird,  Family::charon, Family::dog};
// Forging adds one life, so a monster at 2 rises to 3 and drops out of the next choice.
constexpr int MOST_LIFE_THAT_GETS_ARMOR = 2;
constexpr int ANVIL_DAMAGE_MULTIPLIER = 3;

// Draws evenly over the poison in hand and deck together. With 2 in hand and 3 in the deck,
// indexes 0 and 1 go to the hand and 2 to 4 to the deck, which relies on the combined list
// starting with the hand. Both lists are read anew on each pass because a card has just gone, and
// the loop ends early when no poison is left.
void BurnPoisonCards(int amount) {
    std::vector<std::string> burnt;
    while (std::ssize(burnt) < amount) {
        const auto inHand = PlayerCardsController::FindCardsInHand("poison");
        const auto all = PlayerCardsController::FindCardsInHandAndDeck("poison");
        if (all.empty()) break;
        const int index = Utility::RandomIndex(all);
        if (index < std::ssize(inHand)) {
            PlayerCards().RemoveCardFromHand(inHand[index]);
        } else {
            PlayerCards().RemoveCardFromDeck(all[index]);
        }
        burnt.emplace_back("poison");
    }
    PlayerCards().PlayStolenCardAnim(std::move(burnt));
}

// The member pointer lets burning and wet share this code. Cards that already bear the mark are
// left out, so a repeat picks another card, or does nothing when none is left.
template <class Test>
void AfflictHandCard(bool Card::* affliction, Test eligible) {
    std::vector<CardPtr> candidates;
    for (const CardPtr& card : CurrentRun().hand) {
        if (!card) {
            Log::Error("Hand card is null !");
        } else if (!(*card.*affliction) && eligible(*card)) {
            candidates.push_back(card);
        }
    }
    if (candidates.empty()) return;

    const CardPtr card = Utility::PickRandom(candidates);
    *card.*affliction = true;
    // The mark stands even without a view. A missing one is expected for a temporary hand or a
    // card still to be dealt; otherwise it is logged.
    if (auto* view = Views().handRenderer->FindCardRenderer(card)) {
        view->UpdateRenderer();
    } else if (!CurrentRun().temporaryHand && !Views().handRenderer->IsToBeDealt(card)) {
        Log::Error("Card renderer not found ; {}", card->name);
    }
}

/// Shows the puff on the monster that it picks; null when nobody qualifies.
template <class Test>
MonsterPtr ForgeForSomeone(const Template* puff, Test eligible) {
    PlaySFX("pig_jump_anvil");
    auto candidates = GameUtil::AllMonsters(CurrentFloor().action);
    std::erase_if(candidates, [&](const MonsterPtr& monster) { return !eligible(*monster); });
    if (candidates.empty()) return nullptr;
    MonsterPtr chosen = Utility::PickRandom(candidates);
    MonsterUtil::AddPuff(chosen, puff);
    return chosen;
}

}  // namespace

void Poison(const MonsterPtr& monster) {
    const Vector2I coords = GameUtil::CellOf(monster);
    const int amount = (monster->Stronger() ? Tuning().STRONGER_MONSTER_ATTACK_FACTOR : 1) *
                       GameUtil::GetIncreaseDamageMultiplier(*monster, coords);
    if (Player().IsMirrorReflecting()) {
        VessaView().ShieldBlock(1);
        BurnPoisonCards(amount);
    } else if (Player().IsShieldBlocking()) {
        VessaView().ShieldBlock(1);
    } else {
        for (int i = 0; i < amount; ++i) PlayerCards().AddCardToDeck("poison", NEW_CARD);
        Turns().StartStealCardAnim("poison", amount, coords);
    }
    Views().deckRenderer->UpdateCardCount();
}

void StealCardsFromDeck(const MonsterPtr& monster, int count) {
    if (Player().IsMirrorReflecting()) {
        VessaView().ShieldBlock(static_cast<float>(count));
        // The mirror asks for one card from the monster, whatever the count.
        Turns().StealCard(monster, 1, GameUtil::CellOf(monster));
    } else if (Player().IsShieldBlocking()) {
        VessaView().ShieldBlock(static_cast<float>(count));
    } else {
        PlayerCards().StealCardsFromDeck(count);
        Views().deckRenderer->UpdateCardCount();
    }
}

void BurnCardFromHand() {
    AfflictHandCard(&Card::burning, [](const Card&) { return true; });
}

void WetCardFromHand() {
    // Poison is left out because wet cards are later replaced with poison, which would change
    // nothing for it.
    AfflictHandCard(&Card::wet, [](const Card& card) { return card.name != "poison"; });
}

Routine TurnWetCardsIntoSadnessCards() {
    // Walks a copy, since replacing a card changes the hand while the loop is still under way.
    for (const CardPtr& card : std::vector(CurrentRun().hand)) {
        if (card->wet) co_await PlayerCards().ReplaceHandCard(card, "poison");
    }
}

void MonsterCreateArmors() {
    const MonsterPtr chosen =
        ForgeForSomeone(MonsterRendererConstants::Instance->addArmorFX, [](const Monster& m) {
            return m.life <= MOST_LIFE_THAT_GETS_ARMOR &&
                   Utility::Contains(ARMOR_CREATION_FAMILIES, m.family);
        });
    if (chosen) MonsterUtil::SetLife(chosen, chosen->life + 1);
}

// A multiplier already above 1 disqualifies, so a raise to 3 is not repeated on the same monster.
void MonsterIncreaseDamageAnvil() {
    const MonsterPtr chosen = ForgeForSomeone(
        MonsterRendererConstants::Instance->addDamageIncreasedFX,
        [](const Monster& m) { return m.damageMultiplier <= 1 && GameUtil::CanHaveDamageIncreased(m); });
    if (chosen) MonsterUtil::SetDamageMultiplier(chosen, ANVIL_DAMAGE_MULTIPLIER);
}

}  // namespace Vessa::Core::MonsterEffects
