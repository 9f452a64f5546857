#pragma once

#include "engine/Engine.h"
#include "turn/GameOverCause.h"

namespace Vessa::UI {

/// Darkens the screen over a lost run, names the cause and hands over to the rewards.
class GameOverPanel : public Component {
public:
    GameOverPanel();

    Image& backgroundImage;
    /// The cause and the picture above it.
    Node& title;
    Text& gameOverText;

    void SetData(Core::GameOverCause cause);

private:
    void FadeFinished();
};

}  // namespace Vessa::UI
