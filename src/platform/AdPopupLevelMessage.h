#pragma once

#include <string>

#include "engine/Engine.h"

namespace Vessa {

namespace Core {
class LevelController;
}

/// Words the offer to skip a floor for a video, each time it is shown, from the values stored before.
class AdPopupLevelMessage : public Component {
public:
    static inline std::string currentFloor;
    static inline std::string currentMode;
    static inline std::string nextFloor;

    explicit AdPopupLevelMessage(Text& message) : text(message) {}
    ~AdPopupLevelMessage() override;

    Text& text;

    void OnEnable() override;
};

/// Builds that offer's popup, hidden, and hands it to the controller that opens it.
void BuildFloorSkipOffer(Node& scene, Core::LevelController& floors);

}  // namespace Vessa
