/*
 * Plays with the cards in hand through pointer and game calls, and checks where their views lie,
 * which one is on top and which can be chosen. The run's hand is the truth, and the views have to
 * follow it. Views move and load over time, so the tests step the game for a while, or until a
 * condition holds, before they look. Some tests also take pictures of the hand.
 */
#include "core/PlayerCardsController.h"
#include "render/board/BoardCell.h"
#include "render/board/BoardRenderer.h"
#include "render/hand/HandRenderer.h"
#include "support/game/PopupTest.h"
#include "ui/cards/CardRenderer.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/EndTurnbutton.h"

namespace Vessa::Testing {
namespace {

class Hand : public PopupTest {
protected:
    static Renderer::HandRenderer& View() { return *Views().handRenderer; }
    // The index counts cards in the run's hand, not child nodes, whose order changes with what is
    // drawn on top. The card must already have a view.
    static UI::CardRenderer& CardView(std::size_t index) {
        return *View().FindCardRenderer(CurrentRun().hand.at(index));
    }

    /// One view for each card, each in its slot and within the pointer's reach.
    static void ExpectLaidOut() {
        const int count = static_cast<int>(CurrentRun().hand.size());
        // Stops here on a mismatch, because the loop looks up a view for each card and
        // dereferences it.
        ASSERT_EQ(std::ssize(View().CardRenderers()), count);
        for (int i = 0; i < count; ++i) {
            const Node& card = CardView(static_cast<std::size_t>(i)).node;
            EXPECT_NEAR(card.position.x, View().GetCardPosX(i, count), 0.01f) << i;
            // Positions count from the middle of the hand: a card 120 wide at x = 300 reaches 360,
            // which may not exceed half the hand's width. The absolute value covers both edges.
            EXPECT_LE(std::abs(card.position.x) + card.size.x / 2, View().node.size.x / 2 + 0.01f) << i;
            EXPECT_TRUE(Input::PointOn(card)) << i;
        }
    }
};

TEST_F(Hand, HandsOfEverySizeFitAndCanBeClicked) {
    StartRun();
    const Names cards{"sword", "fireball", "potion",    "arrow", "shield",
                      "words", "discus",   "swordGold", "time",  "kriss"};
    for (const int count : {1, 5, 10}) {
        GivenHand({cards.begin(), cards.begin() + count});
        StepFor(0.5f);
        ExpectLaidOut();
        Shot(fmt::format("hand-{}", count));
    }
    // Uses the ten cards left by the last pass. The flags are set directly on the cards, so the
    // views have to be told to update.
    CurrentRun().hand[3]->burning = true;
    CurrentRun().hand[7]->wet = true;
    View().UpdateCardRenderers();
    Select("fireball");
    Hover(CardView(3).node);
    StepFor(0.4f);
    Shot("hand-hover");
}

TEST_F(Hand, TheCardPointedAtIsDrawnOverTheChosenOneUntilThePointerLeaves) {
    StartQuietRun();
    GivenHand({"sword", "fireball", "arrow", "axe", "spear", "potion", "kriss", "shield", "words", "time"});
    StepFor(0.5f);
    // The last child is drawn after its siblings and therefore over them.
    const auto onTop = [] { return &View().node.Child(View().node.ChildCount() - 1); };
    Select("arrow");
    // The cards on both sides of the chosen arrow, which has index 2.
    for (const std::size_t neighbour : {1, 3}) {
        Hover(CardView(neighbour).node);
        StepFor(0.3f);
        EXPECT_EQ(onTop(), &CardView(neighbour).node) << neighbour;
    }
    // Moves the pointer off the hand, after which the chosen card must come back to the top.
    Hover(Views().endTurnButton->node);
    StepFor(0.3f);
    EXPECT_EQ(onTop(), &CardView(2).node);
}

// The tiles of the nearest lane come down close to the hand, and a card about to be played there must not
// cover them.
TEST_F(Hand, ASelectedCardLeavesTheTilesOfTheBoardInSight) {
    StartRun();
    const Names cards{"sword", "fireball", "arrow", "axe", "spear", "potion", "kriss", "shield", "words"};
    for (const int lanes : {2, 3, 4, 5, 6}) {
        // Builds as many lanes as the case asks for, each with two creatures.
        GivenBoard(std::vector<Names>(static_cast<std::size_t>(lanes), Names{"skelet", "skelet"}));
        GivenHand(cards);
        const Core::Floor& floor = *CurrentRun().CurrentFloor();
        for (const std::string& card : cards) {
            Select(card);
            StepFor(0.5f);
            for (int lane = 0; lane < floor.size; ++lane) {
                for (int row = 0; row < floor.action; ++row) {
                    const Node& tile =
                        Views().boardRenderer->GetCellAt(lane, row, floor)->node.Require("ground");
                    // Takes a point of the tile through the world to the screen, where the pointer
                    // test works.
                    const Affine toScreen = Camera::WorldToScreenMapping() * tile.LocalToWorld();
                    // Points in the lower half of the painted tile, which leans within its picture.
                    for (const Vec2 within : {Vec2(0.45f, 0.3f), Vec2(0.6f, 0.3f), Vec2(0.75f, 0.35f)}) {
                        const Node* hit = Input::HitAt(toScreen * tile.LocalRect().At(within));
                        // Nothing under the point is fine too. The message reads `hit` just on
                        // failure, when it cannot be null.
                        EXPECT_FALSE(hit && hit->IsUnder(View().node))
                            << hit->Path() << " covers cell " << lane << "," << row << " of " << lanes
                            << " lanes while " << card << " is chosen";
                    }
                }
            }
        }
        Shot(fmt::format("selected-{}-lanes", lanes));
    }
}

TEST_F(Hand, TheDealFollowsAHandThatChangesMeanwhile) {
    StartQuietRun();
    Core::PlayerCardsController& cards = *Game().playerCardsController;
    for (int i = 0; i < 5; ++i) cards.AddCardToHand(*Content().FindCardByName("axe"));
    const Job deal = cards.UpdateHandView();
    // Waits for the middle of the deal: three of five cards have views when three cards are taken
    // away.
    ASSERT_TRUE(StepUntil([] { return View().CardRenderers().size() == 3; }));

    for (int i = 0; i < 3; ++i) cards.RemoveCardFromHand(CurrentRun().hand.front());
    // The running deal must still finish, and leave two views for the two cards that remain.
    ASSERT_TRUE(StepUntil([&] { return deal.Done(); }));
    StepFor(0.5f);
    ExpectLaidOut();
}

TEST_F(Hand, AReplacedCardKeepsItsViewThoughADealRuns) {
    StartQuietRun();
    // Remembered before the replacement, to show later that the same view now carries the new
    // card.
    const UI::CardRenderer* view = &CardView(0);
    Game().StartOnFloor(Game().playerCardsController->ReplaceHandCard(CurrentRun().hand[0], "poison"));
    // Starts a deal while the replacement may still be running; it must not create a second view
    // for that card.
    Game().playerCardsController->UpdateHandView();
    StepFor(1.5f);

    EXPECT_EQ(&CardView(0), view);
    EXPECT_EQ(view->card->name, "poison");
    ExpectLaidOut();
}

TEST_F(Hand, OnlyPlayableCardsSelectAndOnlyWhileTheGateIsOpen) {
    StartQuietRun();
    GivenHand({"sword", "arrow"});
    // Leaves the sword playable and the arrow not. The views learn of it through the update that
    // follows.
    CurrentRun().replayCardPlayedThisTurn = "sword";
    View().UpdateAllCardsPlayability();
    const auto selected = [] { return Game().playerCardsController->SelectedCardRenderer(); };

    // A card that cannot be played is not chosen; the click opens the info panel instead.
    Click(CardView(1).node);
    EXPECT_FALSE(selected());
    EXPECT_TRUE(Views().infoPanel->node.ActiveSelf());
    Click(CardView(0).node);
    EXPECT_EQ(selected(), &CardView(0));
    // A second click on the chosen card lets go of it.
    Click(CardView(0).node);
    EXPECT_FALSE(selected());

    // While interaction is not permitted, a playable card ignores the click, and hovering must not
    // bring up the info panel.
    Views().SetInteractionPermitted(false);
    Hover(CardView(1).node);
    Click(CardView(0).node);
    EXPECT_FALSE(selected());
    EXPECT_FALSE(Views().infoPanel->node.ActiveSelf());
}

TEST_F(Hand, TheFrameTellsTheKindOfCard) {
    using Core::Card;
    StartQuietRun();
    auto& face = Views().gameUI->AddChild("face").Add<UI::CardRenderer>();
    // The cases settle which property wins: magic over self, self over weapon, temporary over
    // boomerang. Cards named `words` and `reflect` have their own frame, even where a damage type
    // is set.
    const std::pair<Card, std::string> cases[] = {
        {{.name = "sword", .damageType = Card::DamageType::weapon}, "c_b_weapon"},
        {{.name = "sword", .range = Card::Range::self, .damageType = Card::DamageType::weapon}, "c_b_self"},
        {{.name = "sword", .range = Card::Range::self, .damageType = Card::DamageType::magic}, "c_b_magic"},
        {{.name = "sword", .boomerang = true}, "c_b_normal_boomrang"},
        {{.name = "sword", .boomerang = true, .temporary = true}, "c_b_normal_temp"},
        {{.name = "words", .damageType = Card::DamageType::magic}, "c_b_words"},
        {{.name = "reflect"}, "c_b_reflect"},
    };
    for (const auto& [card, frame] : cases) {
        face.SetDefinition(card);
        ASSERT_TRUE(StepUntil([&] { return face.backgroundImage.sprite != nullptr; }, 1)) << frame;
        EXPECT_EQ(face.backgroundImage.sprite, Assets::Find<Sprite>(frame)) << frame;
        // The sword shows its picture, `words` shows text in its place, and `reflect` shows
        // neither.
        EXPECT_EQ(face.contentImage.Enabled(), card.name == "sword");
        EXPECT_EQ(face.text.ActiveSelf(), card.name == "words");
    }
}

}  // namespace
}  // namespace Vessa::Testing
