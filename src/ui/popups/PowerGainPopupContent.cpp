/*
 * Offers a random draw of powers, with packs added under a certain memory, and grants the one item
 * chosen. BuildOffer clears the old offer, draws from Candidates, fills the row and links it for
 * navigation. Clicks move a selection that powers and packs share, while hovering only changes
 * what the info panel describes. OnPopupClose grants the selection, if there is one, and then
 * resumes the board unless an achievement takes over.
 */
#include "ui/popups/PowerGainPopupContent.h"

#include "core/InPlay.h"
#include "core/PlayerController.h"
#include "core/RunConstraints.h"
#include "core/rules/PowerUtil.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "flow/LevelController.h"
#include "foundation/AssetBundleSystem.h"
#include "foundation/Collections.h"
#include "localization/LocalizationManager.h"
#include "render/LevelRenderer.h"
#include "turn/TurnController.h"
#include "ui/Descriptions.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/controls/InfoPanel.h"
#include "ui/hud/AbilitiesList.h"
#include "ui/hud/SimpleAbility.h"
#include "ui/popups/ChestOffers.h"
#include "ui/popups/Offer.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Core::Power;

constexpr float CELL_SIZE = 132;
// Measured from the centre of the stand to that of the name. The name's box is 44 high, so it
// begins 70 below the centre, just under a cell that reaches down to 66.
constexpr float NAME_DROP = 92;
/// The row stands higher than in other offers, for a name of two lines under a power.
constexpr float NAME_ROOM = 20;
// A selected cell grows from 132 to about 148, and its rise of 12 leaves the lower edge about 62
// below the centre, still clear of the name.
constexpr float SELECTED_SCALE = 1.12f;
constexpr float SELECTED_Y = 12;
constexpr float TRANSITION_DURATION = 0.15f;
// The packs of the memory "cards_in_shop" come from a red chest of this life.
constexpr int PACK_CHEST_LIFE = 2;
constexpr int PACK_COUNT = 3;

// Collects the unlocked powers that may be offered now. Names without a power in the content,
// powers already active and those whose run constraints fail are left out, and a name listed twice
// counts once, so the draw favours none.
std::vector<const Power*> Candidates() {
    const Core::Run& run = *Game::Instance->run;
    const Core::Profile& profile = *Game::Instance->profile;
    std::vector<const Power*> candidates;
    for (const std::string& name : profile.unlockedPowers) {
        const Power* power = Core::Content().FindPowerByName(name);
        if (!power || Utility::Contains(run.ActivePowers(), name)) continue;
        if (Core::GameUtil::AreRunConstraintsSatisfied(*power, run, profile)) {
            Utility::AddIfNotNullOrAlreadyPresent(candidates, power);
        }
    }
    return candidates;
}

/// A power's text reads "Name: what it does".
std::string NameIn(const std::string& description) {
    // Texts may use the plain or the full-width colon, and the earlier one ends the name: "Shield:
    // blocks a hit" gives "Shield". Without either, both searches return npos and the whole text
    // is kept.
    return description.substr(0, std::min(description.find(':'), description.find("：")));
}

void Pose(SimpleAbility& cell, bool selected) {
    cell.SetChosen(selected);
    // Tweens left from a quick earlier click would otherwise pull the cell towards its old pose.
    Tweens::KillAll(cell.node);
    Tweens::Scale(cell.node, selected ? SELECTED_SCALE : 1, TRANSITION_DURATION);
    Tweens::MoveY(cell.node, selected ? SELECTED_Y : 0, TRANSITION_DURATION);
}

}  // namespace

PowerGainPopupContent::PowerGainPopupContent()
    : AbstractPopupContent("powerGain", Offer::WIDE),
      globalInfoText(Offer::AddPrompt(node, "Window_openShop")),
      powerInfoContainer(Offer::AddRow(node, Theme::Space::MEDIUM)),
      infoPanel(Offer::AddInfoPanel(node)),
      confirmButton(Offer::WithPlaceholder(AddConfirmButton("Answer_take"))) {
    powerInfoContainer.position.y += NAME_ROOM;
}

void PowerGainPopupContent::InitContent() {
    Prepare([this] { BuildOffer(); });
}

void PowerGainPopupContent::BuildOffer() {
    // These pointers, like the lists below, refer to items of the old row and must be cleared
    // before it is destroyed.
    _selectedPowerInfo = _hoveredPowerInfo = nullptr;
    _selectedPack = _hoveredPack = nullptr;
    _powers.clear();
    _powerInfos.clear();
    _packs.clear();
    powerInfoContainer.DestroyChildren();

    std::vector<const Power*> candidates = Candidates();
    // Draw needs at least one candidate, hence the first test. It also removes what it returns, so
    // no power is offered twice; with fewer candidates than choices the offer is simply shorter.
    while (!candidates.empty() && std::ssize(_powers) < Core::GameUtil::GetPowerChoiceCount()) {
        AddPowerInfo(*Offer::Draw(candidates));
    }
    if (Core::HasMemory("cards_in_shop")) AddPacks();
    // Fitting waits until powers and packs are both in the row, as its scale depends on all of
    // them.
    Offer::FitRow(powerInfoContainer);

    NavigationRow row(_powerInfos.begin(), _powerInfos.end());
    row.insert(row.end(), _packs.begin(), _packs.end());
    Frame().LinkToCloseControl(row);
    if (!_packs.empty()) {
        // Up and left lead to the powers only.
        ManualNavigationItem& close = Frame().closeNavigationItem;
        // This replaces the links made just above. With 2 powers and 3 packs, the middle item
        // would be the first pack, so up is moved to the second power. Left already leads to the
        // first power if there is one.
        close.upItem = _powerInfos.empty() ? nullptr : _powerInfos.back();
        if (_powerInfos.empty()) close.leftItem = nullptr;
    }

    SetLabelKey(globalInfoText, row.empty() ? "Window_openShop_empty" : "Window_openShop");
    UpdateInfoText();
    UpdateConfirmButton();
}

