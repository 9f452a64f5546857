#pragma once

#include "engine/Engine.h"

namespace Vessa::Renderer {

/// Hands the event "OnTrigger" of its node's animator to listeners.
class AnimationTrigger : public Component {
public:
    AnimationTrigger() {
        if (auto* animator = node.Get<Animator>()) animator->On("OnTrigger", [this] { OnTrigger(); });
    }

    void OnTrigger() const { listeners(); }

    Event<> listeners;
};

}  // namespace Vessa::Renderer
