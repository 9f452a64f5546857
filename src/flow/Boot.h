#pragma once

#include <exception>
#include <functional>

#include "engine/Engine.h"

namespace Vessa {

/// The start scene. While three pictures fade in and out it loads the content and the game scene;
/// then it loads the current profile, launches the game and unloads its own scene.
class Boot : public Component {
public:
    static constexpr float DEFAULT_SHOW_TIME = 3;

    /// Add it to the root of the start scene. `showTime` is how long each picture shows, fades included.
    Boot(std::function<void(Node&)> buildGameScene, float showTime);

    void OnStart() override;

private:
    Routine Run();
    Routine ShowPictures();

    std::function<void(Node&)> _buildGameScene;
    float _showTime;
    Node& _canvas;
    Image& _image;
    Text& _advice;
};

/// Shows the player what is wrong with the game's files, and ends the program with a failure.
void FailOnDamagedFiles(const std::exception& problem);

}  // namespace Vessa
