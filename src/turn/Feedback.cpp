/*
 * Shows what happened in a fight: hits, deaths, lost shields, and the stars, coins and cards that
 * fly off. A death is shown either as a cloud that covers the monster or as pieces that fall
 * apart, and AddKillEffect picks one by the kill effect. Animations that the turn must wait for
 * are entered in _waitedForAnimators or _waitedForCustomAnimators as they start; stars, coins,
 * stolen cards and falling shields are not entered there.
 */
#include <algorithm>

#include "core/InPlay.h"
#include "core/rules/GameUtil.h"
#include "core/rules/MonsterUtil.h"
#include "foundation/Utility.h"
#include "render/Effects.h"
#include "render/board/BoardRenderer.h"
#include "render/board/MonsterRendererContainer.h"
#include "render/effects/AnimationTrigger.h"
#include "render/effects/ProceduralFallAnimation.h"
#include "render/monsters/MonsterRenderer.h"
#include "render/monsters/MonsterRendererConstants.h"
#include "turn/TurnController.h"
#include "ui/cards/StealCardAnim.h"

namespace Vessa::Core {
namespace {

namespace Effects = Renderer::Effects;
using KillEffect = Card::KillEffect;
using Renderer::MonsterRenderer;

constexpr int HYDRA_BODY_PIECES = 4;

// An empty result means that the hit has no picture of its own. The card name matters only for
// burn, where thunder gets its own effect.
std::optional<Effects::Attack> GetAttackEffect(KillEffect killEffect, std::string_view cardName) {
    using Effects::Attack;
    switch (killEffect) {
        case KillEffect::cut: return Attack::cut;
        case KillEffect::arrow: return Attack::arrow;
        case KillEffect::blood: return Attack::blood;
        case KillEffect::boulder: return Attack::boulder;
        case KillEffect::tsunami: return Attack::tsunami;
        case KillEffect::bomb: return Attack::bomb;
        case KillEffect::burn:
            // Water and wind put a fire out; they light none.
            if (Utility::IsAnyOf(cardName, "tsunami", "tornado")) return std::nullopt;
            return cardName == "thunder" ? Attack::thunder : Attack::burn;
        default: return std::nullopt;
    }
}

/// None for the deaths in which the monster flies apart.
std::optional<Effects::Cloud> GetDeathCloud(KillEffect killEffect) {
    switch (killEffect) {
        case KillEffect::blood: return Effects::Cloud::blood;
        case KillEffect::burn: return Effects::Cloud::burn;
        case KillEffect::stun: return Effects::Cloud::stun;
        default: return std::nullopt;
    }
}

/// A hydra's first piece is the head that it has lost by the time it dies.
std::vector<const Sprite*> GetDeadSprites(const MonsterRenderer& view) {
    const auto& pieces = view.deadSprites;
    // Of 5 pieces, those at indexes 1 to 4 are used. With 4 or fewer there is no head to leave
    // out, and the list is taken whole.
    const bool headless = GameUtil::IsWoundedHydra(*view.monster) && std::ssize(pieces) > HYDRA_BODY_PIECES;
    return headless ? std::vector(pieces.begin() + 1, pieces.begin() + 1 + HYDRA_BODY_PIECES) : pieces;
}

/// The monster takes the colour of the cloud and is gone once the cloud covers it.
Animator& AddCloudDeathAnim(Effects::Cloud kind, Node& slot, MonsterRenderer& view, Vector2I coords) {
    Animator& cloud = Effects::CloudDeath(kind, slot);
    // The trigger fires from within the cloud's animation, and only then does the monster's
    // renderer go. It is captured by reference, so nothing else may destroy it before that.
    cloud.node.Get<Renderer::AnimationTrigger>()->listeners.Add(view,
                                                                [&view] { view.DestroyMonsterRenderer(); });
    GameUtil::SetSpritesSortingOrder(coords.x, coords.y, cloud.node);
    Utility::SetMaterialOnEverySprite(cloud.node, Effects::CloudMaterial(kind), true);
    Utility::SetMaterialOnEverySprite(view.node, Effects::CloudMaterial(kind), true);
    return cloud;
}

}  // namespace

void TurnController::AddAttackAnimation(KillEffect killEffect, Vector2I coords, std::string_view cardName) {
    if (killEffect == KillEffect::burn) PlaySFX(cardName == "thunder" ? "thunder_hit" : "fire");
    const auto kind = GetAttackEffect(killEffect, cardName);
    Slot* slot = BoardView().GetMonsterRendererContainer(coords);
    // Both are needed: a kill effect without a picture, or a cell without a container, shows
    // nothing.
    if (kind && slot)
        GameUtil::SetSpritesSortingOrder(coords.x, coords.y, Effects::AttackEffect(*kind, slot->node));
}

void TurnController::AddKillEffect(KillEffect killEffect, const MonsterPtr& monster, bool keepsCell) {
    // Read first, because DisableMonster at the end takes the monster's cell away, while the
    // effects still need to know where it stood.
    const Vector2I coords = GameUtil::CellOf(monster);
    const auto cloud = GetDeathCloud(killEffect);
    if (Slot* slot = MonsterUtil::GetRendererContainer(monster)) {
        MonsterRenderer& view = *slot->monsterRenderer;
        if (cloud) {
            _waitedForAnimators.emplace_back(AddCloudDeathAnim(*cloud, slot->node, view, coords));
        } else {
            // The pieces of a petrified monster keep its stone look; a null material stands for
            // the ordinary one.
            const Material* stone = monster->petrified ? BoardView().petrifiedMonsterMaterial : nullptr;
            AddProceduralDeadSpritesAnim(GetDeadSprites(view), slot->node,
                                         {.scale = view.deadSpritesScale, .specialMaterial = stone});
        }
    }
    // With a cloud the second argument is false, since the cloud's listener removes the renderer
    // later. Without one there is no such listener, and it is true. A caller that sets keepsCell
    // has to deal with the cell itself.
    if (!keepsCell) GameUtil::DisableMonster(coords, !cloud);
}

void TurnController::AddProceduralDeadSpritesAnim(const std::vector<const Sprite*>& deadSprites, Node& parent,
                                                  Debris debris) {
    for (const Sprite* sprite : deadSprites) {
        auto& piece = Effects::DeadPiece(sprite, parent, debris.scale, debris.specialMaterial);
        piece.StartAnim(true, false);
        // Every piece is entered separately, so whoever waits on the list waits for the slowest of
        // them.
        if (debris.waitForAnimator) _waitedForCustomAnimators.emplace_back(piece.node);
    }
}

void TurnController::AddNumberedDeadSpritesAnim(const std::string& name, int count, Node& parent) {
    std::vector<const Sprite*> pieces;
    // Numbers start at 0: "statue" with a count of 3 asks for statue_dead_0, statue_dead_1 and
    // statue_dead_2. A sprite that is not found is left out, and the others still fall.
    for (int n = 0; n < count; ++n)
        Utility::AddIfNotNull(pieces, Assets::Get<Sprite>(fmt::format("{}_dead_{}", name, n)));
    AddProceduralDeadSpritesAnim(pieces, parent);
}

void TurnController::AddRemoveShieldAnim(const MonsterPtr& monster) {
    Slot* slot = MonsterUtil::GetRendererContainer(monster);
    // Has to run while the shield is still drawn, as the falling piece borrows its sprite. A
    // monster without a container or shield shows nothing.
    const SpriteRenderer* shield = slot ? slot->monsterRenderer->shieldRenderer : nullptr;
    if (!shield) return;
    // Not waited for, so the turn can go on while the shield is still falling.
    AddProceduralDeadSpritesAnim(
        {shield->sprite}, slot->node,
        {.scale = Renderer::MonsterRendererConstants::removeShieldAnimScale, .waitForAnimator = false});
}

Routine TurnController::AddXPGainAnimation(Vec2 origin, int amount) {
    for (int star = 0; star < amount; ++star) {
        Effects::FlyingStar(origin).StartAnim(true, true);
        // One star starts per frame, so 5 XP leave as a trail over five frames instead of as one
        // heap. An amount of 0 or less starts none.
        co_await NextFrame();
    }
}

void TurnController::AddMovingCoinAnim(Vec2 origin) {
    auto& coin = Effects::FlyingCoin(origin);
    // Added before the start, so that the sound belongs to the end of the flight and cannot be
    // missed.
    coin.animationEndListeners.Add([] { PlaySFX("coin_pickup"); });
    coin.StartAnim(true, true);
}

void TurnController::StartStealCardAnim(const std::string& cardName, int amount, Vector2I coords) {
    // A steal that yields nothing shows no flight. Otherwise the row is capped at the last acting
    // one: with 3 acting rows, a monster now in row 4 is treated as standing in row 2.
    if (amount <= 0) return;
    auto& flight = UI::CardFlight::Create<UI::StealCardAnim>();
    // A monster may have been pushed out of the acting rows since its wave began.
    flight.monsterCoords = {coords.x, std::min(coords.y, CurrentFloor().action - 1)};
    flight.StartAnim(cardName, amount, 0);
}

}  // namespace Vessa::Core
