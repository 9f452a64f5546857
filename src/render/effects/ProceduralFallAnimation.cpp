/*
 * Moves a node step by step under a push, a pull and friction until it arrives somewhere or its
 * time is up. StartAnim sets the velocity and the running flag, Update then calls Fly and
 * HasArrived each frame, and End either destroys the node or, in test mode, puts it back for
 * another flight.
 */
#include "render/effects/ProceduralFallAnimation.h"

#include "flow/GlobalControl.h"

namespace Vessa::Renderer {

ProceduralFallAnimation::ProceduralFallAnimation(const Flight& settings)
    : flight(settings), _startPosition(node.position), _startRotation(node.rotation) {}

int ProceduralFallAnimation::RandomPosNeg() {
    return Random::Value() < 0.5f ? -1 : 1;
}

void ProceduralFallAnimation::StartAnim(bool randomForceX, bool randomDirectionX) {
    // The force flag weakens both axes: x by a factor from 0 to 1, y by one from 0.5 to 1. The
    // direction flag mirrors x alone.
    _velocity = flight.initialPush;
    if (randomForceX) _velocity.x *= Random::Value();
    if (randomDirectionX) _velocity.x *= static_cast<float>(RandomPosNeg());
    if (randomForceX) _velocity.y *= Random::Range(0.5f, 1.0f);
    _running = true;
}

void ProceduralFallAnimation::Update() {
    if (_running) {
        Fly(Time::Delta() * flight.speed);
        // The clock ignores flight.speed, so a faster flight covers more way before
        // timeBeforeRemove but does not end sooner by it.
        _time += Time::Delta();
        if (HasArrived()) End();
    } else if (testMode && GlobalControl::DeveloperKeyDown(Key{'m'})) {
        StartRoutine(Replay());
    }
}

void ProceduralFallAnimation::Fly(float seconds) {
    node.position += _velocity * seconds;
    Vec2 pull = flight.gravity;
    if (flight.dynamicGravity) {
        const Vec2 way = flight.dynamicGravityTarget - node.WorldPosition();
        // A node exactly on its target has no direction to it; normalizing the zero vector would
        // spoil the velocity with NaN.
        pull = way == Vec2(0) ? way : glm::normalize(way) * flight.dynamicGravityStrength;
    }
    _velocity += pull * 0.5f * seconds;
    _velocity *= 1 - flight.friction * seconds;
    node.rotation += flight.initalRotation * seconds;
}

bool ProceduralFallAnimation::HasArrived() const {
    // The bounds are compared with the local position, the pull's target with the world position.
    return _time > flight.timeBeforeRemove || (flight.bounds && flight.bounds->Contains(node.position)) ||
           (flight.dynamicGravity && node.WorldPosition().x <= flight.dynamicGravityTarget.x);
}

void ProceduralFallAnimation::End() {
    _running = false;
    if (testMode) {
        node.position = _startPosition;
        node.rotation = _startRotation;
        _time = 0;
    } else {
        // Listeners run before the node is destroyed; a test flight does not call them.
        animationEndListeners();
        node.Destroy();
    }
}

// A row of test sprites starts one after another.
Routine ProceduralFallAnimation::Replay() {
    constexpr float STAGGER = 0.5f;
    // The third sibling, index 2, waits one second.
    co_await Seconds(STAGGER * static_cast<float>(node.SiblingIndex()));
    StartAnim(randomFX, randomDX);
}

}  // namespace Vessa::Renderer
