#pragma once

#include "content/Items.h"
#include "ui/screens/loadout/LoadoutItem.h"

namespace Vessa::UI {

class FriendSelectionScreen;

/// One companion: a shadow until it is met, grey while its challenge is open, and then free to choose.
class FriendItem : public LoadoutItem {
public:
    struct State {
        bool locked = false;
        bool achievementCompleted = false;
        bool selected = false;
    };

    FriendItem(FriendSelectionScreen& screen, const Core::Friend& companion, int line);

    const Core::Friend& friend_;
    const int lineIndex;

    bool AchievementCompleted() const { return _achievementCompleted; }
    void SetData(State state);
    void SetChosen(bool chosen) override;

    void OnPointerClick(const PointerEvent&) override;

private:
    void UpdateLook() override;
    float BackgroundScale() const;

    FriendSelectionScreen& _friendSelectionScreen;
    Animator& _iconAnimator;
    Node& _challengeMark;
    bool _achievementCompleted = false;
};

}  // namespace Vessa::UI
