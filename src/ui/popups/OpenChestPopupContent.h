#pragma once

#include <vector>

#include "core/rules/Chests.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class CardPackRendererList;
class InfoPanel;

/// An opened chest: the player picks as many packs as it has life, and gets them when it closes.
class OpenChestPopupContent : public AbstractPopupContent {
public:
    using ChestType = Core::ChestType;
    using BehaviourOnClose = Core::BehaviourOnClose;

    OpenChestPopupContent();

    Text& actionInfoText;
    Node& cardPackList;
    InfoPanel& cardInfoPanel;
    Button& confirmButton;
    Button& refreshButton;

    /// `refresh` offers new packs for a video.
    void SetData(ChestType chestType, int chestLife, BehaviourOnClose behaviourOnClose, bool refresh);
    const std::vector<CardPackRendererList*>& Packs() const { return _packs; }
    /// Copies chosen so far.
    int SelectedCardPackRenderersCount() const;
    void RefreshCard();

    std::string GetImagePath(int image) const override;
    std::string GetTitleKey(const Core::Popup& popup) const override;
    void OnPopupClose() override;

private:
    bool IsAnvil() const { return _chestType == ChestType::anvil || _chestType == ChestType::anvilMagic; }
    void OfferPacks();
    void OnCardPackRendererListClicked(CardPackRendererList& list);
    void OnCardPackRendererListMouseOver(CardPackRendererList& list, bool over);
    /// Takes one more copy of the pack or, when it has all it may, none.
    void CycleChoice(CardPackRendererList& list);
    void Unselect(CardPackRendererList& list);
    void UpdateConfirmButton();
    void UpdateActionInfoText();

    ChestType _chestType = ChestType::regular;
    int _chestLife = 0;
    BehaviourOnClose _behaviourOnClose = BehaviourOnClose::none;
    int _cardPacksToSelect = 0;
    int _maxCopies = 1;
    std::vector<CardPackRendererList*> _packs;
    /// In order of choosing.
    std::vector<CardPackRendererList*> _selected;
};

}  // namespace Vessa::UI
