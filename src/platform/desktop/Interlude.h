#pragma once

#include "engine/Engine.h"
#include "platform/StorePlatform.h"

namespace Vessa {

/// What stands in for a rewarded video: a few figures parade past while a bar fills. It covers the screen
/// and stops the game's time.
class Interlude : public Component {
public:
    static constexpr float DURATION = 3;

    Interlude();

    Button* closeButton;

    void Play(std::function<void(VideoEvent)> listener);

    void Update() override;

private:
    void ShowProgress();
    void End(bool watched);

    Node* _parade;
    Image* _progress;
    std::function<void(VideoEvent)> _listener;
    float _elapsed = 0;
    float _timeScaleBefore = 1;
};

}  // namespace Vessa
