#pragma once

#include <string>
#include <vector>

#include "audio/MusicController.h"
#include "engine/widgets/Controls.h"

// The controls of the music test screen. Each stands on the node of its widget and follows the
// controller from frame to frame, so that it is right whenever the screen is opened.
namespace Vessa {

/// Cross-fades its node's image between pictures.
class BackgroundController : public Component {
public:
    /// Addresses; one that is missing shows nothing.
    std::vector<std::string> images;
    float fadeTime = 1;
    float maxAlpha = 1;

    void ChangeImage(int newImage);
    void OnDisable() override { _currentImage = -1; }

private:
    Routine FadeImage(int imageIndex);
    Routine FadeTo(float alpha);

    Image& _backgroundImage = *node.Get<Image>();
    int _currentImage = -1;
};

/// The choice of a music set, and with it of the background. Locked while one runs.
class MusicSelectMenu : public Component {
public:
    MusicSelectMenu(MusicController& musicController, BackgroundController& backgroundController);

    void OnEnable() override;
    void Update() override { _dropdown.interactable = !_musicController.isRunning; }

private:
    Dropdown& _dropdown = *node.Get<Dropdown>();
    MusicController& _musicController;
    BackgroundController& _backgroundController;
};

/// The choice among the stages of the set that plays; empty and locked while none does.
class OrderSelectMenu : public Component {
public:
    explicit OrderSelectMenu(MusicController& musicController);

    void Update() override;

private:
    void SetDropDownOptions();

    Dropdown& _dropdown = *node.Get<Dropdown>();
    MusicController& _musicController;
    const MusicController::MusicSet* _listedSet = nullptr;
};

/// The playthrough number, as typed. Locked while a set runs.
class PlaythroughNumberControl : public Component {
public:
    explicit PlaythroughNumberControl(MusicController& musicController);

    void OnEnable() override { _inputField.Show("0"); }
    void Update() override { _inputField.interactable = !_musicController.isRunning; }

private:
    void UpdateValue(std::string text);

    TextInput& _inputField = *node.Get<TextInput>();
    MusicController& _musicController;
};

/// Says what is playing.
class MusicStatusText : public Component {
public:
    explicit MusicStatusText(MusicController& musicController) : _musicController(musicController) {}

    void Update() override;

private:
    Text& _statusText = *node.Get<Text>();
    MusicController& _musicController;
};

/// Starts the chosen set and stops it. Stopping is offered once playback has begun.
class ButtonControl : public Component {
public:
    ButtonControl(Button& startButton, Button& stopButton, MusicController& musicController,
                  Dropdown& musicSelectionDropdown);

    void Update() override;

private:
    Button& _startButton;
    Button& _stopButton;
    MusicController& _musicController;
};

}  // namespace Vessa
