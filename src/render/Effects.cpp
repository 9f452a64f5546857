/*
 * Builds the short-lived visuals of the level from templates and hands most of them back for the
 * caller to use. Blows and clouds become children of the slot they concern, while missiles and
 * rewards hang under the level's own node and move in world space. `LevelRenderer::Instance` must
 * exist, with its camera, counters and Vessa in place, before those that use it are called.
 */
#include "render/Effects.h"

#include <glm/trigonometric.hpp>

#include "engine/scene/Require.h"
#include "render/Layers.h"
#include "render/LevelRenderer.h"
#include "render/MainCamera.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/effects/ProceduralFallAnimation.h"
#include "render/monsters/MonsterRenderer.h"
#include "render/vessa/VessaRenderer.h"
#include "ui/hud/SimpleCounter.h"

namespace Vessa::Renderer::Effects {
namespace {

struct Blow {
    std::string_view address;
    float shake;
};

// Each kind needs a case here: a value without one yields an empty address and no shake, and
// `AttackEffect` would then try to instantiate that address.
Blow BlowOf(Attack kind) {
    switch (kind) {
        case Attack::cut: return {"hit_cut", 0.03f};
        case Attack::arrow: return {"hit_arrow", 0.02f};
        case Attack::blood: return {"hit_blood", 0.03f};
        case Attack::burn: return {"hit_burn", 0.02f};
        case Attack::thunder: return {"hit_thunder", 0.06f};
        case Attack::boulder: return {"hit_boulder", 0.09f};
        case Attack::tsunami: return {"hit_tsunami", 0.04f};
        case Attack::bomb: return {"hit_bomb", 0.09f};
    }
    return {};
}

// These also serve as node names: `HasCloudDeath` searches a slot for them.
constexpr std::string_view DEATH_CLOUD = "death_cloud";
constexpr std::string_view STUN_CLOUD = "death_stun";

/// From a slot's origin, which is on the ground, to the middle of its monster.
constexpr Vec2 CHEST_HEIGHT{0, 0.55f};

// The counter's centre is converted from screen to world once, at launch, so the flight heads for
// that fixed point even if the camera moves later.
ProceduralFallAnimation& FlyToCounter(std::string_view address, Vec2 origin,
                                      const UI::SimpleCounter& counter) {
    Node& flyer = Templates::Instantiate(address, LevelRenderer::Instance->node);
    flyer.SetWorldPosition(origin + CHEST_HEIGHT);
    return flyer.Add<ProceduralFallAnimation>(ProceduralFallAnimation::Flight{
        .initialPush = {5, 9},
        .initalRotation = 400,
        .friction = 4,
        .dynamicGravity = true,
        .dynamicGravityTarget = Camera::ScreenToWorld(counter.node.WorldRect().Center()),
        .dynamicGravityStrength = 110,
        .timeBeforeRemove = 2});
}

}  // namespace

Node& AttackEffect(Attack kind, Node& slot) {
    const Blow blow = BlowOf(kind);
    LevelRenderer::Instance->mainCamera->Shake(blow.shake);
    const auto* container = slot.Get<MonsterRendererContainer>();
    // The slot may have no container, or a container without a monster; the effect is then shown
    // without a flinch.
    if (container && container->monsterRenderer) container->monsterRenderer->Flinch();
    return Templates::Instantiate(blow.address, slot);
}

// The flight takes 0.14 seconds and the blow lands 0.25 seconds into the clip, so the shot has to
// be called about 0.11 seconds after the clip starts.
void Shoot(const Template& missile, const Node& shooter) {
    constexpr float FLIGHT_TIME = 0.14f;
    constexpr Vec2 MUZZLE{-0.45f, 0.7f};
    constexpr Vec2 VESSA_CHEST{0.35f, 1.15f};

    // The muzzle goes through the shooter's whole transform and so follows its scale and rotation.
    // Vessa's chest is a plain offset in world units.
    const Vec2 from = shooter.LocalToWorld() * MUZZLE;
    const Vec2 to = LevelRenderer::Instance->vessaRenderer->node.WorldPosition() + VESSA_CHEST;
    Node& shot = missile.Instantiate(LevelRenderer::Instance->node).At(from);
    // An unturned missile is taken to point right. A target straight to the left gives 180
    // degrees, one equally far up and right gives 45.
    shot.rotation = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
    Tweens::Move(shot, to, FLIGHT_TIME).Eased(Ease::linear).OnComplete([&shot] { shot.Destroy(); });
}

// Blood and burn share one cloud template and differ only by `CloudMaterial`; stun has its own.
Animator& CloudDeath(Cloud kind, Node& slot) {
    return Require<Animator>(Templates::Instantiate(kind == Cloud::stun ? STUN_CLOUD : DEATH_CLOUD, slot));
}

bool HasCloudDeath(const Node& slot) {
    return slot.Find(DEATH_CLOUD) || slot.Find(STUN_CLOUD);
}

// The materials are static, so the returned reference stays valid after the call.
const Material& CloudMaterial(Cloud kind) {
    static constexpr Material BLOOD{.tint = Color::Hex(0xE8706A), .flash = Color::Hex(0xA32F35, 0.35f)};
    static constexpr Material BURN{.tint = Color::Hex(0x75605A), .greyscale = true};
    static constexpr Material STUN{.tint = Color::Hex(0xFFE08A), .flash = Color::Hex(0xF8D46A, 0.3f)};
    return kind == Cloud::blood ? BLOOD : kind == Cloud::burn ? BURN : STUN;
}

ProceduralFallAnimation& DeadPiece(const Sprite* sprite, Node& parent, float scale,
                                   const Material* material) {
    // The turn waits for the pieces, so they are brief.
    constexpr float LIFETIME = 0.5f;
    constexpr float FADE = 0.14f;
    // Successive pieces start on a spiral, so that they never fly as one lump.
    constexpr float GOLDEN_ANGLE = 2.4f;
    constexpr Vec2 SPREAD{0.24f, 0.3f};

    // Counts all children of the parent, so each piece added moves the next one round by 2.4
    // radians. The first, with no children yet, has side (1, 0): it starts at (0.24, 0.55) and is
    // pushed right at 4.4. The second has side (-0.74, 0.68), starts at about (-0.18, 0.75) and is
    // pushed left at about 0.8, spinning the other way.
    const float turn = GOLDEN_ANGLE * static_cast<float>(parent.ChildCount());
    const Vec2 side{std::cos(turn), std::sin(turn)};
    Node& piece = parent.AddChild("piece").At(CHEST_HEIGHT + SPREAD * side).Scaled(scale);
    auto& renderer = piece.Add<SpriteRenderer>(sprite);
    renderer.layer = Layer::DEAD_SPRITES;
    if (material) renderer.material = *material;
    // Starts at 0.36 seconds and ends at 0.5, so a piece whose flight starts at once has faded out
    // by the time it is removed.
    Tweens::Fade(piece, 0, FADE).Delay(LIFETIME - FADE);
    return piece.Add<ProceduralFallAnimation>(
        ProceduralFallAnimation::Flight{.initialPush = {1.4f + 3 * side.x, 5.2f},
                                        .gravity = {0, -44},
                                        .initalRotation = side.x > 0 ? -520.0f : 380.0f,
                                        .timeBeforeRemove = LIFETIME});
}

// `origin` is the ground point of a slot; the flight itself begins at chest height above it.
ProceduralFallAnimation& FlyingStar(Vec2 origin) {
    return FlyToCounter("flying_star", origin, *LevelRenderer::Instance->xpCounter);
}

ProceduralFallAnimation& FlyingCoin(Vec2 origin) {
    return FlyToCounter("flying_coin", origin, *LevelRenderer::Instance->coinCounter);
}

const Template* BatShield() {
    return Assets::Get<Template>("marker_batShield");
}

const Template* ThiefBatShield() {
    return Assets::Get<Template>("marker_thiefBatShield");
}

}  // namespace Vessa::Renderer::Effects
