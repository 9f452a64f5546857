#pragma once

#include <vector>

#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class CardPackRenderer;
class DeckCardPackRenderer;
class InfoPanel;
class SimpleManualNavigationItem;

/// All the cards in the deck and the hand, and once a run the offer of a chest for a video.
class DeckPopupContent : public AbstractPopupContent {
public:
    DeckPopupContent();

    Node& cardPackList;
    InfoPanel& infoPanel;
    Button& getButton;
    SimpleManualNavigationItem& closeButton;
    /// In reading order.
    std::vector<DeckCardPackRenderer*> cardPackRenderers;

    void GetMoreCard();

    void OnEnable() override;
    void OnPopupClose() override;

private:
    void BuildStacks();
    void SpreadStacks();
    void OnMouseOverCardPack(CardPackRenderer& stack, bool over);
    void OpenExtraChest();
};

}  // namespace Vessa::UI
