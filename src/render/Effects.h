#pragma once

#include "engine/Engine.h"

namespace Vessa::Renderer {
class ProceduralFallAnimation;
}

/// The one-shot effects that the rules show. Each removes itself when it is over.
namespace Vessa::Renderer::Effects {

/// The moment in every "Attack" clip at which the blow lands, in seconds.
inline constexpr float MONSTER_ATTACK_TIMING = 0.25f;

enum class Attack { cut, arrow, blood, burn, thunder, boulder, tsunami, bomb };
enum class Cloud { blood, burn, stun };

/// A card's blow on the slot's monster, which flashes under it.
Node& AttackEffect(Attack kind, Node& slot);

/// Sends a missile from a monster to Vessa, timed to arrive with the blow of an "Attack" clip.
void Shoot(const Template& missile, const Node& shooter);

/// The cloud in which a monster vanishes. Its node carries an `AnimationTrigger` that fires when the
/// monster is hidden from sight.
Animator& CloudDeath(Cloud kind, Node& slot);
bool HasCloudDeath(const Node& slot);
/// For that cloud and the monster inside it.
const Material& CloudMaterial(Cloud kind);

// These flights are placed and ready: add any listener, then call `StartAnim`.

/// One piece of something broken, on the layer of dead sprites; `material` may be null.
ProceduralFallAnimation& DeadPiece(const Sprite* sprite, Node& parent, float scale,
                                   const Material* material = nullptr);
/// From a world position to the experience counter.
ProceduralFallAnimation& FlyingStar(Vec2 origin);
/// From a world position to the coin counter.
ProceduralFallAnimation& FlyingCoin(Vec2 origin);

/// The markers for `MonsterRendererContainer::AddBatShield`.
const Template* BatShield();
const Template* ThiefBatShield();

}  // namespace Vessa::Renderer::Effects