void PowerGainPopupContent::AddPowerInfo(const Power& power) {
    // The row places the stand, which leaves the cell free to rise.
    Node& stand = powerInfoContainer.AddChild("stand").Sized(Vec2(CELL_SIZE + Theme::Space::MEDIUM));
    auto& cell = stand.AddChild(power.name).Add<SimpleAbility>(CELL_SIZE);
    const std::string description = Localization::Translate("Item_" + power.name);
    cell.SetData(AssetBundleSystem::GetPowerPath(power.name), description);
    // The name hangs from the stand and not from the cell, so it stays in place while the cell
    // rises and grows.
    Text& name =
        AddText(stand, "name", {.box = {stand.size.x + Theme::Space::SMALL, 44}, .size = 18, .bold = true});
    name.node.At(0, -NAME_DROP);
    name.text = NameIn(description);
    cell.mouseClickListeners.Add([this, &cell] { OnMouseClickPowerInfo(cell); });
    cell.mouseOverListeners.Add([this, &cell] {
        _hoveredPowerInfo = &cell;
        UpdateInfoText();
    });
    // Both lists grow together, because SelectedPower uses a cell's index to find its power.
    _powers.push_back(&power);
    _powerInfos.push_back(&cell);
}

void PowerGainPopupContent::AddPacks() {
    _packs =
        ChestOffers::AddChestPacks(powerInfoContainer, Core::ChestType::red, PACK_CHEST_LIFE, PACK_COUNT);
    for (CardPackRendererList* pack : _packs) {
        pack->mouseClickListeners.Add([this](CardPackRendererList& clicked) { OnMouseClickCard(clicked); });
        pack->mouseOverListeners.Add([this](CardPackRendererList& hovered, bool over) {
            // A power's cell never reports that the pointer has left it.
            if (over) _hoveredPowerInfo = nullptr;
            _hoveredPack = over ? &hovered : nullptr;
            UpdateInfoText();
        });
    }
}

const Power* PowerGainPopupContent::SelectedPower() const {
    // With no power selected the pointer is null, which is not in the list, so the index is
    // negative.
    const int index = Utility::IndexOf(_powerInfos, _selectedPowerInfo);
    return index < 0 ? nullptr : _powers.at(static_cast<std::size_t>(index));
}

void PowerGainPopupContent::OnMouseClickPowerInfo(SimpleAbility& powerInfo) {
    // This must be read before the selection is cleared. A click on the selected power then leaves
    // nothing selected.
    const bool wasSelected = &powerInfo == _selectedPowerInfo;
    UnselectSelectedStuff();
    if (!wasSelected) {
        _selectedPowerInfo = &powerInfo;
        Pose(powerInfo, true);
        PlaySound("card_select");
    }
    UpdateConfirmButton();
}

void PowerGainPopupContent::OnMouseClickCard(CardPackRendererList& pack) {
    const bool wasSelected = &pack == _selectedPack;
    UnselectSelectedStuff();
    if (!wasSelected) {
        _selectedPack = &pack;
        pack.SetSelected(true);
    }
    UpdateInfoText();
    UpdateConfirmButton();
}

// Clearing both kinds before a new choice is what keeps a power and a pack from being selected
// together.
void PowerGainPopupContent::UnselectSelectedStuff() {
    if (auto* cell = std::exchange(_selectedPowerInfo, nullptr)) Pose(*cell, false);
    if (auto* pack = std::exchange(_selectedPack, nullptr)) pack->SetSelected(false);
}

void PowerGainPopupContent::UpdateInfoText() {
    // What is hovered goes before what is selected of the same kind, so the panel returns to the
    // selection when the pointer leaves a pack.
    const SimpleAbility* power = _hoveredPowerInfo ? _hoveredPowerInfo : _selectedPowerInfo;
    const CardPackRendererList* pack = _hoveredPack ? _hoveredPack : _selectedPack;
    if (power) {
        infoPanel.SetData(power->GetInfoText());
    } else if (pack) {
        Core::GameUtil::DisplayCardInfo(infoPanel, &pack->Card());
    } else {
        infoPanel.SetEnabled(false);
    }
}

void PowerGainPopupContent::UpdateConfirmButton() {
    const bool chosen = _selectedPowerInfo || _selectedPack;
    // An offer without powers can be left with nothing chosen, and the button then reads as a
    // plain OK.
    confirmButton.node.SetActive(chosen || _powers.empty());
    SetLabelKey(LabelOf(confirmButton), chosen ? "Answer_take" : "Answer_ok");
}

void PowerGainPopupContent::OnPopupClose() {
    Game& game = *Game::Instance;
    // Closing without a selection grants nothing. A power is made active before its gain effects
    // run, and the list of abilities is refreshed last to show the result.
    if (const Power* power = SelectedPower()) {
        game.playerController->AddActivePower(power->name);
        Core::PowerUtil::OnPowerGained(*power);
        Renderer::LevelRenderer::Instance->abilitiesList->UpdateContent();
    } else if (_selectedPack) {
        ChestOffers::Grant(*_selectedPack, 0);
        ChestOffers::ShowGrantedCards();
    }
    // A completed challenge opens a popup of its own, and that one resumes the board.
    if (!game.levelController->CheckAchievements()) {
        game.turnController->ManageBoardAfterPickup();
    }
    PlaySound("power_select");
}

}  // namespace Vessa::UI
