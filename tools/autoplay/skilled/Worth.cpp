/*
 * Prices cards, skills, powers, health and time on one scale, so that they can be weighed against
 * each other. Fixed tables give the base values, and the state of the current run then bends them:
 * the floor reached, the cards and potions owned, and the time left. Nothing is cached, so a price
 * holds only for the moment it is asked for. Health is priced by the number of cards, and that
 * price in turn feeds the worth of potions and of the LIFE skill.
 */
#include "autoplay/skilled/Worth.h"

#include <map>

#include "core/InPlay.h"
#include "core/rules/Floors.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Collections.h"
#include "turn/MonsterStates.h"

namespace Vessa::Autoplay::Worth {
namespace {

using namespace Core;
using Table = std::map<std::string_view, float>;

// clang-format off
const Table CARDS{
    {"sword", 1},       {"swordGold", 2.4f}, {"swordBone", 2.2f}, {"arrow", 1.05f},  {"arrowCat", 1.7f},
    {"arrowGhost", 1.8f}, {"axe", 1.8f},     {"axeTolvar", 3.5f}, {"stoneAxe", 2.5f}, {"sickle", 2.2f},
    {"kriss", 1.7f},    {"tolvarKriss", 3},  {"steal", 2.2f},     {"claw", 3.4f},    {"inspiration", 5},
    {"spear", 1.4f},    {"club", 1.4f},      {"hammer", 1.6f},    {"discus", 4},     {"jaw", 1.5f},
    {"stone", 0.9f},    {"bomb", 2.2f},      {"whip", 1.3f},      {"trap", 1.5f},    {"trapRed", 1.6f},
    {"trapCard", 0.8f}, {"tacticTrap", 1.9f}, {"boulder", 2.4f},  {"boulderBig", 3.5f}, {"words", 4.5f},
    {"firebullet", 1.3f}, {"fireball", 1.8f}, {"thunder", 2.6f},  {"rage", 3.2f},    {"tsunami", 1.9f},
    {"tornado", 3},     {"hail", 2.2f},      {"vertebra", 1.8f},  {"lyre", 1.8f},    {"cymbal", 0.4f},
    {"vinegar", 1},     {"eye", 1.6f},       {"medusa", 3},       {"amphora", 0.2f}, {"skelet", 0},
    {"shield", 1.1f},   {"shieldGold", 1.8f}, {"mirror", 1.8f},   {"poison", -0.7f}, {"time", 1.5f},
    {"reflect", 1.3f},  {"ladder", 3},       {"dance", 3.5f},     {"joker", 0.3f},   {"goldenFleece", 4},
    {"chest", 3},       {"anvil", 3},        {"anvilMagic", 3},   {"cristal", 0.1f}, {"coin", 0.2f}};

// A skill that is not listed counts as 0, whereas an unlisted power gets `PLAIN_POWER` and an
// unlisted card 1.
const Table SKILLS{
    {"HAND", 7}, {"LIFE", 7}, {"TRICK", 10}, {"LEECH", 9},
    {"COIN", 9}, {"SHIELD", 3}, {"NERVE", 0}, {"CHEST", 5}};

const Table POWERS{
    {"swordFloor", 16},    {"swordRegeneration", 13}, {"swordRegeneration-2", 11}, {"deckLife", 14},
    {"coinAxe", 12},       {"armor", 9},              {"armor-2", 8},              {"arrowDouble", 9},
    {"arrowDouble-2", 8},  {"magicBow", 8},           {"strongSteal", 9},          {"firePower", 7},
    {"compass", 8},        {"stunAxe", 6},            {"swordShield", 6},          {"extraBallCard", 12},
    {"rerollLife", 12},    {"bounceShield", 6},       {"thiefWhip", 5}};
// clang-format on

constexpr float PLAIN_POWER = 4;
constexpr float LEAST_HEALTH_PRICE = 0.08f;
// With 20 cards a point of health costs 0.08 + 0.18 = 0.26; from 58 cards on the cap of 0.6 holds.
constexpr float HEALTH_PRICE_PER_CARD = 0.009f;
constexpr float HIGHEST_HEALTH_PRICE = 0.6f;
constexpr float UNHURRIED_MOVE = 0.01f;
/// With this much time left, a move is as dear as a card.
constexpr float HURRY_SECONDS = 40;
/// The share of her maximum health that a potion usually restores.
constexpr float POTION_YIELD = 0.55f;
/// What a potion that Tolvar will need is worth on top, by the time she reaches him.
constexpr float POTION_FOR_TOLVAR = 14;
// Replaces the 1.5 of the table on Pandora's floor, and skips the later adjustments.
constexpr float JAW_AGAINST_PANDORA = 3.5f;
/// On the last floor there is nothing left to save cards for.
constexpr float LAST_FLOOR_SHARE = 0.25f;

float Look(const Table& table, std::string_view name, float otherwise) {
    const auto found = table.find(name);
    return found == table.end() ? otherwise : found->second;
}

float CardsOwned() {
    return static_cast<float>(CurrentRun().deck.size() + CurrentRun().hand.size());
}

/// From 0 on the first floor to 1 on the last.
float Progress() {
    const Run& run = CurrentRun();
    // Index 3 of 10 floors gives 3 / 9, about 0.33. The run needs at least two floors, or the
    // divisor is zero.
    return static_cast<float>(run.currentFloorIndex) / static_cast<float>(run.floors.size() - 1);
}

int PotionsOwned() {
    return static_cast<int>(PlayerCardsController::FindCardsInHandAndDeck("potion").size());
}

/// Of the potion that brings her stock to `count`.
float OfPotion(int count) {
    // With a maximum health of 20 and a price of 0.26 this is 0.55 * 20 * 0.26 = 2.86.
    const float healing = POTION_YIELD * static_cast<float>(CurrentRun().maxHealth) * OfHealth();
    // `count` includes the potion being priced, so the last one still wanted gives 0 here and
    // earns the bonus.
    const int spare = count - PotionsWanted();
    // The cube keeps the bonus small for long: 14 * 0.125 = 1.75 halfway through the run, and the
    // full 14 on the last floor.
    if (spare <= 0) return healing + POTION_FOR_TOLVAR * Progress() * Progress() * Progress();
    // Too many of them fill the hand.
    return healing * std::min(1.0f, 2.5f / static_cast<float>(spare + 1));
}

}  // namespace

int PotionsWanted() {
    if (!Utility::IsAnyOf(CurrentProfile().runType, RunType::Tolvar, RunType::Chronos)) return 0;
    const MonsterPtr tolvar = MonsterUtil::FindTolvar();
    // The state that Tolvar has already reached is taken off; as long as he is not found, the full
    // number is wanted.
    return TOLVAR_MENDED_STAGE - (tolvar ? tolvar->specificState : 0);
}

float OfCard(const Card& card) {
    // Potions leave here, before the markdown for Tolvar's floor can touch them.
    if (card.name == "potion") return OfPotion(PotionsOwned());
    if (card.name == "jaw" && GameUtil::IsPandoraFloor()) return JAW_AGAINST_PANDORA;
    float worth = Look(CARDS, card.name, 1);
    if (card.range == Card::Range::arrowDouble || card.range == Card::Range::arrowTriple) worth *= 1.3f;
    // Both factors can apply to one card, which makes 1.69 together.
    if (card.replayFamily == "fire" && card.damage > 1) worth *= 1.3f;
    if (!GameUtil::IsTolvarFloor()) return worth;
    // With enough potions in the deck, every other card is in their way.
    return PotionsOwned() >= PotionsWanted() ? -LAST_FLOOR_SHARE : worth * LAST_FLOOR_SHARE;
}

float OfPack(std::string_view cardName, int quantity) {
    if (cardName == "potion") {
        float worth = 0;
        // Each copy is priced at its own stock level, since the later ones may be spare: with one
        // owned, a pack of two adds the worth of the second and of the third.
        for (int more = 1; more <= quantity; ++more) worth += OfPotion(PotionsOwned() + more);
        return worth;
    }
    Card card = CardNamed(cardName);
    // Has to come before the rating, so that whatever it changes in this local copy is counted.
    PlayerCardsController::HandlePowersAndFriends(card);
    return OfCard(card) * static_cast<float>(quantity);
}

float OfSkill(std::string_view name) {
    const Run& run = CurrentRun();
    // The factor falls from 1.2 on the first floor to 0.2 on the last, as less of the run is left
    // to profit: HAND goes from 8.4 to 1.4. CHEST keeps its 5 throughout.
    const float lasting = Look(SKILLS, name, 0) * (name == "CHEST" ? 1 : 1.2f - Progress());
    // LIFE also pays for the health now missing, so it is worth more to a wounded player.
    return name == "LIFE" ? lasting + static_cast<float>(run.maxHealth - run.currentHealth) * OfHealth()
                          : lasting;
}

float OfPower(std::string_view name) {
    return Look(POWERS, name, PLAIN_POWER) * (1.2f - Progress());
}

float OfHealth() {
    return std::min(LEAST_HEALTH_PRICE + HEALTH_PRICE_PER_CARD * CardsOwned(), HIGHEST_HEALTH_PRICE);
}

float OfMove() {
    if (!IsTimedRun()) return UNHURRIED_MOVE;
    // With 80 seconds left a move costs 0.5. The `max` holds the price at 1 from 40 seconds down
    // and keeps the divisor above zero.
    return HURRY_SECONDS / std::max(CurrentRun().remainingTime, HURRY_SECONDS);
}

}  // namespace Vessa::Autoplay::Worth
