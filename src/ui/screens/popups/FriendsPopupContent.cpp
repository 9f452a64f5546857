/*
 * Shows a row of the active companions, rebuilt at each enabling, above one text area that holds
 * either a hint or a companion's description. Pointer and gamepad both end in
 * OnMouseOverFriendItem, which fills the description and shows it in place of the hint.
 */
#include "ui/screens/popups/FriendsPopupContent.h"

#include "content/DataManager.h"
#include "flow/Game.h"
#include "foundation/AssetBundleSystem.h"
#include "ui/Descriptions.h"
#include "ui/popups/PopupRenderer.h"

namespace Vessa::UI {

constexpr Vec2 DESCRIPTION_BOX{620, 100};
constexpr float DESCRIPTION_Y = -44;

FriendsPopupContent::FriendsPopupContent()
    : AbstractPopupContent("friends", {740, 420}),
      friendList(node.AddChild("friends").At(0, 76)),
      friendDesc(AddText(node, "description", {.box = DESCRIPTION_BOX})),
      _hint(AddLabel(node, "Window_pointToRead", {.box = DESCRIPTION_BOX, .color = Theme::FADED_UMBER})) {
    friendList.Add<RowLayout>(LayoutStyle{.spacing = Vec2(Theme::Space::LARGE)});
    friendDesc.node.At(0, DESCRIPTION_Y);
    _hint.node.At(0, DESCRIPTION_Y);
    AddConfirmButton();
}

void FriendsPopupContent::OnEnable() {
    friendList.DestroyChildren();
    NavigationRow row;
    for (const std::string& name : Core::Game::Instance->profile->ActiveFriends()) {
        row.push_back(&friendList.AddChild(name).Add<PopupFriendItem>(name, *this));
    }
    // Linked after the loop, since the row must hold the new items; those of the last opening have
    // just been destroyed.
    Frame().LinkToCloseControl(row);
    SetDescriptionShown(false);
}

void FriendsPopupContent::OnMouseOverFriendItem(const std::string& friendName, bool over) {
    const Core::Friend* companion = Core::Content().FindFriendByName(friendName);
    // An unknown name gives an empty description rather than the previous companion's text.
    friendDesc.text = companion ? Core::GameUtil::GetFriendDescription(*companion) : "";
    SetDescriptionShown(over);
}

void FriendsPopupContent::SetDescriptionShown(bool shown) {
    friendDesc.node.SetActive(shown);
    _hint.node.SetActive(!shown);
}

PopupFriendItem::PopupFriendItem(std::string name, FriendsPopupContent& popup)
    : friendName(std::move(name)), _popup(popup), _gamepadSelection(AddFocusOutline(node)) {
    node.Sized(124, 124).Add<Image>("menu_medallion_on");
    node.Add<Control>();
    // Uses friendName, because name has been moved from by now.
    AddAsyncImage(node, "icon", Vec2(94)).Load(AssetBundleSystem::GetFriendPath(friendName));
}

void PopupFriendItem::SetNavigationItemSelected(bool selected) {
    _gamepadSelection.SetActive(selected);
    // Gamepad focus takes the pointer's path. Losing focus removes just the outline, so the last
    // description stays readable.
    if (selected) OnPointerEnter({});
}

}  // namespace Vessa::UI
