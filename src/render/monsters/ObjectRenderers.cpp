/*
 * Gives board objects their looks by extending the steps of the monster view. The base `SetData`
 * calls `UpdateMaterial` and `GetBodySprite`, so the overrides run on each refresh.
 */
#include "render/monsters/ObjectRenderers.h"

#include "core/InPlay.h"
#include "engine/scene/Require.h"
#include "flow/Game.h"
#include "foundation/Collections.h"
#include "render/monsters/WallRenderers.h"

namespace Vessa::Renderer {

using namespace Core;

void WithWallMonsterRenderer::SetData(MonsterPtr shown, int boardColumn) {
    // Binds the monster first. `suffix` must already be set by then for the wall to get its
    // picture.
    SimplifiedMonsterRenderer::SetData(std::move(shown), boardColumn);
    if (!suffix.empty())
        Require<SpriteRenderer>(node, "wall").sprite =
            Assets::Get<Sprite>(fmt::format("wall_{}_{}", BackdropWall(), suffix));
}

const Sprite* CoinMonsterRenderer::GetBodySprite() const {
    // Life 0 still shows crystal_1, and life 12 shows crystal_8.
    constexpr int LARGEST_CRYSTAL = 8;
    return Assets::Get<Sprite>(fmt::format("crystal_{}", std::clamp(monster->life, 1, LARGEST_CRYSTAL)));
}

void ChestRenderer::UpdateMaterial() {
    WithWallMonsterRenderer::UpdateMaterial();
    node.Require("glitter").SetActive(!monster->petrified && Row() < CurrentFloor().action);
}

const Sprite* AmphoraMonsterRenderer::GetBodySprite() const {
    const auto& memories = Game::Instance->profile->ActiveMemories();
    // Coins win when both memories are active.
    if (Utility::Contains(memories, AMPHORA_COIN)) return Assets::Get<Sprite>("amphora_coin");
    if (Utility::Contains(memories, AMPHORA_SOUL)) return Assets::Get<Sprite>("amphora_soul");
    return Assets::Get<Sprite>("amphora");
}

}  // namespace Vessa::Renderer
