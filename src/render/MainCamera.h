#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Engine.h"

namespace Vessa::Renderer {

/// Frames the world: the camera, the foreground picture that borders it and the place for cinematics.
class MainCamera : public Component {
public:
    struct CameraState {
        float cameraSize = SCREEN_SIZE.y / 2 / PIXELS_PER_UNIT;
        Vec2 cameraPos{0};
        Vec2 fgScale{1};
        Vec2 fgPos{0};
    };

    explicit MainCamera(Node& foreground);

    /// The framing of the current floor.
    CameraState DefaultState() const;
    void SetState(const CameraState& state);
    /// The tweens run together; the first is the one to wait for.
    std::vector<Tween> TransitionTo(const CameraState& state, bool allowClick = false,
                                    std::optional<float> specialDuration = {});
    /// A short jolt of the picture, in world units; it leaves the framing alone.
    void Shake(float strength);

    void Update() override;

    Camera& cameraComponent;
    Node& foregroundRenderer;
    /// A picture of the screen's size fills the view under it.
    Node& cinematicContainer;

    CameraState defaultStateLessThan5Columns;
    CameraState defaultState5Columns;
    /// Close on Vessa; a floor also opens from here.
    CameraState gameOverState;
    std::array<CameraState, 3> tolvarReduceStates;
    CameraState tolvarFinalState;

    float transitionDuration = 1.1f;
    float tolvarReduceZoomOutDuration = 0.8f;
    float tolvarReduceZoomInDuration = 0.8f;
    float tolvarFinalDuration = 2;
    float tolvarFinalDelay = 0.4f;

private:
    void PlaceCinematicContainer(const CameraState& state);

    std::vector<Tween> currentTransitionTweens;
    bool allowClickToFinishQuickly = false;
    Tween _shake;
};

}  // namespace Vessa::Renderer
