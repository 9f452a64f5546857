#pragma once

#include <string>
#include <vector>

#include "audio/MusicController.h"
#include "engine/widgets/Controls.h"

// The controls of the music test screen. Each stands on the node of its widget.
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

/// A control that listens to the music's events while it is enabled. The screen may open in the middle of a
/// set, so each also takes its first state from the controller.
class MusicControl : public Component {
public:
    explicit MusicControl(MusicController& controller) : musicController(controller) {}

    void OnDisable() override;

protected:
    void Listen(Event<>& event, Action listener);

    MusicController& musicController;

private:
    std::vector<Event<>*> _events;
};

/// The choice of a music set, and with it of the background. Locked while one runs.
class MusicSelectMenu : public MusicControl {
public:
    MusicSelectMenu(MusicController& controller, BackgroundController& backgroundController);

    void OnEnable() override;

private:
    Dropdown& _dropdown = *node.Get<Dropdown>();
    BackgroundController& _backgroundController;
};

/// The choice among the stages of the set that plays; empty and locked while none does.
class OrderSelectMenu : public MusicControl {
public:
    explicit OrderSelectMenu(MusicController& controller);

    void OnEnable() override;

private:
    void SetDropDownOptions();
    void DisableDropdown();

    Dropdown& _dropdown = *node.Get<Dropdown>();
};

/// The playthrough number, as typed. Locked while a set runs.
class PlaythroughNumberControl : public MusicControl {
public:
    explicit PlaythroughNumberControl(MusicController& controller);

    void OnEnable() override;

private:
    void UpdateValue(std::string text);

    TextInput& _inputField = *node.Get<TextInput>();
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
class ButtonControl : public MusicControl {
public:
    ButtonControl(Button& startButton, Button& stopButton, MusicController& controller,
                  Dropdown& musicSelectionDropdown);

    void OnEnable() override;

private:
    void StoppedState();

    Button& _startButton;
    Button& _stopButton;
};

}  // namespace Vessa
