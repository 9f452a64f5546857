/*
 * Runs the save slots in two modes: a row of cards, or one zoomed card beside a panel with the
 * buttons that fit its state. A click zooms a card and BackToListMode undoes it. The buttons act
 * on _selectedProfileIndex, while deletion keeps its own slot through the two popups. Creating,
 * switching and deleting end in Leave, which returns to the list, hides the screen and refreshes
 * the title screen.
 */
#include "ui/screens/profiles/ProfileListScreen.h"

#include "content/Constants.h"
#include "flow/Game.h"
#include "platform/StoreStartup.h"
#include "render/LevelRenderer.h"
#include "ui/controls/SimpleManualNavigationItem.h"
#include "ui/popups/PopupRenderer.h"
#include "ui/screens/TitleScreen.h"
#include "ui/screens/profiles/ConfirmDeleteProfilePopupContent.h"
#include "ui/screens/profiles/ProfileItem.h"
#include "ui/screens/start/SelectGameModeScreen.h"

namespace Vessa::UI {
namespace {

using Core::Game;
using Renderer::LevelRenderer;

// Cards are 220 wide, so this leaves 20 between them; the hover scale of 1.03 takes up 6.6 of it.
constexpr float CARD_PITCH = 240;
constexpr float CARDS_Y = 14;
constexpr Vec2 SELECTED_ITEM_POSITION{-230, -24};
constexpr float SELECTED_ITEM_SCALE = 1.3f;
constexpr float SWITCH_MODE_TWEEN_DURATION = 0.25f;

void Fly(ProfileItem& item, Vec2 position, float scale) {
    // An unfinished flight would otherwise go on pulling the card towards its old target.
    Tweens::KillAll(item.node);
    Tweens::Move(item.node, position, SWITCH_MODE_TWEEN_DURATION);
    Tweens::Scale(item.node, scale, SWITCH_MODE_TWEEN_DURATION);
}

std::string DescriptionKeyOf(const ProfileItem& item) {
    if (item.IsEmpty()) return "Profile_emptyInfo";
    if (item.IsUnreadable()) return "Profile_unreadableInfo";
    return item.IsCurrent() ? "Profile_currentInfo" : "Profile_otherInfo";
}

Node& AddHint(Node& screen) {
    Node& plate = AddPanel(screen, "hint", {900, 60}, PanelStyle::tooltip).At(0, -250);
    AddLabel(plate, "Profile_hint", {.box = {860, 52}, .color = Theme::IVORY});
    return plate;
}

}  // namespace

// The panel has to be initialised before the label and buttons that are added to it, so its place
// in the class matters. The popup renderer must exist by now too, as it takes the deletion popup.
ProfileListScreen::ProfileListScreen(TitleScreen& title)
    : MenuScreen("Menu_profiles"),
      textsLayout(
          AddPanel(node, "slot", {440, 340}, PanelStyle::dark).At(170, SELECTED_ITEM_POSITION.y).Hidden()),
      slotText(AddLabel(textsLayout, "", {.box = {370, 120}, .color = Theme::IVORY})),
      newGameButton(AddSlotButton(
          "Menu_newGame", [this] { NewGameButtonClicked(); }, ButtonStyle::primary, "ui_sword")),
      continueGameButton(AddSlotButton(
          "Profile_switch", [this] { ContinueGameButtonClicked(); }, ButtonStyle::primary, "ui_play")),
      deleteProfileButton(AddSlotButton(
          "Profile_delete", [this] { DeleteGameButtonClicked(); }, ButtonStyle::danger, "ui_trash")),
      confirmDeleteProfilePopupContent(
          LevelRenderer::Instance->popupRenderer->AddContent<ConfirmDeleteProfilePopupContent>(*this)),
      _titleScreen(title),
      _hint(AddHint(node)) {
    textsLayout.Add<ColumnLayout>(LayoutStyle{.spacing = Vec2(12), .padding = {0, 36}, .fitContent = true});
    const int count = Core::Constants::Instance->PROFILE_COUNT;
    for (int slot = 0; slot < count; ++slot) {
        const Vec2 place{Centred(slot, count) * CARD_PITCH, CARDS_Y};
        // At comes before Add, because ProfileItem records the node's position as its home when it
        // is constructed.
        profileItems.push_back(&node.AddChild(ProfileItem::LetterOf(slot)).At(place).Add<ProfileItem>(*this));
    }
    LinkRow({profileItems.begin(), profileItems.end()}, &closeButton);
}

Button& ProfileListScreen::AddSlotButton(std::string key, Action onClick, ButtonStyle style,
                                         std::string_view icon) {
    Button& button = AddButton(textsLayout, std::move(key), std::move(onClick),
                               {.style = style, .size = {330, 56}, .icon = icon});
    SimpleManualNavigationItem::AddTo(button);
    return button;
}

void ProfileListScreen::OnEnable() {
    for (ProfileItem* item : profileItems) {
        Tweens::KillAll(item->node);
        item->node.At(item->originalPosition).Scaled(1);
    }
    // Comes before UpdateContent, since SetData paints the cards by ListMode.
    SetListMode(true);
    UpdateContent();
}

void ProfileListScreen::UpdateContent() {
    const std::vector<bool> exists = Game::Instance->ProfilesExist();
    for (std::size_t slot = 0; slot < profileItems.size(); ++slot) {
        profileItems[slot]->SetData(static_cast<int>(slot), exists.at(slot));
    }
}

void ProfileListScreen::SetListMode(bool listMode) {
    _listMode = listMode;
    textsLayout.SetActive(!listMode);
    _hint.SetActive(listMode);
    for (int slot = 0; ProfileItem * item : profileItems) {
        // In list mode the comparison is skipped, slot stays 0 and no card is zoomed. With a card
        // zoomed, slot counts up with the cards: index 1 keeps the second and hides the others.
        const bool zoomed = !listMode && slot++ == _selectedProfileIndex;
        item->SetSelected(zoomed);
        item->node.SetActive(listMode || zoomed);
    }
    if (listMode) closeButton.upItem = profileItems.back();
}

void ProfileListScreen::ProfileItemClicked(ProfileItem& item, int slotIndex) {
    if (!_listMode) return;
    PlaySound("menu_click");
    // Set before SetListMode, which picks the card to keep by this index.
    _selectedProfileIndex = slotIndex;
    SetListMode(false);
    Fly(item, SELECTED_ITEM_POSITION, SELECTED_ITEM_SCALE);

    SetLabelKey(slotText, DescriptionKeyOf(item));
    // An empty slot offers a new game; the current profile or an unreadable save, just deletion;
    // another profile, both switching and deletion.
    newGameButton.node.SetActive(item.IsEmpty());
    continueGameButton.node.SetActive(!item.IsEmpty() && !item.IsUnreadable() && !item.IsCurrent());
    deleteProfileButton.node.SetActive(!item.IsEmpty());
    // SetListMode(false) leaves the link from the close button on a card of the row, so it is
    // moved here to the lowest button shown.
    closeButton.upItem =
        (item.IsEmpty() ? newGameButton : deleteProfileButton).node.Get<ManualNavigationItem>();
}

void ProfileListScreen::BackToListMode() {
    // The deletion popups and Leave may call this one after the other; the later call ends here.
    if (_listMode) return;
    SetListMode(true);
    ProfileItem& zoomed = *profileItems.at(static_cast<std::size_t>(_selectedProfileIndex));
    // Only the zoomed card was moved, so it alone flies back.
    Fly(zoomed, zoomed.originalPosition, 1);
    UpdateContent();
}

void ProfileListScreen::CloseButtonClicked() {
    if (_listMode) {
        Hide();
    } else {
        BackToListMode();
    }
}

void ProfileListScreen::Leave() {
    BackToListMode();
    Hide();
    _titleScreen.UpdateContent();
}

void ProfileListScreen::NewGameButtonClicked() {
    if (!StoreStartup::RequireConsent()) return;
    Game& game = *Game::Instance;
    // The current index is noted before CreateProfile, for the way back. With slot 0 current and
    // slot 2 clicked, previous is 0, and the second callback loads slot 0 again before showing
    // this screen. With no profile loaded, previous equals the clicked slot and nothing is
    // reloaded.
    const int previous = game.profile ? game.CurrentProfileIndex() : _selectedProfileIndex;
    const bool replacesAnother = previous != _selectedProfileIndex;
    game.CreateProfile(_selectedProfileIndex);
    Leave();
    LevelRenderer::Instance->selectGameModeScreen->Open([this] { _titleScreen.UpdateContent(); },
                                                        [this, previous, replacesAnother] {
                                                            if (replacesAnother)
                                                                Game::Instance->LoadProfile(previous);
                                                            Show();
                                                        });
}

void ProfileListScreen::ContinueGameButtonClicked() {
    if (!StoreStartup::RequireConsent()) return;
    // A save that was damaged since the list was read shows up in it as unreadable.
    if (Game::Instance->LoadProfile(_selectedProfileIndex)) {
        Leave();
    } else {
        BackToListMode();
    }
}

void ProfileListScreen::DeleteGameButtonClicked() {
    // Remembered separately, because the zoom ends with the first popup while the slot is needed
    // until the second yes.
    _slotToDelete = _selectedProfileIndex;
    confirmDeleteProfilePopupContent.Open();
}

void ProfileListScreen::DeleteGameConfirmed() {
    if (!_slotToDelete) return;
    // The exchange empties _slotToDelete before DeleteProfile runs, so a repeated confirmation
    // returns at the check above.
    Game::Instance->DeleteProfile(*std::exchange(_slotToDelete, std::nullopt));
    Leave();
}

}  // namespace Vessa::UI
