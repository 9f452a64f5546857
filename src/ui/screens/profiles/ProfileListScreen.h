#pragma once

#include <optional>
#include <vector>

#include "ui/screens/MenuScreen.h"

namespace Vessa::UI {

class ConfirmDeleteProfilePopupContent;
class ProfileItem;
class TitleScreen;

/// The save slots. A click brings one to the middle, where it can be started, switched to or deleted.
class ProfileListScreen : public MenuScreen {
public:
    explicit ProfileListScreen(TitleScreen& title);

    /// By slot.
    std::vector<ProfileItem*> profileItems;
    /// What stands beside the zoomed card.
    Node& textsLayout;
    Text& slotText;
    Button& newGameButton;
    Button& continueGameButton;
    Button& deleteProfileButton;
    ConfirmDeleteProfilePopupContent& confirmDeleteProfilePopupContent;

    /// False while one card is zoomed.
    bool ListMode() const { return _listMode; }
    /// The slot that the deletion popups ask about.
    int SlotToDelete() const { return _slotToDelete.value(); }

    void UpdateContent();
    void ProfileItemClicked(ProfileItem& item, int slotIndex);
    void BackToListMode();
    void NewGameButtonClicked();
    void ContinueGameButtonClicked();
    void DeleteGameButtonClicked();
    void DeleteGameConfirmed();

    void CloseButtonClicked() override;
    void OnEnable() override;

private:
    Button& AddSlotButton(std::string key, Action onClick, ButtonStyle style, std::string_view icon);
    void SetListMode(bool listMode);
    void Leave();

    TitleScreen& _titleScreen;
    Node& _hint;
    bool _listMode = true;
    int _selectedProfileIndex = 0;
    std::optional<int> _slotToDelete;
};

}  // namespace Vessa::UI
