/*
 * Chooses the packs a chest offers. GetChestPacks settles the number, takes the eligible packs
 * from FilterChestPacks and draws from them at random until it has enough or none are left. On
 * Tolvar's floor a potion takes the first place before the draw, and the offers are shuffled
 * afterwards to hide that.
 */
#include "core/InPlay.h"
#include "core/PlayerCardsController.h"
#include "core/RunConstraints.h"
#include "core/rules/Chests.h"
#include "core/rules/Floors.h"
#include "foundation/Collections.h"

namespace Vessa::Core {
namespace {

// Values of `ChestPack::shop`.
constexpr int REGULAR_CHEST_SHOP = 1;
constexpr int RED_CHEST_SHOP = 2;

// The sign "pig" opens regular chests to packs of every shop value, while a red chest keeps to its
// own.
bool FitsChest(const ChestPack& pack, bool redChest) {
    return redChest ? pack.shop == RED_CHEST_SHOP : pack.shop == REGULAR_CHEST_SHOP || HasSign("pig");
}

}  // namespace

std::vector<const IChestPack*> PlayerCardsController::GetChestPacks(bool redChest, int chestLife,
                                                                    int forceQty) {
    const ChestType type = redChest ? ChestType::red : ChestType::regular;
    // A forceQty of 0 means no override.
    const int count = forceQty != 0 ? forceQty : GameUtil::GetOpenChestChoiceCount(type, chestLife);
    std::vector<const IChestPack*> candidates = FilterChestPacks(redChest);
    std::vector<const IChestPack*> offers;

    // Only potions can mend Tolvar, so every chest on his floor has them.
    const bool tolvarFloor = GameUtil::IsTolvarFloor();
    if (tolvarFloor) {
        const int index = GetIndex(candidates, "potion");
        // A potion that the filter turned down is fetched straight from the content, so floor and
        // constraints cannot keep it out.
        const IChestPack* potion = index >= 0 ? candidates[index] : Content().FindChestPackByName("potion");
        // Taken out of the pool so that the draw below cannot offer it a second time.
        Utility::RemoveFirst(candidates, potion);
        Utility::AddIfNotNull(offers, potion);
    }
    // May end short: with a count of 3 and two candidates, two offers come back.
    while (std::ssize(offers) < count && !candidates.empty())
        offers.push_back(Utility::TakeRandom(candidates));
    if (tolvarFloor) Utility::Shuffle(offers);
    return offers;
}

std::vector<const IChestPack*> PlayerCardsController::FilterChestPacks(bool redChest) {
    const Run& run = CurrentRun();
    std::vector<const IChestPack*> eligible;
    for (const ChestPack& pack : Content().ChestPacks()) {
        // The floor index counts from 0, so a pack with floor 3 first appears on the fourth floor
        // of the sequence.
        if (FitsChest(pack, redChest) && run.currentFloorIndex >= pack.floor &&
            GameUtil::AreRunConstraintsSatisfied(pack, run, CurrentProfile())) {
            eligible.push_back(&pack);
        }
    }
    return eligible;
}

// Gives the first match, or -1 when no pack has that card.
int PlayerCardsController::GetIndex(const std::vector<const IChestPack*>& chestPacks,
                                    std::string_view cardName) {
    const auto found = std::ranges::find(chestPacks, cardName, &IChestPack::GetCardName);
    return found == chestPacks.end() ? -1 : static_cast<int>(found - chestPacks.begin());
}

}  // namespace Vessa::Core
