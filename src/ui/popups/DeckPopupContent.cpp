#include "ui/popups/DeckPopupContent.h"

#include "content/DataManager.h"
#include "core/rules/Chests.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "localization/LocalizationManager.h"
#include "platform/VideoAdManager.h"
#include "ui/Descriptions.h"
#include "ui/cards/DeckCardPackRenderer.h"
#include "ui/controls/InfoPanel.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Localization::Translate;

constexpr std::string_view EXTRA_CHEST_TAKEN = "get_more_card";
constexpr int EXTRA_CHEST_LIFE = 2;

constexpr Vec2 SIZE{1180, 500};
constexpr float ROW_WIDTH = SIZE.x - 90;
/// A long row shrinks this far before its stacks overlap.
constexpr float MIN_ROW_SCALE = 0.75f;
constexpr float MARGIN = 10;
constexpr float MAX_GAP = 22;
constexpr int BIG_STACK_MIN_COUNT = 5;
constexpr FanStyle SMALL_STACK{.step = {-7, 2}};
constexpr FanStyle BIG_STACK{.step = {-0.6f, 0.6f}};

struct CardCount {
    std::string name;
    int count = 0;
};

/// Names keep the order in which they first appear.
template <class CardPointer>
void AddCardNames(const std::vector<CardPointer>& cards, std::vector<CardCount>& counts) {
    for (const CardPointer& card : cards) {
        const auto known = std::ranges::find(counts, card->name, &CardCount::name);
        if (known == counts.end()) {
            counts.push_back({card->name, 1});
        } else {
            ++known->count;
        }
    }
}

std::string Summary() {
    if (Core::GameUtil::GetMaxTrickCounter() == -1) return Translate("Window_Description_showDeck");
    const int counter = Game::Instance->run->TrickCounter();
    return counter == 1 ? Translate("Window_Description_showDeck_TrickMax")
                        : Translate("Window_Description_showDeck_Trick", counter);
}

}  // namespace

DeckPopupContent::DeckPopupContent()
    : AbstractPopupContent("deck", SIZE),
      cardPackList(node.AddChild("stacks").At(0, 94)),
      infoPanel(InfoPanel::Create(node, 900)),
      getButton(AddButton(node, "Answer_extraChest", [this] { GetMoreCard(); },
                          {.style = ButtonStyle::secondary, .size = {270, 50}, .icon = "ui_video"})),
      closeButton(SimpleManualNavigationItem::AddTo(AddConfirmButton())) {
    infoPanel.node.At(0, -44);
    infoPanel.minHeight = 92;
    getButton.node.Anchored(Anchor::bottomLeft).At(140, 45);
}

void DeckPopupContent::OnEnable() {
    getButton.node.SetActive(Preferences::GetInt(EXTRA_CHEST_TAKEN) != 1);
    BuildStacks();
    SpreadStacks();
    infoPanel.SetData(Summary());
}

void DeckPopupContent::BuildStacks() {
    std::vector<CardCount> counts;
    AddCardNames(Game::Instance->run->deck, counts);
    AddCardNames(Game::Instance->run->hand, counts);

    cardPackList.DestroyChildren();
    cardPackRenderers.clear();
    NavigationRow row;
    for (const auto& [name, count] : counts) {
        auto& stack = cardPackList.AddChild(name).Add<DeckCardPackRenderer>(
            count >= BIG_STACK_MIN_COUNT ? BIG_STACK : SMALL_STACK);
        stack.SetData(*Core::DataManager::Instance->database.FindCardByName(name), count);
        stack.mouseOverListeners.Add(std::bind_front(&DeckPopupContent::OnMouseOverCardPack, this));
        cardPackRenderers.push_back(&stack);
        row.push_back(&stack.navigationItem);
    }
    Frame().LinkToCloseControl(row);
}

void DeckPopupContent::SpreadStacks() {
    float widths = 0;
    for (const DeckCardPackRenderer* stack : cardPackRenderers) widths += stack->GetWidth();
    const float gaps = static_cast<float>(cardPackRenderers.size()) - 1;
    const float scale = std::clamp(ROW_WIDTH / (widths + 2 * MARGIN), MIN_ROW_SCALE, 1.0f);
    cardPackList.Scaled(scale).Sized(ROW_WIDTH / scale, 0);
    const float gap = gaps > 0 ? std::min(MAX_GAP, (cardPackList.size.x - 2 * MARGIN - widths) / gaps) : 0;

    float x = (Theme::CARD_SIZE.x - widths - gap * gaps) / 2;
    for (DeckCardPackRenderer* stack : cardPackRenderers) {
        stack->node.At(x, 0);
        x += stack->GetWidth() + gap;
    }
}

void DeckPopupContent::OnMouseOverCardPack(CardPackRenderer& stack, bool over) {
    // Rebuilding the row takes stacks from under the pointer.
    if (!stack.node.ActiveInHierarchy()) return;
    Core::GameUtil::DisplayCardInfo(infoPanel, &stack.Card());
    stack.highlight.SetActive(over);
    for (DeckCardPackRenderer* other : cardPackRenderers) other->node.BringToFront();
    if (over) stack.node.BringToFront();
}

void DeckPopupContent::GetMoreCard() {
    VideoAdManager::instance->ShowRewardVideoGet(Frame().WhileStillOpen([this] { OpenExtraChest(); }));
}

void DeckPopupContent::OpenExtraChest() {
    closeButton.OnNavigationItemPressed(true);
    infoPanel.SetEnabled(false);
    getButton.node.SetActive(false);
    RecordRewardedVideo(EXTRA_CHEST_TAKEN);
    Core::GameUtil::OpenChest(Core::ChestType::regular, EXTRA_CHEST_LIFE, {.refresh = false});
}

void DeckPopupContent::OnPopupClose() {
    Game::Instance->tutorialController->OnAction(Core::TutorialController::StateType::CLOSE_BAG_POPUP);
}

}  // namespace Vessa::UI
