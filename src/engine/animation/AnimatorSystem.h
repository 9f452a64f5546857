#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Service.h"

namespace Vessa::Engine {

/// Moves all active animators on each frame.
class AnimatorSystem : public Service<AnimatorSystem> {
public:
    struct SharedHandler {
        Life owner;
        std::function<void(Animator&, const std::string&)> call;
    };
    StringMap<SharedHandler> sharedHandlers;

    void Enlist(Animator& animator) {
        if (!std::exchange(animator._registered, true)) _animators.emplace_back(animator);
    }

    void Tick(float seconds) {
        // By index: an animator that an event creates shows its first pose in this very frame.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            if (Animator* animator = _animators[i]) animator->Advance(seconds);
        }
        std::erase_if(_animators, [](Animator* animator) {
            return !animator || !(animator->_registered = animator->IsActive());
        });
    }

private:
    std::vector<Handle<Animator>> _animators;
};

}  // namespace Vessa::Engine
