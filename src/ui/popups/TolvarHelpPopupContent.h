#pragma once

#include "turn/GameOverCause.h"
#include "ui/popups/AbstractPopupContent.h"

namespace Vessa::UI {

/// Offers Tolvar's rescue in place of a game over. Only its two buttons close it.
class TolvarHelpPopupContent : public AbstractPopupContent {
public:
    using GameOverCause = Core::GameOverCause;

    TolvarHelpPopupContent();

    Text& infoText;
    /// Gives up, and accepts the rescue.
    Buttons buttons;

    void SetData(GameOverCause gameOverCause);
    void OnRetryButtonPressed();
    void OnResignButtonPressed();

private:
    GameOverCause _gameOverCause = GameOverCause::health;
};

}  // namespace Vessa::UI
