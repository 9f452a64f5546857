/*
 * Lets the player choose packs from an opened chest and hands them over when the popup closes.
 * SetData stores the chest's type and life, then OfferPacks rebuilds the row and works out how
 * many copies must be chosen; a refresh runs OfferPacks again for the same chest. A click goes
 * through CycleChoice, which edits _selected, and the prompt and the confirm button are then
 * updated from the copies counted in it. The packs are granted in OnPopupClose, from whatever
 * _selected holds by then.
 */
#include "ui/popups/OpenChestPopupContent.h"

#include "content/Constants.h"
#include "core/InPlay.h"
#include "core/PlayerController.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "localization/LocalizationManager.h"
#include "platform/VideoAdManager.h"
#include "turn/TurnController.h"
#include "ui/Descriptions.h"
#include "ui/cards/CardPackRendererList.h"
#include "ui/controls/InfoPanel.h"
#include "ui/popups/ChestOffers.h"
#include "ui/popups/Offer.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using LevelUpType = Core::PlayerController::LevelUpType;

constexpr std::string_view SELECT_FIRST_PACK_ACTION = "Window_openChest";
constexpr std::string_view SELECT_MORE_PACKS_ACTION = "Window_openChest_more";
constexpr float DELAY_BETWEEN_FLIGHTS = 0.25f;
constexpr int COPIES_WITH_DOUBLE_PACK = 2;

// Other behaviours fall through without effect. The price of a coin level-up is taken here, as the
// popup closes, and before the level-up is reported as finished.
void FinishLevelUp(Core::BehaviourOnClose behaviour) {
    Core::PlayerController& player = *Game::Instance->playerController;
    if (behaviour == Core::BehaviourOnClose::skillLevelUp) {
        player.LevelUpFinished(LevelUpType::Skill);
    } else if (behaviour == Core::BehaviourOnClose::coinLevelUp) {
        player.ChangeCoin(-Core::Constants::Instance->COIN_XP_NEEDED);
        player.LevelUpFinished(LevelUpType::Coin);
    }
}

}  // namespace

OpenChestPopupContent::OpenChestPopupContent()
    : AbstractPopupContent("openChest", Offer::WIDE),
      actionInfoText(Offer::AddPrompt(node)),
      cardPackList(Offer::AddRow(node, Theme::Space::MEDIUM)),
      cardInfoPanel(Offer::AddInfoPanel(node)),
      confirmButton(Offer::WithPlaceholder(AddConfirmButton("Answer_take"))),
      refreshButton(AddButton(node, "Answer_refresh", [this] { RefreshCard(); },
                              {.style = ButtonStyle::secondary, .size = {250, 50}, .icon = "ui_video"})) {
    refreshButton.node.Anchored(Anchor::bottomLeft).At(70, 45);
}

void OpenChestPopupContent::SetData(ChestType chestType, int chestLife, BehaviourOnClose behaviourOnClose,
                                    bool refresh) {
    // The arguments are captured by value, so the lambda does not depend on this call's stack.
    Prepare([=, this] {
        _chestType = chestType;
        _chestLife = chestLife;
        _behaviourOnClose = behaviourOnClose;
        refreshButton.node.SetActive(refresh);
        OfferPacks();
    });
}

void OpenChestPopupContent::OfferPacks() {
    cardInfoPanel.SetEnabled(false);
    // The choices point at children of the row, so they are dropped before those are destroyed.
    _selected.clear();
    cardPackList.DestroyChildren();
    _packs = ChestOffers::AddChestPacks(cardPackList, _chestType, _chestLife);
    for (CardPackRendererList* pack : _packs) {
        pack->mouseClickListeners.Add(
            std::bind_front(&OpenChestPopupContent::OnCardPackRendererListClicked, this));
        pack->mouseOverListeners.Add(
            std::bind_front(&OpenChestPopupContent::OnCardPackRendererListMouseOver, this));
    }
    Offer::FitRow(cardPackList);
    Frame().LinkToCloseControl({_packs.begin(), _packs.end()});

    const bool doublePack = Core::HasMemory("doublePack");
    // A chest cannot ask for more than it offers: with life 3 and 2 packs, 2 must be chosen.
    // Without packs this is 0, which shows the confirm button at once.
    _cardPacksToSelect = std::min(_chestLife, static_cast<int>(_packs.size()));
    // The cap stays within the number to select, so "doublePack" changes nothing for a chest of
    // life 1.
    _maxCopies = std::min(_cardPacksToSelect, doublePack ? COPIES_WITH_DOUBLE_PACK : 1);
    UpdateConfirmButton();
    UpdateActionInfoText();
}

int OpenChestPopupContent::SelectedCardPackRenderersCount() const {
    int count = 0;
    for (const CardPackRendererList* pack : _selected) count += pack->Copies();
    return count;
}

