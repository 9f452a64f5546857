/*
 * Lays out the cards of the deck and the hand as stacks, one for each card name, on a table of
 * 1070 by 296. At each showing OnEnable rebuilds the stacks and then spreads them, in that order,
 * because the spreading works on the list that the building fills. The layout tries one to three
 * rows, takes the largest scale and lets stacks overlap only when that scale falls below the
 * minimum. The extra chest hangs on a rewarded video, and its button stays hidden while a stored
 * preference is 1.
 */
#include "ui/popups/DeckPopupContent.h"

#include <span>

#include "content/DataManager.h"
#include "core/rules/Chests.h"
#include "core/rules/Progression.h"
#include "flow/Game.h"
#include "flow/TutorialController.h"
#include "foundation/PreferenceKeys.h"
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

constexpr int EXTRA_CHEST_LIFE = 2;

constexpr Vec2 SIZE{1180, 548};
/// The room for the stacks, and its centre.
constexpr Vec2 TABLE_SIZE{SIZE.x - 110, 296};
constexpr float TABLE_Y = 74;
constexpr float ROW_PITCH = Theme::CARD_SIZE.y + 28;
constexpr std::size_t MAX_ROWS = 3;
/// Stacks shrink this far before they overlap.
constexpr float MIN_SCALE = 0.5f;
constexpr float MIN_GAP = 8;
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

using Row = std::span<DeckCardPackRenderer* const>;

float WidthOfStacks(Row row) {
    float width = 0;
    for (const DeckCardPackRenderer* stack : row) width += stack->GetWidth();
    return width;
}

struct Arrangement {
    std::vector<Row> rows;
    /// The largest at which no stack covers another.
    float scale = 0;
};

Arrangement InRows(Row stacks, std::size_t rowCount) {
    Arrangement result{.rows = {},
                       .scale = std::min(1.0f, TABLE_SIZE.y / (ROW_PITCH * static_cast<float>(rowCount)))};
    // Rounds up: 7 stacks in 3 rows give 3 a row, so 3, 3 and 1. This can also fill fewer rows
    // than asked, as 4 stacks in 3 rows make 2 and 2. With no stacks perRow is 0, but the loop
    // never starts.
    const std::size_t perRow = (stacks.size() + rowCount - 1) / rowCount;
    for (std::size_t first = 0; first < stacks.size(); first += perRow) {
        const Row row = stacks.subspan(first, std::min(perRow, stacks.size() - first));
        // No row is empty, so the size minus 1 cannot wrap round.
        const float width = WidthOfStacks(row) + MIN_GAP * static_cast<float>(row.size() - 1);
        // The widest row limits the scale: at 1605 wide it is at most 1070 / 1605, or about 0.67.
        result.scale = std::min(result.scale, TABLE_SIZE.x / width);
        result.rows.push_back(row);
    }
    return result;
}

/// As many rows as show the cards largest.
Arrangement Arrange(Row stacks) {
    Arrangement best;
    for (std::size_t rowCount = 1; rowCount <= MAX_ROWS; ++rowCount) {
        // Only a strictly larger scale wins, so a tie keeps fewer rows, and the first try beats
        // the initial 0.
        if (Arrangement tried = InRows(stacks, rowCount); tried.scale > best.scale) best = std::move(tried);
    }
    return best;
}

/// Centres the row. If it is wider than `room`, its stacks overlap evenly.
void Spread(Row row, float room, float y) {
    const float width = WidthOfStacks(row);
    const auto gaps = static_cast<float>(row.size() - 1);
    // The gap turns negative when the stacks are too wide: 1100 in a room of 1000 with two gaps
    // gives -50. A lone stack has no gap, which also avoids dividing by 0.
    const float gap = gaps > 0 ? std::min(MAX_GAP, (room - width) / gaps) : 0;

    // The left edge of the centred row plus half a card: a card of 100 and a full width of 500
    // start at -200.
    float x = (Theme::CARD_SIZE.x - width - gap * gaps) / 2;
    for (DeckCardPackRenderer* stack : row) {
        stack->node.At(x, y);
        x += stack->GetWidth() + gap;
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
      cardPackList(node.AddChild("stacks").At(0, TABLE_Y)),
      infoPanel(InfoPanel::Create(node, 900)),
      getButton(AddButton(node, "Answer_extraChest", [this] { GetMoreCard(); },
                          {.style = ButtonStyle::secondary, .size = {270, 50}, .icon = "ui_video"})),
      closeButton(SimpleManualNavigationItem::AddTo(AddConfirmButton())) {
    infoPanel.node.At(0, -78);
    infoPanel.minHeight = 92;
    getButton.node.Anchored(Anchor::bottomLeft).At(140, 45);
}

void DeckPopupContent::OnEnable() {
    getButton.node.SetActive(Preferences::GetInt(KEY_EXTRA_CHEST_TAKEN) != 1);
    BuildStacks();
    SpreadStacks();
    infoPanel.SetData(Summary());
}

void DeckPopupContent::BuildStacks() {
    std::vector<CardCount> counts;
    // The deck goes first, so its names lead and copies in the hand join its stacks.
    AddCardNames(Game::Instance->run->deck, counts);
    AddCardNames(Game::Instance->run->hand, counts);

    // The list holds bare pointers to these children, so both are emptied together.
    cardPackList.DestroyChildren();
    cardPackRenderers.clear();
    NavigationRow row;
    for (const auto& [name, count] : counts) {
        auto& stack = cardPackList.AddChild(name).Add<DeckCardPackRenderer>(
            count >= BIG_STACK_MIN_COUNT ? BIG_STACK : SMALL_STACK);
        stack.SetData(*Core::Content().FindCardByName(name), count);
        stack.mouseOverListeners.Add(std::bind_front(&DeckPopupContent::OnMouseOverCardPack, this));
        cardPackRenderers.push_back(&stack);
        row.push_back(&stack.navigationItem);
    }
    Frame().LinkToCloseControl(row);
}

void DeckPopupContent::SpreadStacks() {
    // The rows are views into cardPackRenderers, which must not change while they are in use.
    const auto [rows, fittingScale] = Arrange(cardPackRenderers);
    const float scale = std::max(fittingScale, MIN_SCALE);
    cardPackList.Scaled(scale);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The list is scaled, so its room is measured in unscaled units: at 0.5 the table is 2140
        // wide. A row 2675 wide, which would fit at 0.4, then has to overlap.
        Spread(rows[i], TABLE_SIZE.x / scale, -Centred(i, rows.size()) * ROW_PITCH);
    }
    for (DeckCardPackRenderer* stack : cardPackRenderers) stack->KeepCountReadable(scale);
}

void DeckPopupContent::OnMouseOverCardPack(CardPackRenderer& stack, bool over) {
    // Rebuilding the row takes stacks from under the pointer.
    if (!stack.node.ActiveInHierarchy()) return;
    Core::GameUtil::DisplayCardInfo(infoPanel, &stack.Card());
    stack.highlight.SetActive(over);
    // Raising all in reading order restores their overlap, and the pointed one then goes on top.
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
    RecordRewardedVideo(KEY_EXTRA_CHEST_TAKEN);
    Core::GameUtil::OpenChest(Core::ChestType::regular, EXTRA_CHEST_LIFE, {.refresh = false});
}

void DeckPopupContent::OnPopupClose() {
    Game::Instance->tutorialController->OnAction(Core::TutorialController::StateType::CLOSE_BAG_POPUP);
}

}  // namespace Vessa::UI
