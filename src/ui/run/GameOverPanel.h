#pragma once

#include "engine/Engine.h"
#include "turn/TurnController.h"

namespace Vessa::UI {

/// Darkens the screen over a lost run, names the cause and hands over to the rewards.
class GameOverPanel : public Component {
public:
    GameOverPanel();

    Image& backgroundImage;
    Text& gameOverText;

    void SetData(Core::TurnController::GameOverCause cause);

private:
    void FadeFinished();

    Node& _title;
};

}  // namespace Vessa::UI
