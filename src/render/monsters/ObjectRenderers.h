#pragma once

#include "render/monsters/SimplifiedMonsterRenderer.h"

namespace Vessa::Renderer {

/// An object that stands on a piece of the floor's masonry.
class WithWallMonsterRenderer : public SimplifiedMonsterRenderer {
public:
    void SetData(Core::MonsterPtr shown, int boardColumn) override;

    /// Names that piece; empty for none.
    std::string suffix;
};

/// A crystal with one spike for each coin left in it.
class CoinMonsterRenderer : public WithWallMonsterRenderer {
protected:
    const Sprite* GetBodySprite() const override;
};

/// A chest, which glitters once it is in the acting rows.
class ChestRenderer : public WithWallMonsterRenderer {
public:
    void UpdateMaterial() override;
};

/// An amphora that shows what the active memories have put into it.
class AmphoraMonsterRenderer : public WithWallMonsterRenderer {
public:
    static constexpr std::string_view AMPHORA_COIN = "coin_from_amphora";
    static constexpr std::string_view AMPHORA_SOUL = "soul_from_amphora";

protected:
    const Sprite* GetBodySprite() const override;
};

}  // namespace Vessa::Renderer
