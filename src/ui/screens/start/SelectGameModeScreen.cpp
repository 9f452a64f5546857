/*
 * Lets the player pick one of three difficulty cards, then starts a run with it or goes back. The
 * cards pass clicks and hovering on to the screen, which holds the one selected item and fits the
 * info text and confirm button to it. Open stores an action for each way out; leaving empties both
 * and runs the one that applies.
 */
#include "ui/screens/start/SelectGameModeScreen.h"

#include "flow/Game.h"
#include "flow/RunLifecycle.h"
#include "render/LevelRenderer.h"
#include "ui/screens/TitleScreen.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Core::GameMode;
using Renderer::LevelRenderer;

constexpr float CARD_HEIGHT = 270;
constexpr float CARD_PITCH = 310;
// Index of Normal in allItems, a mode that OnEnable does not lock.
constexpr std::size_t FIRST_SELECTED = 1;

Text& AddInfoText(Node& screen) {
    Node& plate =
        AddPanel(screen, "info", {2 * CARD_PITCH + EmblemCard::WIDTH, 140}, PanelStyle::dark).At(0, -158);
    return AddLabel(plate, "", {.box = plate.size - Vec2(90, 36), .size = 22, .color = Theme::IVORY});
}

}  // namespace

GameModeItem::GameModeItem(SelectGameModeScreen& screen, GameMode mode)
    : ChoiceItem(EmblemOf(mode), CARD_HEIGHT), gameMode(mode), _screen(screen) {}

// The key depends on the lock, so it has to be asked for after SetLocked.
std::string GameModeItem::InfoTextKey() const {
    return IsLocked() ? "Mode_locked_3" : fmt::format("{}_info", EmblemOf(gameMode).nameKey);
}

void GameModeItem::OnPointerClick(const PointerEvent&) {
    PlaySound("menu_click");
    _screen.OnGameModeItemSelected(this, true);
}

void GameModeItem::OnPointerEnter(const PointerEvent&) {
    _screen.OnGameModeItemHovered(*this, true);
}

void GameModeItem::OnPointerExit(const PointerEvent&) {
    _screen.OnGameModeItemHovered(*this, false);
}

SelectGameModeScreen::SelectGameModeScreen()
    : MenuScreen("Mode_title"),
      infoText(AddInfoText(node)),
      confirmButton(AddMainButton("NewGame_start", [this] { OnConfirmButtonPressed(); })) {
    // The cards land at x = -310, 0 and 310.
    Vec2 place{-CARD_PITCH, 92};
    for (const GameMode mode : {GameMode::Easy, GameMode::Normal, GameMode::Nightmare}) {
        allItems.push_back(
            &node.AddChild(std::string(EmblemOf(mode).nameKey)).At(place).Add<GameModeItem>(*this, mode));
        place.x += CARD_PITCH;
    }
    LinkRow({allItems.begin(), allItems.end()}, nullptr);
}

void SelectGameModeScreen::Open(Action onConfirmed, Action onCancelled) {
    Show();
    _profileListIndexChoose = std::move(onConfirmed);
    _onCancelled = std::move(onCancelled);
}

void SelectGameModeScreen::OnEnable() {
    // Locks are set before the selection, which reads them for the mark, the info text and the
    // confirm button.
    for (GameModeItem* item : allItems) {
        item->SetLocked(item->gameMode == GameMode::Nightmare && Core::GameUtil::IsNightmareModeLocked());
    }
    OnGameModeItemSelected(allItems[FIRST_SELECTED], false);
}

// Picking the selected card again deselects it and selects it at once; the second call kills the
// first tween, so it ends at full size. Null leaves nothing selected and hides the text and the
// button.
void SelectGameModeScreen::OnGameModeItemSelected(GameModeItem* item, bool tween) {
    if (selectedItem) selectedItem->SetSelected(false, tween);
    selectedItem = item;
    infoText.node.SetActive(item != nullptr);
    confirmButton.node.SetActive(item && !item->IsLocked());
    if (!item) return;
    item->SetSelected(true, tween);
    SetLabelKey(infoText, item->InfoTextKey());
}

// Needs a selected item. The confirm button ensures that, as it is shown only for an item that is
// not locked. The mode is stored and saved before the run starts.
void SelectGameModeScreen::Close() {
    Game& game = *Game::Instance;
    if (!selectedItem->IsLocked()) {
        game.profile->gameMode = selectedItem->gameMode;
        game.SaveCurrentProfile();
    }
    Hide();
    game.StartNewGame();
    LevelRenderer::Instance->titleScreen->node.SetActive(false);
    _onCancelled = {};
    // The member is emptied before the call, so the action runs once even if it opens this screen
    // again.
    if (const Action confirmed = std::exchange(_profileListIndexChoose, {})) confirmed();
}

void SelectGameModeScreen::CloseButtonClicked() {
    // Kept, the new profile would be stuck with a difficulty that nobody chose.
    Game& game = *Game::Instance;
    const int slot = game.CurrentProfileIndex();
    // Only a slot that ProfilesExist reports as empty is deleted; a profile it knows of is kept.
    if (!game.ProfilesExist().at(static_cast<std::size_t>(slot))) game.DeleteProfile(slot);
    Hide();
    _profileListIndexChoose = {};
    if (const Action cancelled = std::exchange(_onCancelled, {})) cancelled();
    LevelRenderer::Instance->titleScreen->UpdateContent();
}

}  // namespace Vessa::UI
