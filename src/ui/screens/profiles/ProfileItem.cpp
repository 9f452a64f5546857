/*
 * Turns one save slot into a card. SetData tries to load the save, and the outcome decides what is
 * shown: an empty slot, a save that fails to load, or a profile with its mode and figures. The
 * background also depends on the highlight and on whether the list screen has a card zoomed, so a
 * change to either must be followed by UpdateBackgroundIcon. Clicks are passed to the screen,
 * which does the zooming.
 */
#include "ui/screens/profiles/ProfileItem.h"

#include "flow/Game.h"
#include "save/SaveManager.h"
#include "ui/controls/HoverFeedback.h"
#include "ui/screens/StatsScreen.h"
#include "ui/screens/profiles/ProfileListScreen.h"

namespace Vessa::UI {
namespace {

constexpr Material ACTIVE{.flash = WHITE.WithAlpha(0.08f)};
constexpr Material INACTIVE{.tint = Color::Hex(0xD9CCBC)};

std::string PictureOf(Core::GameMode mode) {
    switch (mode) {
        case Core::GameMode::Easy: return "profile_easy";
        case Core::GameMode::Normal: return "profile_normal";
        default: return "profile_nightmare";
    }
}

/// One line of the card's figures: a picture, what it counts, and the number.
Text& AddFigure(Node& list, int line, std::string_view icon, std::string key) {
    Node& row = list.AddChild(key).Sized(176, 32).At(0, -76 - 34 * static_cast<float>(line));
    AddIcon(row, icon, 30).node.Anchored(Anchor::left);
    // The first figure is a percentage; the others are short and leave their labels more room.
    AddLabel(row, std::move(key),
             {.box = {line == 0 ? 92 : 112, 34},
              .size = Theme::FontSize::SMALL,
              .color = Theme::FADED_UMBER,
              .alignment = Anchor::left})
        .node.Anchored(Anchor::left)
        .At(36, 0);
    Text& value =
        AddText(row, "value", {.box = {50, 32}, .size = 18, .bold = true, .alignment = Anchor::right});
    value.node.Anchored(Anchor::right);
    return value;
}

}  // namespace

// The node must already stand at its place in the list, since originalPosition is const and read
// here. The figures' container is initialised before the figures, which are added to it.
ProfileItem::ProfileItem(ProfileListScreen& screen)
    : originalPosition(node.position),
      backgroundImage(node.Sized(SIZE).Add<Image>()),
      letterText(
          AddText(node, "letter", {.size = 40, .color = Theme::IVORY, .bold = true, .outlined = true})),
      modeText(AddLabel(node, "", {.box = {184, 36}, .size = 22, .bold = true})),
      iconsContainer(node.AddChild("figures")),
      overallProgressionText(AddFigure(iconsContainer, 0, "ui_statistics", "Profile_progress")),
      bestFloorText(AddFigure(iconsContainer, 1, "ui_flag", "Profile_bestFloor")),
      foundMemoriesText(AddFigure(iconsContainer, 2, "menu_memory", "Menu_memories")),
      _screen(screen),
      _currentMark(AddIcon(node, "menu_chosen", 48).node.At(SIZE / 2.0f - Vec2(14))) {
    letterText.node.At(0, 66);
    modeText.node.At(0, -38);
    node.Add<Control>().hoverScale = 1.03f;
    node.Add<MenuButton>();
}

std::string ProfileItem::LetterOf(int slotIndex) {
    return {static_cast<char>('A' + slotIndex)};
}

void ProfileItem::SetData(int slotIndex, bool exists) {
    _slotIndex = slotIndex;
    _exists = exists;
    _selected = _highlighted = false;
    // Must come before the lines below: the picture, the figures and IsUnreadable all look at
    // _profile.
    ReadProfile();
    letterText.text = LetterOf(slotIndex);
    UpdateBackgroundIcon();
    _currentMark.SetActive(IsCurrent());
    iconsContainer.SetActive(_profile.has_value());
    modeText.color = IsUnreadable() ? Theme::MADDER : Theme::UMBER;
    // The figures are hidden by now and keep their old texts; the mode line tells whether the slot
    // is empty or unreadable.
    if (!_profile) return SetLabelKey(modeText, exists ? "Profile_unreadable" : "Mode_null");

    overallProgressionText.text = StatsScreen::GetOverallProgressionPercentage(&*_profile);
    bestFloorText.text = std::to_string(_profile->statistics.bestFloor);
    foundMemoriesText.text = std::to_string(_profile->unlockedMemories.size());
    SetLabelKey(modeText, _profile->GetGameModeTextKey());
}

void ProfileItem::ReadProfile() {
    // Cleared first, so a failed load leaves no profile from an earlier reading. A SaveError is
    // logged and goes no further; the card then counts as unreadable.
    _profile.reset();
    if (!_exists) return;
    try {
        _profile = Core::DataManagement::SaveManager::LoadProfile(_slotIndex);
    } catch (const Core::DataManagement::SaveError& problem) {
        Log::Warning("Profile {} cannot be read: {}", _slotIndex, problem.what());
    }
}

bool ProfileItem::IsCurrent() const {
    const Core::Game& game = *Core::Game::Instance;
    // Without a loaded profile no card is current, whatever the index says.
    return game.profile && game.CurrentProfileIndex() == _slotIndex;
}

void ProfileItem::SetSelected(bool selected) {
    _selected = selected;
    // The picture does not depend on _selected itself, but SetListMode calls this after changing
    // the mode, on which it does depend.
    UpdateBackgroundIcon();
}

void ProfileItem::UpdateBackgroundIcon() {
    const bool resting = !_highlighted && _screen.ListMode();
    std::string picture = _exists ? "profile_unreadable" : "profile_empty";
    // A Normal profile gives "profile_normal" at rest and "profile_normal_selected" otherwise.
    // Empty and unreadable cards have no such second picture, so below they get the flash of
    // ACTIVE instead.
    if (_profile) picture = PictureOf(_profile->gameMode) + (resting ? "" : "_selected");
    backgroundImage.sprite = Assets::Get<Sprite>(picture);
    if (resting) {
        backgroundImage.material = IsCurrent() ? ACTIVE : INACTIVE;
    } else {
        backgroundImage.material = _profile ? Material{} : ACTIVE;
    }
}

void ProfileItem::OnClick() {
    SetSelected(true);
    _screen.ProfileItemClicked(*this, _slotIndex);
}

void ProfileItem::OnNavigationItemPressed(bool confirmButton) {
    if (confirmButton) OnClick();
}

void ProfileItem::SetNavigationItemSelected(bool selected) {
    // Pointer enter and exit come here too, so mouse and gamepad share one highlight.
    _highlighted = selected;
    UpdateBackgroundIcon();
}

}  // namespace Vessa::UI
