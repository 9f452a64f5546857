/*
 * Chooses the packs of a chest, shows them as widgets and hands the taken one to the player.
 * AddChestPacks draws the offer through GetChestPacks, sizes each pack with
 * GetChestPackCardQuantity and returns the widgets; Grant later reads card, copies and quantity
 * back from the chosen widget. ShowGrantedCards then refreshes the views of the hand and the deck,
 * so it belongs after the last Grant. Portal mode, the hand and the active powers are read from
 * the game at each call.
 */
#include "ui/popups/ChestOffers.h"

#include <span>

#include "core/InPlay.h"
#include "core/PlayerCardsController.h"
#include "core/PlayerController.h"
#include "core/SimpleChestPack.h"
#include "flow/Game.h"
#include "render/LevelRenderer.h"
#include "render/hand/HandRenderer.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/cards/OpenChestPackAnim.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/popups/Offer.h"

namespace Vessa::UI::ChestOffers {
namespace {

using Core::ChestType;
using Core::Game;

constexpr std::array ANVIL_PACK_NAMES{"sword", "arrow", "axe", "kriss", "steal"};
constexpr std::array ANVIL_MAGIC_PACK_NAMES{"fireball", "thunder", "tsunami", "bomb", "eye"};
constexpr std::array PORTAL_PACK_NAMES{"sword", "axe", "fireball", "shield", "arrow"};
constexpr int ANVIL_PACK_SIZE = 2;
/// `ChestPack::shop` of the packs that belong in regular chests.
constexpr int REGULAR_SHOP = 1;

/// The registry owns its packs, so this pointer owns nothing.
Packs::value_type Borrow(const Core::IChestPack* pack) {
    // Shares ownership with an empty pointer, so there is no count and nothing is deleted when the
    // last copy goes.
    return {Packs::value_type(), pack};
}

Packs NamedPacks(std::span<const char* const> names) {
    Packs packs;
    for (const char* name : names) {
        // An unknown name is skipped, so the offer can be shorter than the list.
        if (const auto* pack = Core::Content().FindChestPackByName(name)) {
            packs.push_back(Borrow(pack));
        }
    }
    return packs;
}

int BaseQuantity(ChestType chestType, const Core::Card& card, const Core::IChestPack& chestPack) {
    if (chestType == ChestType::anvil || chestType == ChestType::anvilMagic) return ANVIL_PACK_SIZE;
    if (chestType == ChestType::red) return card.pack2;
    // A pack that is no ChestPack gives null and so has the size pack1; a listed one whose shop
    // value is not 1 has pack2 in a regular chest.
    const auto* listed = dynamic_cast<const Core::ChestPack*>(&chestPack);
    const bool rareInRegularChest = chestType == ChestType::regular && listed && listed->shop != REGULAR_SHOP;
    return rareInRegularChest ? card.pack2 : card.pack1;
}

}  // namespace

Packs GetChestPacks(ChestType chestType, int chestLife, int forceQty) {
    // Portal mode is tested first and so overrides the chest type. forceQty matters only to the
    // selection at the end.
    if (Game::Instance->run->portalMode) return NamedPacks(PORTAL_PACK_NAMES);
    if (chestType == ChestType::anvil) return NamedPacks(ANVIL_PACK_NAMES);
    if (chestType == ChestType::anvilMagic) return NamedPacks(ANVIL_MAGIC_PACK_NAMES);
    if (chestType == ChestType::bone) return GetBoneChestPacks(chestLife);

    Packs packs;
    for (const auto* pack :
         Core::PlayerCardsController::GetChestPacks(chestType == ChestType::red, chestLife, forceQty)) {
        packs.push_back(Borrow(pack));
    }
    return packs;
}

Packs GetBoneChestPacks(int chestLife) {
    // A copy, since swords are added below: one played name and a count of 3 become that name and
    // two swords.
    std::vector<std::string> names = Game::Instance->run->playedCardNames;
    const int count = Core::GameUtil::GetOpenChestChoiceCount(ChestType::bone, chestLife);
    while (std::ssize(names) < count) names.emplace_back("sword");

    Packs packs;
    for (int i = 0; i < count; ++i)
        packs.push_back(std::make_shared<Core::SimpleChestPack>(Offer::Draw(names)));
    return packs;
}

int GetChestPackCardQuantity(ChestType chestType, const Core::Card& card, const Core::IChestPack& chestPack) {
    const Game& game = *Game::Instance;
    if (game.run->portalMode) return 1;
    // The bonuses add to the base: a kriss from an anvil starts at 2 and becomes 3 with
    // flyingDagger.
    int quantity = BaseQuantity(chestType, card, chestPack);
    if (card.replayFamily == "fire" && Core::HasFriend("fire")) ++quantity;
    if (card.name == "kriss" && Core::HasPowerDespiteSilence("flyingDagger")) ++quantity;
    // A bone chest can offer a card that no chest lists; its pack must not be empty.
    return std::max(quantity, 1);
}

std::vector<CardPackRendererList*> AddChestPacks(Node& parent, ChestType chestType, int chestLife,
                                                 int forceQty) {
    const bool firePower = Game::Instance->playerController->HasActivePower("firePower");
    std::vector<CardPackRendererList*> widgets;
    for (const auto& pack : GetChestPacks(chestType, chestLife, forceQty)) {
        const Core::Card* card = Core::Content().FindCardByName(pack->GetCardName());
        if (!card) continue;
        int quantity = GetChestPackCardQuantity(chestType, *card, *pack);
        // Taken off after the bonuses and never down to nothing: a fire card of 3 is offered as 2,
        // one of 1 stays 1.
        if (firePower && card->replayFamily == "fire" && quantity > 1) --quantity;

        auto& widget = parent.AddChild(card->name).Add<CardPackRendererList>();
        widget.SetData(*card, quantity);
        widgets.push_back(&widget);
    }
    return widgets;
}

void Grant(const CardPackRendererList& pack, float delay) {
    const Core::Run& run = *Game::Instance->run;
    Core::PlayerCardsController& cards = *Game::Instance->playerCardsController;
    int leftOutOfHand = 0;
    for (int copy = 0; copy < pack.Copies(); ++copy) {
        // Tested for each copy, as the one before may have taken the last place.
        const bool toHand =
            run.portalMode || std::ssize(run.hand) < Core::Constants::Instance->MAX_CARDS_IN_HAND;
        if (toHand) {
            cards.AddCardToHand(pack.Card(), Core::NEW_CARD);
        } else {
            ++leftOutOfHand;
        }
        // The deck gets what the hand did not: with a quantity of 3, 2 cards if one went to the
        // hand, else 3.
        cards.AddCardToDeck(pack.Card().name, Core::NEW_CARD, pack.Quantity() - (toHand ? 1 : 0));
    }
    CardFlight::Create<OpenChestPackAnim>().StartAnim(pack.Card(), leftOutOfHand + pack.Quantity() - 1,
                                                      delay);
}

void ShowGrantedCards() {
    const auto& views = *Renderer::LevelRenderer::Instance;
    Game::Instance->StartOnFloor(views.handRenderer->UpdateHand(true));
    views.deckRenderer->UpdateCardCount();
}

}  // namespace Vessa::UI::ChestOffers
