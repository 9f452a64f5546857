/*
 * Runs the question that a click on an item opens. Choose stores the item and shows the button
 * beside it, ConfirmButtonClicked hands the item to the derived screen's Confirm, and ForgetChoice
 * ends the question. clickedItem and the visible button belong together: Choose sets both and
 * ForgetChoice clears both. The panel underneath shows either the hint or the info lines, which
 * ShowInfoText and HideInfoText swap.
 */
#include "ui/screens/loadout/LoadoutScreen.h"

#include "localization/LocalizationManager.h"
#include "ui/screens/loadout/LoadoutItem.h"

namespace Vessa::UI {
namespace {

constexpr Vec2 BOARD_SIZE{1210, 452};
constexpr float BOARD_Y = 40;
constexpr Vec2 INFO_SIZE{1210, 140};
constexpr float INFO_TEXT_WIDTH = 1100;
constexpr float INFO_MOVE_START_Y = -12;
constexpr float INFO_MOVE_DURATION = 0.15f;
constexpr float POP_IN_DURATION = 0.22f;
constexpr float CONFIRM_BUTTON_DELAY = 0.04f;

Text& AddHint(Node& screen) {
    Node& plate = AddPanel(screen, "info", INFO_SIZE).At(0, -266);
    return AddLabel(plate, "", {.box = {INFO_TEXT_WIDTH, 100}, .color = Theme::FADED_UMBER});
}

/// Over the board, and measured like the items on it.
Node& AddButtonLayer(Node& screen) {
    // The layer has the same origin as the board, so an item's position on the board can place the
    // button without conversion.
    return screen.AddChild("confirm").At(0, BOARD_Y);
}

}  // namespace

// The info lines hang on the plate that AddHint makes, so hintText has to be declared, and thereby
// built, before them.
LoadoutScreen::LoadoutScreen(Keys keys)
    : MenuScreen(keys.heading),
      board(AddPanel(node, "board", BOARD_SIZE, PanelStyle::dark).At(0, BOARD_Y)),
      confirmButton(AddIconButton(
          AddButtonLayer(node), "ui_tick", [this] { ConfirmButtonClicked(); }, ButtonStyle::primary, 58)),
      hintText(AddHint(node)),
      infoTextsContainer(hintText.node.Parent()->AddChild("lines").Hidden()),
      infoTextLine1(
          AddText(infoTextsContainer, "line1", {.box = {INFO_TEXT_WIDTH, 0}, .size = 21, .bold = true})),
      infoTextLine2(AddText(infoTextsContainer, "line2", {.box = {INFO_TEXT_WIDTH, 0}})),
      noteText(AddText(infoTextsContainer, "note",
                       {.box = {INFO_TEXT_WIDTH, 0}, .size = Theme::FontSize::SMALL, .color = Theme::LAPIS})),
      _keys(std::move(keys)) {
    infoTextsContainer.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(4)});
    confirmButton.node.Hidden();
    confirmButton.onHover.Add([this](bool hover) { OnPointerHoverConfirmButton(hover); });
}

void LoadoutScreen::OnEnable() {
    // ForgetChoice drops only the pointer and the button, so the item has to lose its chosen look
    // before that.
    if (clickedItem) clickedItem->SetChosen(false);
    ForgetChoice();
    HideInfoText();
}

// An item chosen earlier is not released here; the caller has to do that first, or two would look
// chosen.
void LoadoutScreen::Choose(LoadoutItem& item, Vec2 buttonOffset) {
    confirmButton.node.At(item.node.position + buttonOffset).SetActive(true);
    PopIn(confirmButton.node, Vec2(0), CONFIRM_BUTTON_DELAY);
    // The icon depends on what confirming will do, so it is set anew for each choice.
    confirmButton.node.Require("icon").Get<Image>()->sprite =
        Assets::Get<Sprite>(item.Selected() ? "ui_close" : "ui_tick");
    clickedItem = &item;
    item.SetChosen(true);
}

void LoadoutScreen::ForgetChoice() {
    clickedItem = nullptr;
    confirmButton.node.SetActive(false);
}

void LoadoutScreen::ConfirmButtonClicked() {
    if (!clickedItem) return;
    // The derived screen must also take the chosen look off the item, because ForgetChoice does
    // not touch it.
    Confirm(*clickedItem);
    ForgetChoice();
    HideInfoText();
}

void LoadoutScreen::OnPointerHoverConfirmButton(bool hover) {
    if (!hover) {
        HideInfoText();
    } else if (clickedItem) {
        ShowInfoText(Localization::Translate(clickedItem->Selected() ? _keys.switchOff : _keys.switchOn));
    }
}

void LoadoutScreen::ShowInfoText(std::string line1, std::optional<std::string> line2) {
    hintText.node.SetActive(false);
    infoTextsContainer.SetActive(true);
    infoTextLine1.text = std::move(line1);
    infoTextLine2.node.SetActive(line2.has_value());
    infoTextLine2.text = line2.value_or("");
    // Each new text drops the note, so AddNote has to be called after ShowInfoText, not before.
    noteText.node.SetActive(false);
    // Going quickly from item to item starts this again before it has ended, and two sets of
    // tweens would then drive the same node.
    Tweens::KillAll(infoTextsContainer);
    Tweens::Fade(infoTextsContainer, 1, INFO_MOVE_DURATION).From(0.0f);
    Tweens::MoveY(infoTextsContainer, 0, INFO_MOVE_DURATION).From(INFO_MOVE_START_Y);
}

void LoadoutScreen::AddNote(std::string_view key) {
    noteText.text = Localization::Translate(key);
    noteText.node.SetActive(true);
}

void LoadoutScreen::HideInfoText() {
    infoTextsContainer.SetActive(false);
    hintText.node.SetActive(true);
}

void LoadoutScreen::PopIn(Node& target, Vec2 fromScale, float delay) {
    Tweens::KillAll(target);
    // The easing goes a little past full size before it settles at 1. A start of (0, 0) grows the
    // node from a point, while (0, 1) would only widen it.
    Tweens::Scale(target, Vec2(1), POP_IN_DURATION).From(fromScale).Delay(delay).Eased(Ease::outBack);
}

}  // namespace Vessa::UI
