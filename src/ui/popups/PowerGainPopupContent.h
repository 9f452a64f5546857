#pragma once

#include <vector>

#include "content/Items.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

class CardPackRendererList;
class InfoPanel;
class SimpleAbility;

/// The shrine: a few powers and perhaps some packs, of which the player takes one for free.
class PowerGainPopupContent : public AbstractPopupContent {
public:
    PowerGainPopupContent();

    Text& globalInfoText;
    Node& powerInfoContainer;
    /// Describes the power or the card in view.
    InfoPanel& infoPanel;
    Button& confirmButton;

    /// Draws the offer.
    void InitContent();
    // The offer. A power and its cell have the same index.
    const std::vector<const Core::Power*>& Powers() const { return _powers; }
    const std::vector<SimpleAbility*>& PowerInfos() const { return _powerInfos; }
    const std::vector<CardPackRendererList*>& Packs() const { return _packs; }
    /// Null while none is selected.
    const Core::Power* SelectedPower() const;

    void OnPopupClose() override;

private:
    void BuildOffer();
    void AddPowerInfo(const Core::Power& power);
    void AddPacks();
    void OnMouseClickPowerInfo(SimpleAbility& powerInfo);
    void OnMouseClickCard(CardPackRendererList& pack);
    void UnselectSelectedStuff();
    void UpdateInfoText();
    void UpdateConfirmButton();

    std::vector<const Core::Power*> _powers;
    std::vector<SimpleAbility*> _powerInfos;
    std::vector<CardPackRendererList*> _packs;
    SimpleAbility* _selectedPowerInfo = nullptr;
    SimpleAbility* _hoveredPowerInfo = nullptr;
    CardPackRendererList* _selectedPack = nullptr;
    CardPackRendererList* _hoveredPack = nullptr;
};

}  // namespace Vessa::UI
