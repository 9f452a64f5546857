#pragma once

#include <vector>

#include "ui/screens/MenuScreen.h"
#include "ui/screens/start/ChoiceItem.h"

namespace Vessa::UI {

class SelectRunTypeScreen;

/// The card of one kind of run. While locked it tells how to unlock it, and ignores the pointer.
class RunTypeItem : public ChoiceItem {
public:
    RunTypeItem(SelectRunTypeScreen& screen, Core::RunType type);

    const Core::RunType runType;
    Node& inAppRoot;

    std::string InfoTextKey() const;
    void SetLocked(bool locked) override;

    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    SelectRunTypeScreen& _screen;
    Node& _description;
};

/// Chooses the kind of the next run, and offers the videos that unlock two of them.
class SelectRunTypeScreen : public MenuScreen {
public:
    SelectRunTypeScreen();

    std::vector<RunTypeItem*> allItems;
    RunTypeItem* selectedItem = nullptr;
    Node& videoPanel;
    Image& currentProgressBar;
    Text& currentCount;
    Button& unlockButton;
    Button& confirmButton;

    static bool IsLocked(Core::RunType runType);
    void RefreshLocks();
    RunTypeItem* FindRunTypeItem(Core::RunType runType) const;
    void OnRunTypeItemSelected(RunTypeItem* item, bool tween);
    void OnRunTypeItemHovered(RunTypeItem& item, bool over) { item.SetHovered(over); }
    void OnConfirmButtonPressed() { Close(); }
    void UnlockRunType();

    void OnEnable() override;

private:
    void Close();
};

}  // namespace Vessa::UI
