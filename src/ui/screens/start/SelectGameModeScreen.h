#pragma once

#include <vector>

#include "ui/screens/MenuScreen.h"
#include "ui/screens/start/ChoiceItem.h"

namespace Vessa::UI {

class SelectGameModeScreen;

/// The card of one difficulty. A locked one can still be selected, to read how it is unlocked.
class GameModeItem : public ChoiceItem {
public:
    GameModeItem(SelectGameModeScreen& screen, Core::GameMode mode);

    const Core::GameMode gameMode;

    std::string InfoTextKey() const;

    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    SelectGameModeScreen& _screen;
};

/// Chooses the difficulty of a new profile, and starts its first run.
class SelectGameModeScreen : public MenuScreen {
public:
    SelectGameModeScreen();

    /// Easy, Normal, Nightmare.
    std::vector<GameModeItem*> allItems;
    GameModeItem* selectedItem = nullptr;
    Text& infoText;
    Button& confirmButton;

    /// `onConfirmed` runs once, after the run has started. Going back instead drops a profile that was
    /// never saved, and then runs `onCancelled`.
    void Open(Action onConfirmed = {}, Action onCancelled = {});
    void OnGameModeItemSelected(GameModeItem* item, bool tween);
    void OnGameModeItemHovered(GameModeItem& item, bool over) { item.SetHovered(over); }
    void OnConfirmButtonPressed() { Close(); }

    void CloseButtonClicked() override;
    void OnEnable() override;

private:
    void Close();

    Action _profileListIndexChoose;
    Action _onCancelled;
};

}  // namespace Vessa::UI
