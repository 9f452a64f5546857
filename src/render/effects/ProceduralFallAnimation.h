#pragma once

#include <optional>

#include "engine/Engine.h"

namespace Vessa::Renderer {

/// Throws its node along a simple physical path and destroys it when the flight ends.
/// Lengths are those of the parent: world units, or pixels under a canvas.
class ProceduralFallAnimation : public Component {
public:
    struct Flight {
        Vec2 initialPush{0};
        /// Half of it is added to the velocity each second.
        Vec2 gravity{0};
        float initalRotation = 0;  ///< Degrees a second.
        float friction = 0.05f;
        /// Pulls towards a world position instead of `gravity`, and ends once level with it or left of it.
        bool dynamicGravity = false;
        Vec2 dynamicGravityTarget{0};
        float dynamicGravityStrength = 0;
        float speed = 1;
        /// The flight ends inside this part of the parent's space.
        std::optional<Rect> bounds = {};
        float timeBeforeRemove = 5;
    };

    explicit ProceduralFallAnimation(const Flight& settings);

    void StartAnim(bool randomForceX, bool randomDirectionX);
    static int RandomPosNeg();

    void Update() override;

    Flight flight;
    Event<> animationEndListeners;

    /// For tuning in a debug build: the key M plays the flight with these two flags, and it then rewinds.
    bool testMode = false;
    bool randomFX = false;
    bool randomDX = false;

private:
    void Fly(float seconds);
    bool HasArrived() const;
    void End();
    Routine Replay();

    Vec2 _velocity{0};
    float _time = 0;
    bool _running = false;
    Vec2 _startPosition;
    float _startRotation;
};

}  // namespace Vessa::Renderer
