#pragma once

#include "render/monsters/SimplifiedMonsterRenderer.h"

namespace Vessa::Renderer {

/// The wall kind for what stands around objects: the floor's own, but a spirit track borrows one.
std::string BackdropWall();

/// Stairs and doors in the stone of the floor.
class StairsMonsterRenderer : public SimplifiedMonsterRenderer {
public:
    std::string suffix;

protected:
    std::string ImagePath() const override;
};

/// A wall in the stone of the floor, as tall as its life.
class WallMonsterRenderer : public SimplifiedMonsterRenderer {
protected:
    std::string ImagePath() const override;
};

/// A wall that shows its treasure behind the last layer, and glitters for whoever has the compass.
class TreasureWallMonsterRenderer : public WallMonsterRenderer {
public:
    void SetData(Core::MonsterPtr shown, int boardColumn) override;
};

/// A wall painted with the card that opens it.
class WallSecretMonsterRenderer : public WallMonsterRenderer {
public:
    void SetData(Core::MonsterPtr shown, int boardColumn) override;
};

}  // namespace Vessa::Renderer
