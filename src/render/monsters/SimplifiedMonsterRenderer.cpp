/*
 * Adds a single body picture to the monster view, replaced on each refresh unless the template's
 * own is kept.
 */
#include "render/monsters/SimplifiedMonsterRenderer.h"

#include "engine/scene/Require.h"

namespace Vessa::Renderer {

SimplifiedMonsterRenderer::SimplifiedMonsterRenderer()
    : bodySpriteRenderer(Require<SpriteRenderer>(node, "body")) {}

void SimplifiedMonsterRenderer::SetData(Core::MonsterPtr shown, int boardColumn) {
    // Decided before the base call, which rebinds `monster` and moves `shown` away. A broken
    // object keeps its last picture.
    const bool broken = shown == monster && shown->life <= 0;
    MonsterRenderer::SetData(std::move(shown), boardColumn);
    if (!alwaysUseDefaultBodySprite && !broken) bodySpriteRenderer.sprite = GetBodySprite();
}

const Sprite* SimplifiedMonsterRenderer::GetBodySprite() const {
    return monster->name == "tolvar2" ? nullptr : Assets::Get<Sprite>(ImagePath());
}

std::string SimplifiedMonsterRenderer::ImagePath() const {
    // Pads to four digits: 7 gives m0007.
    return fmt::format("m{:04}", monster->img);
}

}  // namespace Vessa::Renderer
