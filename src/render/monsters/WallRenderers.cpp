/*
 * Builds the picture names of walls and stairs from the current floor's wall kind, so a floor must
 * be in play when they are refreshed. Walls add their life to the name, and two of them also
 * switch details on and off by it.
 */
#include "render/monsters/WallRenderers.h"

#include <algorithm>

#include "content/Constants.h"
#include "core/InPlay.h"
#include "engine/scene/Require.h"

namespace Vessa::Renderer {

using namespace Core;

namespace {

constexpr int THICKEST_WALL = 4;

const std::string& FloorWall() {
    return CurrentFloor().wall;
}

}  // namespace

std::string BackdropWall() {
    // Only backdrops make this swap; stairs and walls ask `FloorWall` and keep 99 in their names.
    return FloorWall() == "99" ? "2" : FloorWall();
}

std::string StairsMonsterRenderer::ImagePath() const {
    return fmt::format("wall_{}_{}", FloorWall(), suffix);
}

std::string WallMonsterRenderer::ImagePath() const {
    // Life 7 shows picture 4, and life 0 still shows 1.
    return fmt::format("wall_{}_{}", FloorWall(), std::clamp(monster->life, 1, THICKEST_WALL));
}

void TreasureWallMonsterRenderer::SetData(MonsterPtr shown, int boardColumn) {
    WallMonsterRenderer::SetData(std::move(shown), boardColumn);
    node.Require("treasure").SetActive(monster->life == 1);
    node.Require("glitter").SetActive(HasPowerDespiteSilence("compass"));
}

void WallSecretMonsterRenderer::SetData(MonsterPtr shown, int boardColumn) {
    WallMonsterRenderer::SetData(std::move(shown), boardColumn);
    const auto& kinds = Constants::Instance->WALL_SECRET_CARD_NAMES;
    SpriteRenderer& icon = Require<SpriteRenderer>(node, "secret");
    // `specificState` is an index into the card names; one out of range throws.
    icon.sprite =
        Assets::Get<Sprite>("wall_secret_icon_" + kinds.at(static_cast<std::size_t>(monster->specificState)));
    icon.node.SetActive(monster->life > 1);
}

}  // namespace Vessa::Renderer
