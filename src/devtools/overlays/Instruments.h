#pragma once

#include "engine/widgets/Controls.h"

namespace Vessa {

/// A button that stops the game's clock and starts it again at its former speed.
class TimeControl : public Component {
public:
    TimeControl(Button& button, Text& text);

private:
    void TogglePause();

    Text& _text;
    bool _paused = false;
    float _unpausedTimeScale = 1;
};

/// A button that switches vertical sync, and lifts the frame rate to where that shows.
class VSyncSelector : public Component {
public:
    VSyncSelector(Button& button, Text& text);

    void OnEnable() override { RefreshText(); }

private:
    void NextVSync();
    void RefreshText();

    Text& _text;
};

/// A button that asks the platform how much memory the game may use.
class MemoryInfo : public Component {
public:
    MemoryInfo(Button& buttonQueryMemoryInfo, Text& textOutput);
};

/// Lists the sprites of the world under each click.
class PickingInfo : public Component {
public:
    /// `pickTarget`, a widget, is moved to each click; it may be null.
    PickingInfo(Text& outputText, Node* pickTarget) : _outputText(outputText), _pickTarget(pickTarget) {}

    void Update() override;

private:
    Text& _outputText;
    Handle<Node> _pickTarget;
};

}  // namespace Vessa
