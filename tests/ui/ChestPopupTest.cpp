/*
 * Drives the chest and deck popups with clicks and simulated time, then compares what the popup
 * shows with what the run now owns. The fixture opens a chest, clicks packs and sums up the
 * choice, while the tests confirm, close or refresh. Each test begins with StartQuietRun, because
 * the helpers and the assertions read the current run. Card counts and pack sizes are stored
 * before the click that grants them, so the later comparison has a fixed base.
 */
#include "core/rules/Chests.h"
#include "support/game/PopupTest.h"
#include "ui/cards/CardFlight.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/cards/DeckCardPackRenderer.h"
#include "ui/cards/OpenChestPackAnim.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/DeckRenderer.h"
#include "ui/popups/ChestOffers.h"
#include "ui/popups/DeckPopupContent.h"
#include "ui/popups/OpenChestPopupContent.h"

namespace Vessa::Testing {
namespace {

using Core::ChestType;
using Core::GameUtil::OpenChest;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ChestPopup : public PopupTest {
protected:
    UI::OpenChestPopupContent& Chest() { return *Frame().openChestPopupContent; }
    // Looks the pack up again on each call, so an index stays usable after another chest has
    // replaced the offer. An index past the last pack makes at() throw.
    UI::CardPackRendererList& Pack(std::size_t index) { return *Chest().Packs().at(index); }

    // Returns once the content is up. A test that must act while the popup is still opening calls
    // OpenChest directly instead.
    void Open(ChestType type, int life) {
        OpenChest(type, life);
        Shown<UI::OpenChestPopupContent>();
    }
    // Clicks in the order given, and a repeated index is a second click on the same pack. Order
    // matters, since the oldest pick gives way first.
    void Pick(std::initializer_list<std::size_t> packs) {
        for (const std::size_t index : packs) Click(Pack(index).node);
    }
    /// Of the first three packs.
    std::vector<int> CopiesChosen() {
        // An unselected pack counts as 0 whatever its Copies() says. The offer must hold at least
        // three packs.
        std::vector<int> copies;
        for (std::size_t i = 0; i < 3; ++i) copies.push_back(Pack(i).Selected() ? Pack(i).Copies() : 0);
        return copies;
    }
    // Hand and deck are added together, so a granted card counts wherever it lands.
    static int CardsOwned() { return static_cast<int>(CurrentRun().hand.size() + CurrentRun().deck.size()); }
    // Asks for the offer without opening a popup, keeping its order and any repeated names.
    static Names OfferedNames(ChestType type, int life) {
        Names names;
        for (const auto& pack : UI::ChestOffers::GetChestPacks(type, life))
            names.push_back(pack->GetCardName());
        return names;
    }
};

TEST_F(ChestPopup, PicksGoToHandAndDeckAndTheOldestGivesWay) {
    StartQuietRun();
    GivenBoard({{"chest"}, {"wall", "skelet"}, {"wall"}});
    const int owned = CardsOwned();
    Take(0);
    Shown<UI::OpenChestPopupContent>();
    Shot("popup-chest");

    Pick({0});
    // One pick is not enough to confirm this chest.
    EXPECT_FALSE(Chest().confirmButton.node.ActiveSelf());
    // Two picks fit. The third pushes out pack 0, the oldest, which gives 0, 1, 1.
    Pick({1, 2});
    EXPECT_THAT(CopiesChosen(), ElementsAre(0, 1, 1));
    StepFor(0.3f);
    Shot("popup-chest-chosen");

    // The later pick is listed first because it ends up at the front of the hand, ahead of the two
    // swords already there.
    const Names picked{Pack(2).Card().name, Pack(1).Card().name};
    const int granted = Pack(1).Quantity() + Pack(2).Quantity();
    Click(Chest().confirmButton.node);
    StepFor(0.5f);
    Shot("chest-flight");
    StepFor(3);

    EXPECT_THAT(HandNames(), ElementsAre(picked[0], picked[1], "sword", "sword"));
    EXPECT_EQ(CardsOwned(), owned + granted);
    // The deck's counter shows hand and deck together, not the deck alone.
    EXPECT_EQ(Views().deckRenderer->cardCountValueText.text, std::to_string(owned + granted));
    EXPECT_TRUE(Scene::FindAll<UI::CardFlight>(true).empty());
}

TEST_F(ChestPopup, AMemoryAllowsTwoCopiesOfAPack) {
    StartQuietRun(
        {.memories = {"doublePack", "one_more_pack", "one_more_pack_2"}, .friends = {"choiceChest"}});
    Open(ChestType::regular, 3);

    // Three picks fit in this run, and two of them may be the same pack.
    Pick({0, 0, 1});
    EXPECT_THAT(CopiesChosen(), ElementsAre(2, 1, 0));
    StepFor(0.3f);
    Shot("popup-chest-crowded");
    // A fourth pick takes one copy from pack 0, the oldest choice, so 2, 1, 0 becomes 1, 1, 1.
    Pick({2});
    EXPECT_THAT(CopiesChosen(), ElementsAre(1, 1, 1));
    // The two clicks end with pack 0 cleared instead of holding more copies, and pack 1 has given
    // way too, so 1, 1, 1 becomes 0, 0, 1.
    Pick({0, 0});
    EXPECT_THAT(CopiesChosen(), ElementsAre(0, 0, 1));
}

TEST_F(ChestPopup, ItsPacksAreLinkedForDirectionalNavigationAroundTheCloseControl) {
    StartQuietRun({.memories = {"one_more_pack"}});
    Open(ChestType::regular, 2);
    const auto& packs = Chest().Packs();
    ASSERT_EQ(packs.size(), 4u) << "a row of even length tells which of its middles is meant";
    const UI::ManualNavigationItem& close = Frame().closeNavigationItem;

    for (std::size_t i = 0; i < packs.size(); ++i) {
        EXPECT_EQ(packs[i]->downItem.Get(), &close) << i;
        // The row does not wrap: its ends have no neighbour. The test for the end comes first, so
        // no index outside the row is read.
        EXPECT_EQ(packs[i]->leftItem.Get(), i == 0 ? nullptr : packs[i - 1]) << i;
        EXPECT_EQ(packs[i]->rightItem.Get(), i + 1 == packs.size() ? nullptr : packs[i + 1]) << i;
    }
    // With four packs, (4 - 1) / 2 is 1, the left of the two middles. Halving the size would give
    // 2, and an odd row could not tell the two apart.
    EXPECT_EQ(close.upItem.Get(), packs[(packs.size() - 1) / 2]);
    EXPECT_EQ(close.leftItem.Get(), packs.front());
    EXPECT_EQ(close.rightItem.Get(), packs.back());
    EXPECT_EQ(close.downItem.Get(), nullptr);
}

TEST_F(ChestPopup, ClosedEarlyWithAFullHandItGrantsThePicksToTheDeckOnce) {
    StartQuietRun();
    // A full hand leaves no room for the picks, so they have to go to the deck.
    GivenHand(Names(static_cast<std::size_t>(Core::Constants::Instance->MAX_CARDS_IN_HAND), "axe"));
    const Names hand = HandNames();
    const int owned = CardsOwned();
    Open(ChestType::regular, 2);
    // A single pick, too few to confirm a regular chest, is still granted on closing.
    Pick({0});
    const int granted = Pack(0).Quantity();

    Click(Frame().closeButtonButton.node);
    // Closes a second time after the button. Granting twice would raise the count by twice the
    // pack's quantity.
    Frame().Close();

    EXPECT_EQ(HandNames(), hand);
    EXPECT_EQ(CardsOwned(), owned + granted);
}

TEST_F(ChestPopup, ASecondChestWaitsForTheFirst) {
    StartQuietRun();
    const int owned = CardsOwned();
    Open(ChestType::anvil, 1);
    Pick({1});
    Shot("popup-anvil");
    // Requested while the first chest is still open. The pick and the icon checked below must stay
    // those of the first.
    OpenChest(ChestType::red, 1, {.refresh = false});
    StepFor(1);
    EXPECT_THAT(CopiesChosen(), ElementsAre(0, 1, 0));
    EXPECT_EQ(Frame().IconPath(5), "popup_57");

    Click(Chest().confirmButton.node);
    Shown<UI::OpenChestPopupContent>();
    Shot("popup-chest-red");

    // The two cards come from the anvil pick alone; opening the red chest grants nothing by
    // itself.
    EXPECT_EQ(CardsOwned(), owned + 2);
    EXPECT_THAT(CopiesChosen(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Frame().IconPath(4), "popup_4");
    // The refresh option given with the waiting request still holds when its turn comes.
    EXPECT_FALSE(Chest().refreshButton.node.ActiveSelf());
}

TEST_F(ChestPopup, ClosedWhileOpeningItNeverAppears) {
    StartQuietRun();
    OpenChest(ChestType::regular, 2);
    // One step opens the popup but leaves it in the middle of opening, which is the moment to
    // close it. The content must not turn active afterwards.
    Step();
    ASSERT_TRUE(PopupOpen());
    Frame().Close();
    StepFor(1);
    EXPECT_FALSE(Chest().node.ActiveSelf());
}

TEST_F(ChestPopup, OffersAndPackSizesFollowTheRun) {
    StartQuietRun({.friends = {"fire"}});
    CurrentRun().playedCardNames = {"axe"};
    const Names bone = OfferedNames(ChestType::bone, 1);
    // The played axe fills one slot of the bone chest and swords fill the rest.
    EXPECT_EQ(std::ranges::count(bone, "axe"), 1);
    EXPECT_EQ(std::ranges::count(bone, "sword"), Core::Constants::Instance->DAMAGED_CHEST_PACKS_COUNT - 1);

    Core::Card card{.name = "ember", .pack1 = 3, .pack2 = 5};
    Core::ChestPack pack;
    // Captures by reference, so later changes to the card, such as its family, count in the next
    // call.
    const auto size = [&](ChestType type, int shop) {
        pack.shop = shop;
        return UI::ChestOffers::GetChestPackCardQuantity(type, card, pack);
    };
    // Shop 1 takes pack1 and shop 2 takes pack2, but a bone chest stays at pack1 even in shop 2.
    EXPECT_EQ(size(ChestType::regular, 1), 3);
    EXPECT_EQ(size(ChestType::regular, 2), 5);
    EXPECT_EQ(size(ChestType::bone, 2), 3);
    EXPECT_EQ(size(ChestType::red, 2), 5);
    card.replayFamily = "fire";
    EXPECT_EQ(size(ChestType::anvilMagic, 1), 3);

    // Set last, because it changes the rules for the whole run: the red pack that held 5 now holds
    // 1, and the offer is a fixed list in a fixed order.
    CurrentRun().portalMode = true;
    EXPECT_EQ(size(ChestType::red, 2), 1);
    EXPECT_THAT(OfferedNames(ChestType::red, 1), ElementsAre("sword", "axe", "fireball", "shield", "arrow"));
}

TEST_F(ChestPopup, CardsOfAChestOnAWiderFloorStartFromVessa) {
    StartQuietRun();
    Views().nextChestOpeningCoords = {4, 0};
    EXPECT_LT(UI::OpenChestPackAnim::GetT0().x, SCREEN_SIZE.x / 4);
}

TEST_F(ChestPopup, AVideoRefreshesTheOfferOnceAndOnlyWhileItIsOpen) {
    StartQuietRun();
    Open(ChestType::regular, 2);
    Pick({0, 1});
    Click(Chest().refreshButton.node);
    // The refresh takes effect some time after the click, so the test steps until the button goes.
    // The new offer starts with nothing chosen.
    ASSERT_TRUE(StepUntil([&] { return !Chest().refreshButton.node.ActiveSelf(); }));
    EXPECT_EQ(Chest().SelectedCardPackRenderersCount(), 0);
    EXPECT_FALSE(Chest().confirmButton.node.ActiveSelf());
    EXPECT_EQ(Preferences::GetInt("unlock_ad_count"), 1);

    Frame().Close();
    StepFor(1);
    Open(ChestType::regular, 2);
    Click(Chest().refreshButton.node);
    // If the video had already ended here, the rest would not test a late ending.
    ASSERT_TRUE(Chest().refreshButton.node.ActiveSelf()) << "the video is still running";
    Frame().Close();
    // The next chest is requested while that video is pending. Its ending must not use up the
    // refresh of the new popup.
    OpenChest(ChestType::regular, 2);
    StepFor(6);
    EXPECT_TRUE(Chest().refreshButton.node.ActiveInHierarchy());
}

TEST_F(ChestPopup, TheDeckShowsAStackForEachNameAndOffersOneExtraChest) {
    StartQuietRun();
    Click(Views().deckRenderer->node);
    auto& deck = Shown<UI::DeckPopupContent>();
    std::map<std::string, int> stacks;
    // A second stack for a name would overwrite the first, and its quantity would no longer match
    // the expected total.
    for (const auto* stack : deck.cardPackRenderers) stacks[stack->Card().name] = stack->Quantity();
    EXPECT_THAT(stacks, UnorderedElementsAre(std::pair("sword", 5), std::pair("axe", 1)));
    Shot("popup-deck");

    Click(deck.getButton.node);
    Shown<UI::OpenChestPopupContent>();
    EXPECT_FALSE(Chest().refreshButton.node.ActiveSelf());
    Click(Frame().closeButtonButton.node);
    Settle();

    Click(Views().deckRenderer->node);
    // The extra chest was used up above, so the reopened deck no longer offers it.
    EXPECT_FALSE(Shown<UI::DeckPopupContent>().getButton.node.ActiveSelf());
}

TEST_F(ChestPopup, TheStacksOfADeckOfAnySizeLieApartWithinThePopup) {
    StartQuietRun();
    for (const std::size_t names : {0u, 9u, 20u, 40u}) {
        SCOPED_TRACE(names);
        Names cards = Content().GetCardNames();
        // Needs at least 40 card names in the content; resize would pad a shorter list with empty
        // names.
        cards.resize(names);
        cards.insert(cards.end(), 14, "sword");
        // Every third name gets two more copies: for 9 names those at 0, 3 and 6, making 9 + 14 +
        // 6 = 29 cards. The string is copied first because insert must not be given a reference
        // into the vector it grows.
        for (std::size_t i = 0; i < names; i += 3) cards.insert(cards.end(), 2, std::string(cards[i]));
        GivenDeck(cards);
        Click(Views().deckRenderer->node);
        auto& deck = Shown<UI::DeckPopupContent>();

        std::vector<Rect> taken;
        for (const auto* stack : deck.cardPackRenderers) {
            const Rect area = stack->faces.Require("hitArea").WorldRect();
            // With two opposite corners inside, the whole rectangle is inside.
            EXPECT_TRUE(deck.node.WorldRect().Contains(area.min) && deck.node.WorldRect().Contains(area.max));
            for (const Rect& other : taken) {
                // Relies on the order of the stacks, left to right and then downwards: a later one
                // must lie right of an earlier one or below it.
                EXPECT_TRUE(area.min.x >= other.max.x || area.max.y <= other.min.y) << stack->node.name;
            }
            taken.push_back(area);
        }
        Hover(deck.cardPackRenderers.back()->faces.Require("hitArea"));
        EXPECT_TRUE(deck.infoPanel.textLine3.node.ActiveSelf());
        Shot(fmt::format("popup-deck-{}", names));
        Click(Frame().closeButtonButton.node);
    }
}

}  // namespace
}  // namespace Vessa::Testing
