#pragma once

#include "engine/Engine.h"
#include "turn/GameOverCause.h"

namespace Vessa {

/// Offers, in place of the game over and once a run, to go on for a rewarded video. It waits for the answer.
class AdRevivePanel : public Component {
public:
    AdRevivePanel();

    Text* reviveText;
    Button* reviveButton;
    Button* cancelButton;

    /// Opens the offer.
    void SetData(Core::GameOverCause cause, Action adAction, Action cancelAction);
    void Revive();
    void Cancel();

    void OnDisable() override { ++_offer; }

private:
    void SetGameOverText(Core::GameOverCause cause);
    void Answer(Action action);

    Action _adAction;
    Action _cancelAction;
    /// Changes whenever an offer ends, so that a late video cannot answer it or the next.
    int _offer = 0;
};

}  // namespace Vessa
