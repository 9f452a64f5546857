#pragma once

#include <vector>

#include "content/Monster.h"
#include "engine/Engine.h"

namespace Vessa::Renderer {

/// The pictures and templates that all monster views share.
class MonsterRendererConstants : public Component {
public:
    static inline MonsterRendererConstants* Instance = nullptr;

    MonsterRendererConstants();
    ~MonsterRendererConstants() override;

    // Each gives null where there is nothing to show.
    const Sprite* GetArmorSprite(const Core::Monster& monster) const;
    /// `sprites` start at life 2; the last stands for any life beyond them.
    static const Sprite* ArmorForLife(const std::vector<const Sprite*>& sprites, int life);
    const Sprite* GetShieldSprite(Core::Monster::Shield shield, int shieldLife) const;
    const Sprite* GetCrownSprite(Core::Monster::Crown crown) const;

    /// Seconds that every move of a slot takes.
    static constexpr float MonsterMoveForwardDuration = 0.5f;
    static constexpr float weaponShieldDeadSpritesScale = 0.8f;
    static constexpr float removeShieldAnimScale = 0.9f;

    std::vector<const Sprite*> weaponShieldDeadSprites;

    // Puffs for `BoardRenderer::CloudAnim`.
    const Template* petrifiedCloudAnim;
    const Template* addArmorFX;
    const Template* addDamageIncreasedFX;

    const Template* shapeshifterIndicatorTemplate;
    const Template* damageIncreasedRendererTemplate;

private:
    std::vector<const Sprite*> _armorSprites;
    std::vector<const Sprite*> _pandoraArmorSprites;
    std::vector<const Sprite*> _weaponShieldSprites;
};

}  // namespace Vessa::Renderer
