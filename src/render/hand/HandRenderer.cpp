/*
 * Keeps one card view for each card of the hand and animates the cards as they are dealt, moved,
 * replaced or sent back. UpdateHand is the core: a coroutine that compares the hand with the
 * views, slides those that exist and deals the missing ones one by one. Several deals may overlap,
 * and the hand may change during any wait, so each round looks at the hand afresh. The list of
 * views is in order of creation, not of the hand, so views are looked up by their card.
 */
#include "render/hand/HandRenderer.h"

#include "content/DataManager.h"
#include "core/rules/Cards.h"
#include "flow/Game.h"
#include "flow/GlobalControl.h"
#include "flow/TutorialController.h"
#include "foundation/Collections.h"
#include "render/LevelRenderer.h"
#include "ui/Widgets.h"
#include "ui/cards/CardRenderer.h"
#include "ui/cards/OpenChestPackAnim.h"
#include "ui/hud/DeckRenderer.h"

namespace Vessa::Renderer {
namespace {

using Core::CardPtr;
using Core::Game;
using UI::CardRenderer;

constexpr float CARD_WIDTH = UI::Theme::CARD_SIZE.x;
// Upper limit of the gap between neighbouring cards; a full hand gets a smaller or negative one
// from GetSpace.
constexpr float MAX_SPACE = 14;
constexpr float DRAW_DURATION = 0.28f;
constexpr float MOVE_DURATION = 0.2f;
constexpr float PAUSE_AFTER_SWIPE = 0.12f;
constexpr float PAUSE_BETWEEN_DRAWS = 0.09f;
constexpr float SCALE_IN_CHEST = 0.33f;
// Longer than the waits of a deal of one card, 0.12 + 0.09 = 0.21 seconds.
constexpr float RETURN_TO_DECK_DURATION = 0.3f;
constexpr float REPLACE_MOVE_Y = -30;
constexpr float REPLACE_MOVE_DURATION = 0.25f;
constexpr float REPLACE_DELAY = 0.5f;

/// Empty without a run.
const std::vector<CardPtr>& Hand() {
    // Static, so that the returned reference stays valid when there is no run.
    static const std::vector<CardPtr> none;
    const Core::Run* run = Game::Instance->run.get();
    return run ? run->CurrentHand() : none;
}

int HandSize() {
    return static_cast<int>(Hand().size());
}

}  // namespace

void HandRenderer::Init() {
    Clean();
    _firstDeal = StartTask(UpdateHand());
}

void HandRenderer::Clean() {
    // Cancelled first, so that the old deal cannot add views to the emptied list. The count of
    // deals is left alone, since each deal's guard takes back its own share.
    _firstDeal.Cancel();
    node.DestroyChildren();
    _cardRenderers.clear();
    _returnFlights.clear();
}

/// Counts a deal for as long as it runs, though it may be cancelled at any wait, or outlive the view.
class HandRenderer::DealUnderWay {
public:
    explicit DealUnderWay(HandRenderer& hand) : _hand(&hand) { ++hand._dealsUnderWay; }
    // A copy would lower the count a second time.
    DealUnderWay(const DealUnderWay&) = delete;
    DealUnderWay& operator=(const DealUnderWay&) = delete;
    ~DealUnderWay() {
        // The handle is empty once the view is gone, and then there is no count left to lower.
        if (_hand) --_hand->_dealsUnderWay;
    }

private:
    Handle<HandRenderer> _hand;
};

Routine HandRenderer::UpdateHand(bool useOpenChestCoords) {
    const DealUnderWay deal(*this);
    // A copy, because Hand() refers to the live list and could not show a change by comparison
    // with itself.
    std::vector<CardPtr> laidOut = Hand();
    SlideToSlots();
    co_await Seconds(PAUSE_AFTER_SWIPE);
    while (true) {
        // The hand may have changed during the last wait, and with it the number of slots and the
        // place of each card.
        if (laidOut != Hand()) {
            laidOut = Hand();
            SlideToSlots();
        }
        // No wait lies between finding the card and adding its view, so two overlapping deals
        // cannot both show it.
        if (const int next = NextCardToDeal(); next >= 0) {
            Deal(next, useOpenChestCoords);
            co_await Seconds(PAUSE_BETWEEN_DRAWS);
        } else if (std::ranges::any_of(_returnFlights, &Tween::IsPlaying)) {
            // The views of cards sent back stay in the list until they reach the deck, which a deal of one
            // card does not outlast.
            co_await NextFrame();
        } else {
            break;
        }
    }
    // Reached only when the deal runs to its end; a cancelled one reports nothing.
    Game::Instance->tutorialController->OnAction(
        Core::TutorialController::StateType::HAND_UPDATE_AFTER_PLAY_CARD);
}

void HandRenderer::SlideToSlots() {
    int i = 0;
    for (const CardPtr& card : Hand()) {
        if (CardRenderer* view = FindCardRenderer(card))
            view->SlideTo({GetCardPosX(i, HandSize()), 0}, MOVE_DURATION);
        // Counts cards without a view too, which leaves their slots free for the deal.
        ++i;
    }
}

bool HandRenderer::Shows(const CardPtr& card) const {
    return std::ranges::any_of(_cardRenderers, [&](const CardRenderer* view) {
        // While a replacement is being animated, the view still holds the old card though the hand
        // may already hold the new one. Without the second test, a deal would add another view for
        // it.
        return view->card == card || view->replacement == card;
    });
}

bool HandRenderer::IsToBeDealt(const CardPtr& card) const {
    return _dealsUnderWay > 0 && Utility::Contains(Hand(), card) && !Shows(card);
}

int HandRenderer::NextCardToDeal() const {
    // Goes from the end of the hand to its start. As AddCard puts each new view beneath the others
    // by default, cards further left lie lower. A fresh hand of three is dealt as 2, 1, 0, so view
    // 0 then shows the last card.
    for (int i = HandSize() - 1; i >= 0; --i) {
        if (!Shows(Hand()[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

void HandRenderer::Deal(int index, bool fromChest) {
    CardRenderer& view = AddCard(Hand()[static_cast<std::size_t>(index)]);
    if (fromChest) {
        view.node.SetWorldPosition(UI::OpenChestPackAnim::GetT0());
    } else {
        // Without a chest, the card grows from nothing at the left edge of the row.
        view.node.At(node.LocalRect().min.x, 0);
    }
    Tweens::Scale(view.node, 1.0f, DRAW_DURATION).From(Vec2(fromChest ? SCALE_IN_CHEST : 0));
    view.SlideTo({GetCardPosX(index, HandSize()), 0}, DRAW_DURATION);
    UI::PlaySound("card_draw");
}

CardRenderer& HandRenderer::AddCard(CardPtr card, int i) {
    auto& view = node.AddChild(card->name).Add<CardRenderer>();
    view.node.SetSiblingIndex(std::max(i, 0));
    // The card must be in place before UpdateCardPlayability reads it below; the name was taken
    // before the move.
    view.SetData(std::move(card));
    // SetInteractionPermitted reaches just the views that exist when it is called, so a new one
    // has to fetch the current state.
    view.SetInteractionPermitted(LevelRenderer::Instance->IsInteractionPermitted());
    _cardRenderers.push_back(&view);
    UpdateCardPlayability(view);
    return view;
}

void HandRenderer::RemoveCard(const CardPtr& card) {
    CardRenderer* view = FindCardRenderer(card);
    if (!view) return;
    // Leaves the list before its node is destroyed, so that the list holds no dangling pointer.
    std::erase(_cardRenderers, view);
    view->node.Destroy();
}

void HandRenderer::MoveCardToDeck(const CardPtr& card) {
    CardRenderer* view = FindCardRenderer(card);
    if (!view) return;
    view->node.hittable = false;
    // A slide still under way would pull against the flight to the deck.
    Tweens::KillAll(view->node);
    Tweens::Scale(view->node, 0.0f, RETURN_TO_DECK_DURATION);
    std::erase_if(_returnFlights, [](const Tween& flight) { return !flight.IsPlaying(); });
    // The view stays in the list during the flight. The callback keeps its own copy of the card
    // and looks the view up again, so it does nothing if the view has been removed meanwhile.
    _returnFlights.push_back(Tweens::MoveWorld(view->node,
                                               LevelRenderer::Instance->deckRenderer->node.WorldPosition(),
                                               RETURN_TO_DECK_DURATION)
                                 .OnComplete([this, card] { RemoveCard(card); }));
}

Routine HandRenderer::AnimateReplaceCard(CardPtr card, CardPtr newCard) {
    CardRenderer* view = FindCardRenderer(card);
    if (!view) {
        // The deal shows the new card in its place.
        if (!IsToBeDealt(newCard)) Log::Error("Card renderer not found ; {}", card->name);
        co_return;
    }
    // Set before the animation starts, so that Shows counts the new card at once. The face changes
    // after 0.25 seconds, when the card has moved out, and the whole sequence takes 0.25 + 0.5 +
    // 0.25 = 1 second.
    view->replacement = std::move(newCard);
    co_await Tweens::Sequence(*view)
        .Append(Tweens::MoveY(view->node, REPLACE_MOVE_Y, REPLACE_MOVE_DURATION))
        .AppendCallback([view] {
            // Taking the replacement out of the view ends the time in which it stands for two
            // cards.
            if (view->replacement) view->SetData(std::exchange(view->replacement, nullptr));
            view->UpdateRenderer();
            view->wetParticles.SetActive(true);
        })
        .AppendInterval(REPLACE_DELAY)
        .AppendCallback([view] { view->wetParticles.SetActive(false); })
        .Append(Tweens::MoveY(view->node, 0, REPLACE_MOVE_DURATION));
}

CardRenderer* HandRenderer::FindCardRenderer(const CardPtr& card) const {
    // Compares the card itself, not a pending replacement; a new card is found here once the swap
    // is done.
    const auto found = std::ranges::find(_cardRenderers, card, &CardRenderer::card);
    return found == _cardRenderers.end() ? nullptr : *found;
}

CardRenderer* HandRenderer::GetCardRenderer(int i) const {
    return i >= 0 && i < std::ssize(_cardRenderers) ? _cardRenderers[static_cast<std::size_t>(i)] : nullptr;
}

int HandRenderer::IndexOf(const CardRenderer* cardRenderer) const {
    return Utility::IndexOf(_cardRenderers, cardRenderer);
}

void HandRenderer::UpdateCardPlayability(CardRenderer& cardRenderer) {
    const std::string& replayed = Game::Instance->run->replayCardPlayedThisTurn;
    const Core::Card* played = Core::Content().FindCardByName(replayed);
    // If the name finds no card, every card can be selected.
    cardRenderer.SetSelectable(!played || Core::GameUtil::IsReplayable(*played, *cardRenderer.card));
}

void HandRenderer::UpdateAllCardsPlayability() {
    for (CardRenderer* view : _cardRenderers) UpdateCardPlayability(*view);
}

void HandRenderer::UpdateCardRenderers() {
    for (CardRenderer* view : _cardRenderers) view->UpdateRenderer();
}

void HandRenderer::SetInteractionPermitted(bool permitted) {
    for (CardRenderer* view : _cardRenderers) view->SetInteractionPermitted(permitted);
}

float HandRenderer::GetSpace(int handSize) const {
    // One card has no gap, and the division below would be by zero.
    if (handSize < 2) return 0;
    const auto count = static_cast<float>(handSize);
    // In a row 500 wide with cards of 100, three cards would have gaps of 100, cut to 14. Six get
    // (500 - 600) / 5 = -20, so they overlap and still fill the row exactly.
    return std::min(MAX_SPACE, (node.LocalRect().Size().x - CARD_WIDTH * count) / (count - 1));
}

float HandRenderer::GetCardPosX(int i, int handSize) const {
    // Counted in slots from the centre: four cards stand at -1.5, -0.5, 0.5 and 1.5.
    const float fromMiddle = static_cast<float>(i) - static_cast<float>(handSize - 1) / 2;
    return GetCenterX() + fromMiddle * (CARD_WIDTH + GetSpace(handSize));
}

void HandRenderer::Update() {
    if (!GlobalControl::DeveloperKeyDown(Key{'u'})) return;
    StartTask(UpdateHand());
    Log::Info("manual hand update");
}

}  // namespace Vessa::Renderer
