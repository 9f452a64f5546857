#pragma once

#include "engine/scene/Node.h"

namespace Vessa::UI {

/// Throws a falling number for every change of health.
class AnimatedTextManager : public Component {
public:
    static inline AnimatedTextManager* Instance = nullptr;

    AnimatedTextManager() { Instance = this; }
    ~AnimatedTextManager() override {
        if (Instance == this) Instance = nullptr;
    }

    /// A gain of maximum health shows nothing.
    void AddHealthAnimation(int amount, bool affectMaxHealth = false);
};

}  // namespace Vessa::UI
