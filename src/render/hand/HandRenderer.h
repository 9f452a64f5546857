#pragma once

#include <vector>

#include "content/Card.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace Vessa::UI {
class CardRenderer;
}

namespace Vessa::Renderer {

/// Shows the current hand as a row of cards centred in its node's rectangle. The rules change the hand
/// first and then tell the view.
class HandRenderer : public Component {
public:
    /// Drops all views and deals the current hand.
    void Init();
    /// Slides the cards to their places and deals those without a view, from the deck or out of the
    /// last chest. It follows the hand if that changes meanwhile, and ends once the views of cards sent
    /// back to the deck have landed too, so that the views are then those of the hand.
    Routine UpdateHand(bool useOpenChestCoords = false);
    void Clean();

    /// `i` is its place in the drawing order; -1 puts it beneath the others.
    UI::CardRenderer& AddCard(Core::CardPtr card, int i = -1);
    void RemoveCard(const Core::CardPtr& card);
    void MoveCardToDeck(const Core::CardPtr& card);
    Routine AnimateReplaceCard(Core::CardPtr card, Core::CardPtr newCard);

    // Null when there is no such view. Indices count in order of creation.
    UI::CardRenderer* FindCardRenderer(const Core::CardPtr& card) const;
    UI::CardRenderer* GetCardRenderer(const Core::CardPtr& card) const { return FindCardRenderer(card); }
    UI::CardRenderer* GetCardRenderer(int i) const;
    /// Whether a card of the hand has no view yet because a deal that is under way is still to show it.
    bool IsToBeDealt(const Core::CardPtr& card) const;
    int IndexOf(const UI::CardRenderer* cardRenderer) const;
    const std::vector<UI::CardRenderer*>& CardRenderers() const { return _cardRenderers; }

    /// After a replay card, only cards that may follow it can be selected.
    void UpdateCardPlayability(UI::CardRenderer& cardRenderer);
    void UpdateAllCardsPlayability();
    void UpdateCardRenderers();
    void SetInteractionPermitted(bool permitted);

    float GetCardPosX(int i, int handSize) const;
    float GetSpace(int handSize) const;
    float GetCenterX() const { return node.LocalRect().Center().x; }

    void Update() override;

private:
    class DealUnderWay;

    void SlideToSlots();
    /// The index of the last card of the hand that has yet to be dealt; -1 when all are there.
    int NextCardToDeal() const;
    void Deal(int index, bool fromChest);
    bool Shows(const Core::CardPtr& card) const;

    std::vector<UI::CardRenderer*> _cardRenderers;
    /// The runs of `UpdateHand` that have yet to end.
    int _dealsUnderWay = 0;
    /// Those of `MoveCardToDeck`; each view leaves the list when its flight lands.
    std::vector<Tween> _returnFlights;
    Job _firstDeal;
};

}  // namespace Vessa::Renderer
