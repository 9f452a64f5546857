#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Vessa {

/// A screen for listening to any music set, stage by stage. It borrows the game's music controller, and
/// hands back the music it found when it closes.
class MusicTestScreen : public Component {
public:
    MusicTestScreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _interruptedSet;
    int _interruptedStage = 0;
};

}  // namespace Vessa
