#pragma once

#include <memory>
#include <vector>

#include "content/Items.h"
#include "core/rules/Chests.h"
#include "engine/scene/Node.h"

namespace Vessa::UI {

class CardPackRendererList;

/// The packs that chests and shrines put on offer, and what taking one does.
namespace ChestOffers {

using Packs = std::vector<std::shared_ptr<const Core::IChestPack>>;

/// `forceQty` overrides the number of packs of a regular or red chest, unless it is 0.
Packs GetChestPacks(Core::ChestType chestType, int chestLife, int forceQty = 0);
/// Cards that this run has played, made up with swords.
Packs GetBoneChestPacks(int chestLife);
int GetChestPackCardQuantity(Core::ChestType chestType, const Core::Card& card,
                             const Core::IChestPack& chestPack);

/// Draws an offer and adds a widget for each of its packs to `parent`.
std::vector<CardPackRendererList*> AddChestPacks(Node& parent, Core::ChestType chestType, int chestLife,
                                                 int forceQty = 0);

/// Of each copy one card goes to the hand, while there is room, and the rest to the deck; their flight
/// starts after `delay`. The caller updates the hand's view.
void Grant(const CardPackRendererList& pack, float delay);
/// Deals the granted cards out of the chest and counts them on the deck.
void ShowGrantedCards();

}  // namespace ChestOffers
}  // namespace Vessa::UI
