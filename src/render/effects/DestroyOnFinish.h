#pragma once

#include "engine/Engine.h"

namespace Vessa::Renderer {

/// Destroys its node at the event "OnFinish" of the node's animator.
class DestroyOnFinish : public Component {
public:
    DestroyOnFinish() {
        if (auto* animator = node.Get<Animator>()) animator->On("OnFinish", [this] { OnFinish(); });
    }

    void OnFinish() const {
        node.Destroy();
        animFinishedListeners();
    }

    /// Called while the node still exists.
    Event<> animFinishedListeners;
};

}  // namespace Vessa::Renderer
