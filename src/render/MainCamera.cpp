/*
 * Moves a camera and the foreground picture that borders its view between stored framings.
 * SetState jumps to a framing at once, while TransitionTo starts four tweens toward it and keeps
 * them, so that Update can hurry them along on a click. Both put the cinematic container at its
 * final place immediately, without a tween. Shake works on the camera's parent node, so a jolt can
 * overlap a transition without the two writing to the same position.
 */
#include "render/MainCamera.h"

#include "flow/Game.h"
#include "render/World.h"

namespace Vessa::Renderer {
namespace {

constexpr float FULL_SIZE = SCREEN_SIZE.y / 2 / PIXELS_PER_UNIT;

constexpr float TRANSITION_ACCELERATION_FACTOR = 10;
constexpr float TRANSITION_ACCELERATION_DURATION = 0.2f;
constexpr float CINEMATIC_CONTAINER_DROP = 0.57f;
constexpr float SHAKE_DURATION = 0.25f;
constexpr int SHAKE_VIBRATO = 24;

/// A framing whose foreground stays on the border of the screen.
MainCamera::CameraState Framing(float size, Vec2 position) {
    // Scales the picture 1.5% beyond the proportional size, so a framing at half of FULL_SIZE gets
    // 0.5 * 1.015 = 0.5075.
    constexpr float BLEED = 1.015f;
    return {size, position, Vec2(size / FULL_SIZE * BLEED), position};
}

}  // namespace

MainCamera::MainCamera(Node& foreground)
    : cameraComponent(node.AddChild("mount").AddChild("camera").Add<Camera>()),
      foregroundRenderer(foreground),
      cinematicContainer(node.AddChild("cinematics")),
      defaultStateLessThan5Columns(Framing(FULL_SIZE, {0, 0})),
      defaultState5Columns(Framing(3.66f, {0, 0})),
      gameOverState(Framing(2.3f, {-2.45f, 0.05f})),
      tolvarReduceStates{Framing(3.1f, {0.9f, 0.5f}), Framing(2.7f, {1.2f, 0.6f}),
                         Framing(2.3f, {1.3f, 0.4f})},
      tolvarFinalState(Framing(2.6f, {-1.9f, 0.1f})) {
    cameraComponent.background = Color::Hex(0x140C0A);
    SetState(defaultStateLessThan5Columns);
}

// Falls back to the narrow framing while there is no game, run or floor. A floor of size 4 is
// still narrow; 5 takes the wide one.
MainCamera::CameraState MainCamera::DefaultState() const {
    const Core::Game* game = Core::Game::Instance;
    const Core::Floor* floor = game && game->run ? game->run->CurrentFloor() : nullptr;
    return floor && floor->size > MAX_NARROW_COLUMNS ? defaultState5Columns : defaultStateLessThan5Columns;
}

void MainCamera::SetState(const CameraState& state) {
    cameraComponent.size = state.cameraSize;
    cameraComponent.node.position = state.cameraPos;
    foregroundRenderer.position = state.fgPos;
    foregroundRenderer.scale = state.fgScale;
    PlaceCinematicContainer(state);
}

std::vector<Tween> MainCamera::TransitionTo(const CameraState& state, bool allowClick,
                                            std::optional<float> specialDuration) {
    const float duration = specialDuration.value_or(transitionDuration);
    allowClickToFinishQuickly = allowClick;
    currentTransitionTweens = {Tweens::CameraSize(cameraComponent, state.cameraSize, duration),
                               Tweens::Move(cameraComponent.node, state.cameraPos, duration),
                               Tweens::Move(foregroundRenderer, state.fgPos, duration),
                               Tweens::Scale(foregroundRenderer, state.fgScale, duration)};
    for (const Tween& tween : currentTransitionTweens) tween.Eased(Ease::inOutSine);
    PlaceCinematicContainer(state);
    return currentTransitionTweens;
}

void MainCamera::PlaceCinematicContainer(const CameraState& state) {
    // The drop is not scaled with the view: a framing at y 0.1 puts the container at 0.1 - 0.57 =
    // -0.47.
    cinematicContainer.Scaled(state.cameraSize / FULL_SIZE)
        .At(0, state.cameraPos.y - CINEMATIC_CONTAINER_DROP);
}

void MainCamera::Shake(float strength) {
    Node& mount = *cameraComponent.node.Parent();
    // A jolt cut short can leave the mount off centre, so it goes back to zero before the next one
    // starts from there.
    _shake.Kill();
    mount.position = Vec2(0);
    _shake = Tweens::ShakePosition(mount, {strength, strength / 2}, SHAKE_DURATION, SHAKE_VIBRATO);
}

void MainCamera::Update() {
    // The flag must be tested first: it becomes true only in TransitionTo, which then fills the
    // list, so front() is not reached while the list is empty. All four tweens share one duration,
    // so the first speaks for the rest.
    if (!allowClickToFinishQuickly || !Input::ButtonDown() || !currentTransitionTweens.front().IsPlaying())
        return;
    for (const Tween& tween : currentTransitionTweens) {
        Tweens::TimeScale(tween, TRANSITION_ACCELERATION_FACTOR, TRANSITION_ACCELERATION_DURATION);
    }
}

}  // namespace Vessa::Renderer