void OpenChestPopupContent::OnCardPackRendererListClicked(CardPackRendererList& list) {
    // Whatever goes wrong, the player must be left with a button that fits what is chosen.
    try {
        CycleChoice(list);
    } catch (const std::exception& failure) {
        Log::Error("Exception catached in OpenChestPopupContent.OnCardPackRendererListClicked : {}",
                   failure.what());
    }
    UpdateConfirmButton();
    UpdateActionInfoText();
}

// Repeated clicks take a pack from unselected through its copies and back to unselected. With 3 to
// select and up to 2 copies each, two clicks on A and one on B give 2 + 1 = 3. A click on C makes
// 4, so A, the oldest, drops to one copy and the total is 3 again.
void OpenChestPopupContent::CycleChoice(CardPackRendererList& list) {
    if (!list.Selected()) {
        list.SetSelected(true);
        _selected.push_back(&list);
    } else if (list.Copies() < _maxCopies) {
        list.SetCopies(list.Copies() + 1);
    } else {
        Unselect(list);
    }

    // One too many: the oldest other choice gives way.
    if (SelectedCardPackRenderersCount() > _cardPacksToSelect) {
        // The pack just clicked must not lose what it gained, so if it is itself the oldest, the
        // second oldest gives way. One click adds one copy at most, so taking one back is enough.
        CardPackRendererList& victim = *_selected.at(_selected.front() == &list ? 1 : 0);
        if (victim.Copies() > 1) {
            victim.SetCopies(victim.Copies() - 1);
        } else {
            Unselect(victim);
        }
    }
}

void OpenChestPopupContent::Unselect(CardPackRendererList& list) {
    // Selecting a pack does not set its copies, so they go back to 1 here for the next time it is
    // chosen.
    list.SetCopies(1);
    list.SetSelected(false);
    std::erase(_selected, &list);
}

void OpenChestPopupContent::OnCardPackRendererListMouseOver(CardPackRendererList& list, bool over) {
    if (over) {
        Core::GameUtil::DisplayCardInfo(cardInfoPanel, &list.Card());
    } else {
        cardInfoPanel.SetEnabled(false);
    }
}

void OpenChestPopupContent::UpdateConfirmButton() {
    confirmButton.node.SetActive(SelectedCardPackRenderersCount() == _cardPacksToSelect);
}

void OpenChestPopupContent::UpdateActionInfoText() {
    const int chosen = SelectedCardPackRenderersCount();
    const int remaining = _cardPacksToSelect - chosen;
    actionInfoText.text =
        Localization::Translate(chosen == 0 ? SELECT_FIRST_PACK_ACTION : SELECT_MORE_PACKS_ACTION, remaining);
    actionInfoText.node.SetActive(remaining > 0);
}

void OpenChestPopupContent::RefreshCard() {
    // The video ends later, perhaps after this popup has closed, and then the reward is dropped.
    // Otherwise the button goes away, so one SetData gives one refresh at most, and the new packs
    // replace the old ones along with any choices.
    VideoAdManager::instance->ShowRewardVideoRefresh(Frame().WhileStillOpen([this] {
        RecordRewardedVideo();
        refreshButton.node.SetActive(false);
        OfferPacks();
    }));
}

std::string OpenChestPopupContent::GetImagePath(int image) const {
    const std::string base = AbstractPopupContent::GetImagePath(image);
    // Anvils are tested first, as their picture does not depend on life. Of the rest, a red chest
    // uses the plain path and the others append their life, such as "-2".
    if (IsAnvil()) return base + "7";
    return _chestType == ChestType::red ? base : fmt::format("{}-{}", base, _chestLife);
}

std::string OpenChestPopupContent::GetTitleKey(const Core::Popup& popup) const {
    if (!IsAnvil()) return AbstractPopupContent::GetTitleKey(popup);
    return _chestType == ChestType::anvil ? "Card_anvil_name" : "Card_anvilMagic_name";
}

void OpenChestPopupContent::OnPopupClose() {
    Game& game = *Game::Instance;
    float delay = 0;
    // The exchange empties _selected before anything is granted, so no pack can be paid out twice.
    // Delays run 0, 0.25, 0.5 and so on, one step per pack and not per copy.
    for (const CardPackRendererList* pack : std::exchange(_selected, {})) {
        ChestOffers::Grant(*pack, delay);
        delay += DELAY_BETWEEN_FLIGHTS;
    }
    ChestOffers::ShowGrantedCards();
    FinishLevelUp(_behaviourOnClose);
    game.turnController->ManageBoardAfterPickup();
    game.tutorialController->OnAction(Core::TutorialController::StateType::OPEN_CHEST);
    game.turnController->OnOpenChestPopupContentClose();
}

}  // namespace Vessa::UI
