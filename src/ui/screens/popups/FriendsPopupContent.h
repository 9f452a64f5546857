#pragma once

#include <string>

#include "ui/controls/ManualNavigationItem.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// During a run: the companions who came along, and what the one pointed at does.
class FriendsPopupContent : public AbstractPopupContent {
public:
    FriendsPopupContent();

    Node& friendList;
    Text& friendDesc;

    void OnMouseOverFriendItem(const std::string& friendName, bool over);

    void OnEnable() override;

private:
    void SetDescriptionShown(bool shown);

    Text& _hint;
};

/// One companion of that popup.
class PopupFriendItem : public ManualNavigationItem, public PointerHandler {
public:
    PopupFriendItem(std::string name, FriendsPopupContent& popup);

    const std::string friendName;

    void OnPointerEnter(const PointerEvent&) override { _popup.OnMouseOverFriendItem(friendName, true); }
    void OnNavigationItemPressed(bool) override {}
    void SetNavigationItemSelected(bool selected) override;

private:
    FriendsPopupContent& _popup;
    Node& _gamepadSelection;
};

}  // namespace Vessa::UI
