/*
 * Loads the sprites and templates that monster views share and publishes itself as `Instance` once
 * they are in place. The lookups turn a monster's state into a sprite, or null for nothing to
 * show. The numbered series are vectors that start at index 0, so each lookup subtracts the first
 * number of its series.
 */
#include "render/monsters/MonsterRendererConstants.h"

namespace Vessa::Renderer {

using Core::Monster;

namespace {

constexpr int FIRST_ARMORED_LIFE = 2;
constexpr int LAST_ARMOR_PICTURE = 10;

// Both ends are included: 1 to 3 gives three sprites at indices 0 to 2.
std::vector<const Sprite*> Series(std::string_view prefix, int first, int last) {
    std::vector<const Sprite*> sprites;
    for (int i = first; i <= last; ++i)
        sprites.push_back(Assets::Get<Sprite>(fmt::format("{}{}", prefix, i)));
    return sprites;
}

}  // namespace

MonsterRendererConstants::MonsterRendererConstants()
    : weaponShieldDeadSprites(Series("shield_weapon_dead_", 0, 3)),
      petrifiedCloudAnim(Assets::Get<Template>("puff_petrify")),
      addArmorFX(Assets::Get<Template>("puff_armor")),
      addDamageIncreasedFX(Assets::Get<Template>("puff_damage")),
      shapeshifterIndicatorTemplate(Assets::Get<Template>("marker_shapeshifter")),
      damageIncreasedRendererTemplate(Assets::Get<Template>("marker_damageIncreased")),
      _armorSprites(Series("armor_life_", FIRST_ARMORED_LIFE, LAST_ARMOR_PICTURE)),
      _pandoraArmorSprites(Series("armor_pandora_", FIRST_ARMORED_LIFE, LAST_ARMOR_PICTURE)),
      _weaponShieldSprites(Series("shield_weapon_", 1, 3)) {
    Instance = this;
}

MonsterRendererConstants::~MonsterRendererConstants() {
    // Clears the pointer only if it is still its own, so destroying an older instance does not
    // unregister a newer one.
    if (Instance == this) Instance = nullptr;
}

const Sprite* MonsterRendererConstants::GetArmorSprite(const Monster& monster) const {
    return ArmorForLife(monster.name == "pandora" ? _pandoraArmorSprites : _armorSprites, monster.life);
}

const Sprite* MonsterRendererConstants::ArmorForLife(const std::vector<const Sprite*>& sprites, int life) {
    if (life < FIRST_ARMORED_LIFE) return nullptr;
    // With the nine shared pictures, life 2 gives index 0, life 10 gives 8, and life 15 is held at
    // 8. `sprites` must not be empty, or the size minus one wraps around; `UpdateArmorIndicator`
    // checks its own list before passing it.
    return sprites[std::min(static_cast<std::size_t>(life - FIRST_ARMORED_LIFE), sprites.size() - 1)];
}

const Sprite* MonsterRendererConstants::GetShieldSprite(Monster::Shield shield, int shieldLife) const {
    switch (shield) {
        case Monster::Shield::magic: return Assets::Get<Sprite>("shield_magic");
        case Monster::Shield::magicPlus: return Assets::Get<Sprite>("shield_magic_plus");
        case Monster::Shield::weapon:
            // Lives 1 to 3 have a picture; 0 or 4 gives null.
            if (shieldLife < 1 || shieldLife > std::ssize(_weaponShieldSprites)) return nullptr;
            return _weaponShieldSprites[static_cast<std::size_t>(shieldLife - 1)];
        case Monster::Shield::none: break;
    }
    return nullptr;
}

const Sprite* MonsterRendererConstants::GetCrownSprite(Monster::Crown crown) const {
    switch (crown) {
        case Monster::Crown::blueStar: return Assets::Get<Sprite>("crown_blue_star");
        case Monster::Crown::hourglass: return Assets::Get<Sprite>("crown_hourglass");
        case Monster::Crown::noCrown: break;
    }
    return nullptr;
}

}  // namespace Vessa::Renderer
