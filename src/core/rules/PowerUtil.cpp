/*
 * Applies the powers that grant cards, restore health or change a damage figure. The functions
 * keep no state of their own: each looks up the powers held at that moment, so calling one without
 * its power leaves things as they are. Some powers have two ranks, which `GetRank` turns into a
 * number to subtract or multiply by. The armour and shield functions only return a new figure, and
 * the others act on the run, the hand or the deck.
 */
#include "core/rules/PowerUtil.h"

#include <algorithm>

#include "core/InPlay.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "render/board/BoardRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/cards/CardRenderer.h"

namespace Vessa::Core::PowerUtil {
namespace {

constexpr int SWORDS_PER_FLOOR = 2;
/// Armour does nothing against blows weaker than this.
constexpr int ARMOR_THRESHOLD = 3;

/// 2 with the power's upgrade, 1 with the power itself, else 0.
int GetRank(const std::string& power) {
    if (HasPower(power + "-2")) return 2;
    return HasPower(power) ? 1 : 0;
}

}  // namespace

void OnPowerGained(const Power& power) {
    Run& run = CurrentRun();
    // Outside portal mode a power replaces the one it builds on, which leaves the list of active
    // powers here.
    if (!run.portalMode) Utility::RemoveFirst(run.activePowers, power.onlyWithPower);
    if (power.name == "coinAxe") run.coinAxeCounter = 0;
    if (power.name == "compass") BoardView().UpdateTreasureWallMonsterRenderers();
    // Comes last, so the hand is updated with the changes above already in place.
    PlayerCardsController::UpdateHandCards(true);
}

void HandleSwordFloorPower() {
    if (!HasPower("swordFloor")) return;
    CardGain gain = NEW_CARD;
    gain.updateHandRenderer = true;
    for (int i = 0; i < SWORDS_PER_FLOOR; ++i) PlayerCards().GrantCard("sword", gain);
}

void ApplySwordRegenerationPower() {
    const int amount = GetRank("swordRegeneration");
    if (amount == 0) return;
    int swords = 0;
    for (const CardPtr& card : CurrentRun().hand) {
        // Goes by replay family, not name, so every card of the sword family counts, whether or
        // not it has a view to show the effect.
        if (card->replayFamily != "sword") continue;
        ++swords;
        if (auto* view = Views().handRenderer->FindCardRenderer(card)) view->ShowSwordRegenerationFX();
    }
    Log::Info("{} ; {}", swords, amount);
    // Three swords at rank 2 restore 6 health.
    Player().ChangeHealth(amount * swords, {.playSFX = true});
}

void HandlePotionFirePower(const Card& playedCard) {
    if (playedCard.name != "potion" || !HasPower("potionFire")) return;
    PlayerCards().GrantAndDeal("firebullet", {.handleSpecialCardInBagChange = true});
}

void HandleAutoPotionPower() {
    const Run& run = CurrentRun();
    // Health equal to the threshold still triggers the power.
    if (run.currentHealth > Tuning().AUTOPOTION_HP_VALUE || !HasPower("autoPotion")) return;
    std::vector<int> potions;
    for (int i = 0; i < std::ssize(run.deck); ++i) {
        if (run.deck[i]->name == "potion") potions.push_back(i);
    }
    // Draws a single potion by its position in the deck, so the collected indices are good only
    // until the deck changes.
    if (!potions.empty()) PlayerCards().Draw(true, Utility::PickRandom(potions));
}

int HandleArmorPower(int damage) {
    // The threshold lies above the highest rank, so armour alone cannot cancel a blow: 3 at rank 2
    // becomes 1, and a blow of 2 stays 2.
    return damage < ARMOR_THRESHOLD ? damage : damage - GetRank("armor");
}

int HandleShieldBlockPower(int damage) {
    if (!HasPower("shieldBlock")) return damage;
    const auto shields = std::ranges::count_if(CurrentRun().hand, [](const CardPtr& card) {
        return Utility::IsAnyOf(card->name, "shield", "shieldGold");
    });
    // Each shield in hand takes off one point, but one point gets through however many there are:
    // a blow of 2 against three shields costs 1.
    return std::max(1, damage - static_cast<int>(shields));
}

int GetBombSelfDamage(const Card& card) {
    return card.name == "bomb" && HasPower("armorWater") ? Tuning().BOMB_SELF_DAMAGE_WITH_ARMOR_WATER
                                                         : card.selfDamage;
}

}  // namespace Vessa::Core::PowerUtil
